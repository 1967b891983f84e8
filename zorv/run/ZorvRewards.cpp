// What a finished screen leaves behind: pending rewards and their payout, the completion of its map
// node with the chapter advance and the recovery by node type, the end of a run and its score,
// pending loot, and the experience and gold curves.
#include <cmath>
#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "zorv/run/GameCenterManager.h"
#include "zorv/run/MiniGame.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/GameRater.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/ZorvShopManager.h"
#include "zorv/run/ZorvNotificationManager.h"

using platform::Log;
using A = ZorvAttribute;

namespace {
// Creates the records on first use, so OnGameOver and OnGameFinished can write to a run that has
// none yet. The reference points into the object held by run.GameRecords and lasts as long as that
// object does.
ZorvRecords& Records(ZorvGameData& run) {
  if (!run.GameRecords) run.GameRecords = std::make_shared<ZorvRecords>();
  return *run.GameRecords;
}

// Whole part of a percentage share. The share is the single-precision factor widened before the
// product, so 20 % of 150 is 29 rather than 30.
int32_t Share(float percent, int32_t of) {
  const double x = static_cast<double>(percent) * static_cast<double>(0.01f);
  return static_cast<int32_t>(x * of);
}
}  // namespace

// Scales the screen's gold, appends its rewards to the run's pending list, completes the node and
// saves last, so the save holds both the rewards and the map progress. A null mini, or one without
// rewards, still completes the node. Nothing is credited here; CheckEndGameData does that later.
void ZorvGameManager::OnMiniGameFinished(MiniGame* mini) {
  if (!GameData) {
    Log::Debug(" GAME DATA NULL!!!");
    return;
  }
  // Results of an earlier screen that were not paid out yet stay pending: a report appends.
  if (!GameData->EndGameData) GameData->EndGameData.emplace();
  if (mini && mini->EndGameData) {
    const ZorvPlayerData* sheet = GetPlayerData();
    const int32_t bonus = sheet ? sheet->GoldBonus() : 0;
    // The entries are changed in the screen's own list before they are copied, so a screen is to
    // be reported once. The cast drops the fraction: 40 gold with a bonus of 25 becomes 50, while
    // 10 gold with a bonus of 3 gives 10.3 and stays 10.
    for (MiniGameEndData& d : *mini->EndGameData) {
      if (d.Attribute == A::Gold || d.Attribute == A::Gold_Bonus)
        d.Value = static_cast<int32_t>(static_cast<float>(d.Value) * (1.f + 0.01f * static_cast<float>(bonus)));
      GameData->EndGameData->push_back(d);
    }
  }
  OnGameCompleted();
  SaveGame();
}

