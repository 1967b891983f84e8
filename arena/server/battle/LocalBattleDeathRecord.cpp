/*
 * Collects fallen units during a battle and turns them into gold, experience and gems at its end.
 * AddDeadUnit stores what a unit is worth at the moment it is added; GetEndGameValues later
 * empties the records of the other team, adds the base for a win, scales the sum by result and
 * stage, and puts the bonuses on top. Pricing changes state: it drains Records and, through
 * CheckDaily, may write the player's daily stamp.
 */
#include "arena/server/battle/LocalBattleDeathRecord.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "arena/rules/CharacterSpecs.h"
#include "arena/rules/UnitInfo.h"
#include "arena/server/battle/BattleInstance.h"
#include "arena/server/battle/PlayerUnitInstance.h"
#include "arena/server/battle/UnitInstance.h"
#include "arena/server/player/CharacterInstance.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "arena/server/player/PlayerSave.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"

namespace arena::server {

// A record without a unit answers -1, which matches neither team 0 nor team 1.
int32_t LocalBattleDeathRecord::DeathRecord::TeamID() const { return Unit ? Unit->TeamId() : -1; }

// Returns the share and keeps the rest: 40 gold at ratio 0.25 returns 10 and leaves 30, while
// ratio 1 empties the record.
float LocalBattleDeathRecord::DeathRecord::TakePortionOf_GOLD(float ratio) {
  const float amount = Gold * ratio;
  Gold = std::max(0.0f, Gold - amount);
  return amount;
}

float LocalBattleDeathRecord::DeathRecord::TakePortionOf_EXP(float ratio) {
  const float amount = EXP * ratio;
  EXP -= amount;
  if (EXP < 0) EXP = 0;
  return amount;
}

// The record shares ownership of the unit, so it outlives its removal from the field; the killer
// is a plain pointer and is not kept alive. Nothing filters duplicates, so adding a unit twice
// makes two records.
void LocalBattleDeathRecord::AddDeadUnit(std::shared_ptr<UnitInstance> unit) {
  if (!unit || unit->IsIllusion) return;
  UnitInstance* killer = unit->LastDamageApplicator ? unit->LastDamageApplicator->ApplicatorUnit() : nullptr;
  // Read before the move below, after which unit is null.
  const float exp = unit->Exp, gold = unit->Gold;
  Records.emplace_back(std::move(unit), killer, exp, gold);
}

// The first boss on record decides, whichever team it fell from. Its rolls run in turn: 2 % give 6
// gems, 5 % of the remaining 98 % give 5, and the rest give 4.
int32_t LocalBattleDeathRecord::GetGemCount(bool roaming) const {
  for (const DeathRecord& record : Records)
    if (record.Unit && UnitInfo::IsBoss(record.Unit->UnitNameType)) {
      if (GameSpecs::IsSuccess(2)) return 6;
      if (GameSpecs::IsSuccess(5)) return 5;
      return 4;
    }
  if (roaming) {
    // One or more gems in 5 % of cases; 3 % of those, 0.15 % overall, give 2.
    if (GameSpecs::IsSuccess(5)) return GameSpecs::IsSuccess(3) ? 2 : 1;
    return 0;
  }
  if (GameSpecs::IsSuccess(35)) {
    if (GameSpecs::IsSuccess(1)) return 3;
    if (GameSpecs::IsSuccess(2)) return 2;
    return 1;
  }
  return 0;
}

// Pays at most once in 24 hours, counted from the last paid win: a win after 23 hours gets nothing
// and leaves the stamp as it was. An empty stamp pays at once; one that cannot be parsed pays
// nothing.
LocalBattleDeathRecord::Daily LocalBattleDeathRecord::CheckDaily(server::PlayerInstance* player, GameResult result) {
  Daily daily;
  if (!player || result != GameResult::Win) return daily;
  const platform::DateTime now = platform::Clock::UtcNow();
  const std::string& stamp = player->UserDefaultData.DailyWinTime;
  if (!stamp.empty()) {
    const std::optional<platform::DateTime> last = PlayerSave::ParseUtc(stamp);
    if (!last || now - *last < std::chrono::hours(24)) return daily;
  }
  player->UserDefaultData.DailyWinTime = PlayerSave::FormatUtc(now);
  daily.Gems = kDailyGems;
  daily.Gold = kDailyGold;
  daily.GemsGiven = daily.GoldGiven = true;
  return daily;
}

std::optional<EndGameValues> LocalBattleDeathRecord::GetEndGameValues(server::PlayerInstance* player, GameResult result,
                                                                      int32_t /*wave*/) {
  if (!player) {
    platform::Log::Debug("Null player INSTANCE!!!");
    return std::nullopt;
  }
  const GameLobbyPreferenceData* prefs =
      BattleInstance && BattleInstance->GameLobbyPreferenceData ? &*BattleInstance->GameLobbyPreferenceData : nullptr;
  const int32_t arena = prefs ? prefs->ArenaID : (BattleInstance ? BattleInstance->ArenaNumber : 0);
  const int32_t stage = prefs ? prefs->StageID : 0;
  const bool roaming = arena >= 100 && arena <= 110;
  const StageLockType lock = player->PlayerProgressManager ? player->PlayerProgressManager->GetStageLockType(arena, stage)
                                                           : StageLockType::Locked;
  float gold = 0, exp = 0, factor = 1;
  int32_t gems = 0;
  switch (result) {
    case GameResult::Win:
      gold = CharacterSpecs::GOLD_GAME_BASE;
      exp = CharacterSpecs::EXP_GAME_BASE;
      gems = GetGemCount(roaming);
      break;
    // Returns before the records are drained and before the daily check, so a loss changes no
    // state.
    case GameResult::Loss: return EndGameValues{};
    // A draw has no base and no gems, just half of what the kills bring.
    case GameResult::Draw: factor = 0.5f; break;
    default: break;
  }
  const int32_t team = player->TeamId;
  for (DeathRecord& record : Records) {
    if (record.TeamID() == team) continue;
    gold += record.TakePortionOf_GOLD(1);
    exp += record.TakePortionOf_EXP(1);
  }
  int32_t bonusPoints = 0;
  if (player->CharacterManager)
    for (const auto& fighter : player->CharacterManager->Characters())
      if (fighter->PlayerUnitInstance) bonusPoints += fighter->PlayerUnitInstance->BonusPointsCount;
  // Kept apart from gold, so neither the draw factor nor the stage factors below touch it.
  // Negative points give 0.
  const float bonus = static_cast<float>(std::clamp(bonusPoints * CharacterSpecs::GOLD_BONUS, 0, CharacterSpecs::GOLD_BONUS_CAP));
  gold *= factor;
  exp *= factor;
  if (!roaming) {
    gold *= 1.1f;
    exp *= 1.1f;
    // A completed stage pays about 11 %: 200 gold becomes 220, then 22. The gems rolled above are
    // dropped, but the daily ones are added later.
    if (lock == StageLockType::Completed) {
      const float before = gold;
      gold *= 0.1f;
      exp *= 0.1f;
      gems = 0;
      platform::Log::Error(fmt::format("Gold: {0}  becomes {1}", before, gold));
    }
  }
  const Daily daily = CheckDaily(player, result);
  EndGameValues values;
  // Gold is cut to whole coins, 22.9 to 22, while EXP keeps its fraction. Finite comes first
  // because converting NaN or infinity to an integer is undefined.
  values.Gold = static_cast<float>(static_cast<int32_t>(UnitInstance::Finite(gold)));
  values.Gold_Bonus = bonus + static_cast<float>(daily.Gold);
  values.EXP = UnitInstance::Finite(exp);
  values.Gem = gems + daily.Gems;
  values.DailyGems = daily.GemsGiven;
  values.DailyGold = daily.GoldGiven;
  return values;
}

}  // namespace arena::server
