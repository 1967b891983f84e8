/*
 * Counts play events in the owner's statistics record and turns the counts into trophies. An
 * update method raises or reads its counter and passes it to UnlockFrom, which calls TryAddTrophy
 * for the thresholds reached; that marks the trophy in TrophyUnlocked, adds a flagged entry to the
 * record and sends it at once if it is live. Entries that are not live stay flagged until
 * GetNewTrophies collects them. TrophyUnlocked is an index in memory, filled from the record by
 * the constructor, and it decides whether a trophy is new.
 */
#include "arena/server/player/TrophyManager.h"

#include "arena/rules/ItemInfo.h"
#include "arena/rules/TrophyInfo.h"
#include "arena/rules/UnitInfo.h"
#include "arena/rules/GameInfo.h"
#include "arena/server/player/InventoryManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "foundation/records/GameSpecs.h"

namespace arena::server {

namespace {
using T = TrophyName;
}  // namespace

// The owner is used right away, so it must not be null and its statistics must be loaded before
// this runs.
TrophyManager::TrophyManager(server::PlayerInstance* owner) : _owner(owner) {
  for (const TrophyProgessData& entry : _owner->PlayerStatsData.Trophies)
    if (entry.IsAchieved) TrophyUnlocked.Set(entry.TrophyId, 1);
  // Comes after the loop so that token trophies already on record are refused as known instead of
  // being announced again.
  Update_Tokens();
}

::PlayerGeneralStats& TrophyManager::GeneralStats() { return _owner->PlayerStatsData.GeneralStats; }

// The pointer leads into the Trophies vector, so adding an entry may invalidate it.
TrophyProgessData* TrophyManager::FindEntry(TrophyName trophy) {
  for (TrophyProgessData& entry : _owner->PlayerStatsData.Trophies)
    if (entry.TrophyId == static_cast<int32_t>(trophy)) return &entry;
  return nullptr;
}

// True just for the call that unlocks the trophy; Null and trophies already unlocked give false
// and change nothing.
bool TrophyManager::TryAddTrophy(TrophyName trophy) {
  const int32_t id = static_cast<int32_t>(trophy);
  if (trophy == T::Null || TrophyUnlocked.ContainsKey(id)) return false;
  TrophyUnlocked.Set(id, 1);
  if (!FindEntry(trophy))
    _owner->PlayerStatsData.Trophies.push_back({id, true, true, GameSpecs::GetUniversalTimeStamp()});
  // The entry must be in the record by now, because the send delivers what is flagged there.
  TrySendLiveTrophy(trophy);
  return true;
}

// Unlike TryAddTrophy, this does not stop at a medal already held: earning it again renews the
// date and flags the same entry for another animation.
void TrophyManager::TryAddMedal(TrophyName trophy) {
  if (!TrophyInfo::IsMedal(trophy)) return;
  const int32_t id = static_cast<int32_t>(trophy);
  if (!TrophyUnlocked.ContainsKey(id)) TrophyUnlocked.Set(id, 1);
  if (TrophyProgessData* entry = FindEntry(trophy)) {
    entry->IsAnimating = true;
    entry->Date = GameSpecs::GetUniversalTimeStamp();
  } else {
    _owner->PlayerStatsData.Trophies.push_back({id, true, true, GameSpecs::GetUniversalTimeStamp()});
  }
  TrySendLiveTrophy(trophy);
}

std::vector<TrophyProgessData> TrophyManager::GetNewTrophies() {
  std::vector<TrophyProgessData> fresh;
  for (TrophyProgessData& entry : _owner->PlayerStatsData.Trophies) {
    if (!entry.IsAnimating) continue;
    // Clearing the flag in the record is what keeps the next call from handing out the same entry
    // again.
    entry.IsAnimating = false;
    fresh.push_back(entry);
  }
  return fresh;
}

void TrophyManager::TrySendLiveTrophy(TrophyName trophy) {
  if (TrophyInfo::IsLiveUpdate(trophy)) _owner->SendTrophies();
}

// Walks the whole purchase list on every call; trophies unlocked earlier are refused by
// TryAddTrophy, so repeating it adds no entries.
void TrophyManager::Update_Tokens() {
  if (!_owner->InventoryManager) return;
  for (const ItemInstance& item : _owner->InventoryManager->GemPurchases())
    TryAddTrophy(static_cast<TrophyName>(ItemInfo::GetTrophy(item.ItemId)));
}

void TrophyManager::UnlockFrom(int32_t count, std::initializer_list<std::pair<int32_t, TrophyName>> thresholds) {
  // Compares with "at least", so a count that has skipped thresholds catches up: 30 unlocks both
  // the 10 and the 25 trophy.
  for (const auto& [threshold, trophy] : thresholds)
    if (count >= threshold) TryAddTrophy(trophy);
}

// A battle of any type counts towards Battle_Count, but wins and losses count only online. An
// online result that is neither leaves the streaks alone.
void TrophyManager::UpdateGame(GameType gameType, GameResult result, int32_t /*wave*/) {
  Update_Battle_Count();
  if (!GameInfo::IsOnline(gameType)) return;
  if (result == GameResult::Loss) Update_Online_Losses();
  if (result == GameResult::Win) Update_Online_Wins();
}

void TrophyManager::Update_Battle_Count() {
  // Raised before the check, so this battle is included: a stored 9 becomes 10 and unlocks
  // First_10.
  const int32_t count = ++GeneralStats().Battle_Count;
  TryAddTrophy(T::First_Battle);
  UnlockFrom(count, {{10, T::First_10}, {25, T::First_25}, {50, T::First_50}, {100, T::First_100},
                     {250, T::First_250}, {500, T::First_500}, {750, T::First_750}, {1000, T::First_1000},
                     {2000, T::First_2000}});
}

void TrophyManager::Update_Online_Wins() {
  TryAddTrophy(T::Online_First);
  ::PlayerGeneralStats& stats = GeneralStats();
  const int32_t wins = ++stats.Online_Wins;
  // Both streak fields hold the running streak, since a win clears the losses and a loss clears
  // the wins.
  ++stats.LongestOnlineWinStreak;
  stats.LongestOnlineLossStreak = 0;
  UnlockFrom(wins, {{1, T::Online_Win_1}, {10, T::Online_Win_10}, {25, T::Online_Win_25}, {50, T::Online_Win_50},
                    {100, T::Online_Win_100}, {250, T::Online_Win_250}, {500, T::Online_Win_500}});
}

void TrophyManager::Update_Online_Losses() {
  TryAddTrophy(T::Online_First);
  ::PlayerGeneralStats& stats = GeneralStats();
  ++stats.LongestOnlineLossStreak;
  stats.LongestOnlineWinStreak = 0;
}

// Sorts a kill into one of four counters: human fighters, computer fighters, creatures or bosses.
// Computer fighters and bosses can unlock trophies; the other two are just counted.
void TrophyManager::Update_Kill(UnitNameType killed, bool notComputerControlled) {
  ::PlayerGeneralStats& stats = GeneralStats();
  if (killed == UnitNameType::Player || killed == UnitNameType::VarrinAI) {
    if (notComputerControlled) {
      ++stats.Kills_Varrin;
      return;
    }
    // The count before this kill decides: the first of these comes with the eleventh kill.
    const int32_t before = stats.Kills_Varrin_AI++;
    UnlockFrom(before, {{10, T::Varrins_10}, {25, T::Varrins_25}, {50, T::Varrins_50}, {75, T::Varrins_75},
                        {100, T::Varrins_100}, {250, T::Varrins_250}});
    return;
  }
  if (!UnitInfo::IsBoss(killed)) {
    ++stats.Kills_Creatures;
    return;
  }
  ++stats.Kills_Boss;
  // The trophy numbers do not follow the unit numbers (501 gives Boss_5, 502 gives Boss_1), so the
  // pairs cannot be computed. A boss without a case still counts in Kills_Boss.
  switch (static_cast<int32_t>(killed)) {
    case 500: TryAddTrophy(T::Boss_0); break;
    case 501: TryAddTrophy(T::Boss_5); break;
    case 502: TryAddTrophy(T::Boss_1); break;
    case 503: TryAddTrophy(T::Boss_6); break;
    case 504: TryAddTrophy(T::Boss_4); break;
    case 505: TryAddTrophy(T::Boss_3); break;
    case 506: TryAddTrophy(T::Boss_2); break;
    case 510: TryAddTrophy(T::Boss_9); break;
    case 511: TryAddTrophy(T::Boss_8); break;
    case 512: TryAddTrophy(T::Boss_7); break;
    case 513: TryAddTrophy(T::Boss_10); break;
    case 514: TryAddTrophy(T::Boss_11); break;
    case 516: TryAddTrophy(T::Boss_12); break;
    default: break;
  }
}

void TrophyManager::Update_Death_By_Effect(EffectName effect) {
  switch (static_cast<int32_t>(effect)) {
    case 500: TryAddTrophy(T::Death_Bleed); break;
    case 501: TryAddTrophy(T::Death_Fire); break;
    case 503: TryAddTrophy(T::Death_Poison); break;
    case 504: TryAddTrophy(T::Death_Wildfire); break;
    default: break;
  }
}

void TrophyManager::Update_Craft_Trophies(ItemUpdateType updateType) {
  const int32_t type = static_cast<int32_t>(updateType);
  if (type >= 10 && type <= 13) TryAddTrophy(T::Enchant_First);
  TryAddTrophy(T::Craft_First);
  // ItemsCrafted is read here, not raised: the caller must count the new item first, or Craft_3
  // would come one item late.
  UnlockFrom(GeneralStats().ItemsCrafted, {{3, T::Craft_3}, {10, T::Craft_10}, {25, T::Craft_25}, {50, T::Craft_50},
                                           {100, T::Craft_100}, {250, T::Craft_250}});
}

void TrophyManager::Update_Ads_Watched(ShowResult result) {
  ::PlayerGeneralStats& stats = GeneralStats();
  ++stats.AdsShown;
  if (result == ShowResult::Failed) return;
  if (result == ShowResult::Finished) ++stats.AdsWatched;
  // A skipped ad adds nothing to AdsWatched but still reaches this check, so a stored 200 unlocks
  // all three trophies even then.
  UnlockFrom(stats.AdsWatched, {{10, T::Ads_Watched_10}, {100, T::Ads_Watched_100}, {200, T::Ads_Watched_200}});
}

void TrophyManager::OnArenaCompleted(int32_t arena, int32_t stage) {
  // Survival_0 to Survival_12 are the only stage trophies there are.
  if (arena == static_cast<int32_t>(ArenaName::Survival_0) && stage >= 0 && stage <= 12)
    TryAddTrophy(static_cast<TrophyName>(static_cast<int32_t>(T::Survival_0) + stage));
}

void TrophyManager::Update_Death_Count() { ++GeneralStats().Death_Count; }

}  // namespace arena::server