// The current node supplies the type and the play status, while the lock states are changed on the
// map's node at the same row and column. Only a node in Finishing gets past the status check, so a
// repeated call or a node still being played changes nothing.
void ZorvGameManager::OnGameCompleted() {
  if (!GameData) return;
  ZorvGameData& run = *GameData;
  const std::shared_ptr<NodeData> node = run.CurrentNode;
  if (!node) {
    Log::Debug("On GameCOmpleted...Node NULL");
    return;
  }
  Log::Debug("On GameCOmpleted...Node: " + EnumToString(node->GetNodeType()) + " Status " + EnumToString(node->Status));
  if (node->Status != NodeState::Finishing) return;
  // Set before the map lookup, so a node without a counterpart on the map counts as finished too,
  // although CurrentNode stays set on that path.
  node->Status = NodeState::Completed;

  const std::shared_ptr<NodeData> mapNode = FindNode(node->Row, node->Col, run.StoryId);
  if (!mapNode) {
    // The end game's fights belong to no map.
    Log::Debug("Error NODE NULL");
    return;
  }
  if (mapNode->GetLockType() == StageLockType::Completed) return;
  mapNode->NodeLockType = static_cast<int32_t>(StageLockType::Completed);

  const auto next = FindNextNodes(*mapNode);
  if (next.empty()) {
    Log::Debug("Last Node Finished!");
    if (run.Story)
      for (NodeMapData& map : run.Story->Maps)
        if (map.ArenaID == run.StoryId) map.ArenaLockType = static_cast<int32_t>(StageLockType::Completed);
    // Advanced after the loop, which still has to match the old StoryId against ArenaID.
    run.StoryId += 1;
    Log::Debug("Game Story: " + std::to_string(run.StoryId));
  }
  for (const auto& n : next) n->NodeLockType = static_cast<int32_t>(StageLockType::Unlocked);
  // mapNode already carries its Completed mark at this point, and completed nodes keep their
  // state; what was left unplayed can no longer be chosen.
  for (const auto& n : FindPreviousNodes(*mapNode))
    if (n && n->GetLockType() != StageLockType::Completed) n->NodeLockType = static_cast<int32_t>(StageLockType::Unreachable);

  switch (node->GetNodeType()) {
    case NodeType::Varrin:
    case NodeType::Varrin_Elite: {
      RefreshArmor();
      const float pct = GetPlayerAttributeValue(A::RecoveryAfterBattle_Percent);
      if (pct >= 0) {
        // Share cuts the fraction, so 20 percent of 50 mana gives 9 and 20 percent of 150 health
        // gives 29.
        if (const ZorvPlayerData* sheet = GetPlayerData()) {
          AddMP(static_cast<float>(Share(pct, sheet->MPMax())), false, true);
          AddHP(Share(pct, GetPlayerData()->HPMax()));
        }
      }
      // Far more than can be missing; the gain ends at the maximum, which makes this a full
      // refill.
      AddSP(100000000.f);
      break;
    }
    case NodeType::Boss:
      RefreshArmor();
      AddSP(100000.f);
      AddMP(100000.f, false, true);
      AddHP(100000);
      ZorvShopManager::UpdateLevelShop();
      break;
    case NodeType::Fire: Recover(); break;
    default: break;
  }
  run.CurrentNode = nullptr;
}

// Experience and sheet values are applied entry by entry, while gold and gems are summed and
// credited once at the end. HP raises the maximum just as HP_Max does, Gold_Bonus counts as a
// plain amount of gold here, and an entry of another kind is dropped with the list.
void ZorvGameManager::CheckEndGameData() {
  if (!GameData || !GameData->EndGameData) return;
  int32_t gold = 0;
  int32_t gems = 0;
  for (const MiniGameEndData& d : *GameData->EndGameData) {
    Log::Debug("Looking At EndGameData: " + EnumToString(d.Attribute) + " val: " + std::to_string(d.Value));
    switch (d.Attribute) {
      case A::ExpTotal: AddExp(d.Value); break;
      case A::Damage:
        if (ZorvPlayerData* sheet = GetPlayerData()) sheet->AddAttribute(A::Damage, static_cast<float>(d.Value));
        break;
      case A::HP:
      case A::HP_Max:
        if (ZorvPlayerData* sheet = GetPlayerData()) sheet->AddAttribute(A::HP_Max, static_cast<float>(d.Value));
        break;
      case A::Gold:
      case A::Gold_Bonus: gold += d.Value; break;
      case A::Gem: gems += d.Value; break;
      default: break;
    }
  }
  // Emptied before the credit: the gem credit saves the run.
  GameData->EndGameData->clear();
  AddGold(gold);
  AddGems(gems);
}

void ZorvGameManager::CheckTrophies() {
  ZorvNotificationManager::CheckTrophies();
  GameCenterManager::RefreshGameCenter();
}

// Fixes the figures of the ended run and updates its records; EndGameGold is stored here, not
// credited. A new ZorvLoot replaces the old one, so pending loot is lost. For example, 3 boxers,
// one Zorv_0 and 250 gold score 300 + 300 + 250 = 850, and the end gold is 25 + 85 = 110.
void ZorvGameManager::OnGameOver() {
  if (!GameData) return;
  ZorvGameData& run = *GameData;
  run.IsGameOver = true;
  run.Loot = std::make_shared<ZorvLoot>();
  ZorvRecords& records = Records(run);
  const ZorvPlayerData* sheet = GetPlayerData();
  const int32_t hits = sheet ? sheet->TotalHits : 0;
  const int32_t landed = sheet ? sheet->TotalHits_Landed : 0;
  const int32_t received = sheet ? sheet->TotalHits_Received : 0;
  // The test on hits avoids a division by zero when no punch was thrown; 6 landed out of 8 give
  // 75.
  const float rate = hits >= 1 ? static_cast<float>(landed) / static_cast<float>(hits) * 100.f : 0.f;
  if (rate > records.Hit_Rate) records.Hit_Rate = rate;
  const int32_t gold = run.Gold_Earned_In_Game;
  const int32_t score = 100 * records.Boxers_InGame + 300 * records.Zorv_0_InGame + 600 * records.Zorv_1_InGame +
                        900 * records.Zorv_2_InGame + gold;
  const int32_t endGold = static_cast<int32_t>(0.1f * static_cast<float>(gold) + 0.1f * static_cast<float>(score));
  Log::Debug("<color=red>On GAMEOVER gold earned: " + std::to_string(gold) + " boxerCount: " +
             std::to_string(records.Boxers_InGame) + " score: " + std::to_string(score) + "</color> hits: " +
             std::to_string(hits) + " hitsLanded: " + std::to_string(landed));
  run.EndGameScore = score;
  run.EndGameGold = endGold;
  run.EndHitRate = rate;
  run.EndGameHits = received;
  // For this record the smaller number is the better one.
  if (received < records.Hits_Received) records.Hits_Received = received;
  if (score > records.High_Score) records.High_Score = score;
}

// Resets the run once it is over, whether OnGameOver set the flag earlier or health at or below
// zero sets it here. The figures stored by OnGameOver outlive the reset and stay until ResetCache
// clears them.
void ZorvGameManager::CheckGameOver() {
  if (!GameData) return;
  if (const ZorvPlayerData* sheet = GetPlayerData(); sheet && sheet->GetValue(A::HP) <= 0) GameData->IsGameOver = true;
  if (!GameData->IsGameOver) return;
  if (Instance()) {
    Instance()->OnNewGame(false);
    Instance()->SaveGameData();
  } else {
    GameData->ResetGameData(false);
    OnGameRefreshEvent.Invoke();
    OnHPUpdated.Invoke();
  }
}

void ZorvGameManager::CheckGameRated() {
  try {
    if (!GameData || !GameData->GameRecords || GameData->GameRecords->TotalTimePlayed < RATE_PLAY_TIME) return;
    if (Instance()) GameRater::RequestRateTheGame(Instance()->Object());
  } catch (const std::exception& e) {
    Log::Error(std::string("Oops... ") + e.what());
  }
}

void ZorvGameManager::TryRateTheGame() {
  try {
    GameRater::RequestRateTheGame(Object());
  } catch (const std::exception& e) {
    Log::Error(std::string("Oops... ") + e.what());
  }
}

// Gold_Earned_In_Game is part of the score, so this has to run after OnGameOver has computed it
// and after the stored figures have been read.
void ZorvGameManager::ResetCache() {
  if (!GameData) return;
  GameData->EndGameScore = 0;
  GameData->EndGameGold = 0;
  GameData->EndGameGem = 0;
  GameData->EndHitRate = 0;
  GameData->EndGameHits = 0;
  GameData->Gold_Earned_In_Game = 0;
}

void ZorvGameManager::OnGameFinished() {
  if (!GameData) return;
  ZorvRecords& records = Records(*GameData);
  const ZorvPlayerData* sheet = GetPlayerData();
  const int32_t received = sheet ? sheet->TotalHits_Received : 0;
  records.Complete_Game += 1;
  // The three flags are assigned anew at each finish and so describe the latest one, while
  // Complete_Game keeps counting.
  records.Complete_Game_No_Hit = received <= 0;
  records.Complete_Game_No_Items = GameData->ItemsUsed_Count <= 0;
  records.Complete_Game_No_Spells = GameData->SpellsUsed_Count <= 0;
  Log::Debug("<color=lime>Game Finished! Hits: " + std::to_string(received) + " Items: " +
             std::to_string(GameData->ItemsUsed_Count) + " Spells: " +
             (records.Complete_Game_No_Spells ? "True" : "False") + "    Count: " + std::to_string(records.Complete_Game) +
             " </color>");
}

void ZorvGameManager::AddLootItems(const std::vector<ZorvItemData>* list, bool checkForLoot) {
  // An empty or null list returns before CheckLoot, so loot that is already pending stays pending
  // then, even with checkForLoot set.
  if (!list || list->empty() || !GameData) return;
  for (const ZorvItemData& item : *list) Log::Debug("Adding Loot: " + item.GetItemName());
  if (!GameData->Loot) GameData->Loot = std::make_shared<ZorvLoot>();
  if (!GameData->Loot->Items) GameData->Loot->Items.emplace();
  for (const ZorvItemData& item : *list) GameData->Loot->Items->push_back(item);
  if (checkForLoot) CheckLoot();
}

platform::Event<const std::vector<ZorvItemData>&> ZorvGameManager::OnLootHandedOut;

void ZorvGameManager::CheckLoot() {
  Log::Debug("CheckLoot()");
  if (GameData && GameData->Loot && GameData->Loot->Items) {
    // The pending list is emptied before the items are added and the event is raised, so a handler
    // that calls CheckLoot again finds nothing to hand out twice. The clear is needed because a
    // moved-from vector has no guaranteed content.
    std::vector<ZorvItemData> items = std::move(*GameData->Loot->Items);
    GameData->Loot->Items->clear();
    for (const ZorvItemData& item : items) ZorvShopManager::AddToInventoryDirectly(item);
    if (!items.empty()) OnLootHandedOut.Invoke(items);
  } else {
    Log::Debug("Loot Not FOund!");
  }
  OnLootUpdated.Invoke();
}

bool ZorvGameManager::HasLoot() {
  return GameData && GameData->Loot && GameData->Loot->Items && !GameData->Loot->Items->empty();
}

void ZorvGameManager::AddChest() {
  for (ZorvItemName name : {ZorvItemName::Chest_0, ZorvItemName::Chest_0_Ad, ZorvItemName::Hat}) {
    ZorvItemData item;
    item.Name = name;
    item.Level = 1;
    ZorvShopManager::AddToInventoryDirectly(item);
  }
}

void ZorvGameManager::AddExp(int32_t value) {
  if (ZorvPlayerData* sheet = GetPlayerData()) sheet->AddAttribute(A::ExpTotal, static_cast<float>(value));
  OnAttributesRefreshed.Invoke();
}

// Adds the pending experience to the stored total without changing either, so it can be asked
// before the payout. At level 2 with 5 stored and 4 pending, 9 reaches the threshold of 6. The
// 64-bit sum leaves room for large values.
bool ZorvGameManager::WillLevelUp() {
  if (!GameData || !GameData->EndGameData) return false;
  const ZorvPlayerData* sheet = GetPlayerData();
  if (!sheet) return false;
  int64_t total = sheet->ExpTotal();
  for (const MiniGameEndData& d : *GameData->EndGameData)
    if (d.Attribute == A::ExpTotal) total += d.Value;
  return total >= GetExpTotalForLevel(sheet->Level());
}

int32_t ZorvGameManager::GetExpTotalForLevel(int32_t level) { return level > 0 ? 3 * level : 0; }

int32_t ZorvGameManager::GetGoldGain(int32_t level, BoxerUnitType type) {
  const bool boss = type == BoxerUnitType::Zorv_0 || type == BoxerUnitType::Zorv_1 || type == BoxerUnitType::Zorv_2;
  const int32_t m = boss ? 3 : 1;
  // The upper bound is exclusive, so r runs from 50 to 59. The root is 1 at level 0 and 2 at level
  // 30, where a boss therefore gives 300 to 354.
  const int32_t r = platform::Random::Range(50, 60);
  return static_cast<int32_t>(std::sqrt(0.1f * static_cast<float>(level) + 1.f) * static_cast<float>(m * r));
}

void ZorvGameManager::Recover() {
  AddHP(1000000);
  AddSP(1000000.f);
  AddMP(1000000.f, false, true);
}
