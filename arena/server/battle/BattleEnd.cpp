// The end of a battle: the result, the loot of the fallen, the rewards priced from the kill
// record, wear and hunger, story progress and trophies, the roaming day, and the save whose
// completion finishes the room.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include <fmt/format.h>

#include "arena/rules/DropGenerator.h"
#include "arena/rules/GameInfo.h"
#include "arena/rules/TitleDataSource.h"
#include "arena/rules/UnitInfo.h"
#include "arena/server/battle/BattleController.h"
#include "arena/server/battle/BattleInstance.h"
#include "arena/server/battle/PlayerUnitInstance.h"
#include "arena/server/battle/UnitInstance.h"
#include "arena/server/player/CharacterInstance.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/InventoryManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "arena/server/player/TrophyManager.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"

namespace arena::server {

namespace {

// The lobby's preference comes first and the room's own number is used only without one. Loot,
// story progress and the roaming check all go through here, so they agree on the arena.
int32_t ArenaOf(const BattleInstance& room) {
  return room.GameLobbyPreferenceData ? room.GameLobbyPreferenceData->ArenaID : room.ArenaNumber;
}
// A room without a lobby preference has no stage number of its own and counts as stage 0.
int32_t StageOf(const BattleInstance& room) {
  return room.GameLobbyPreferenceData ? room.GameLobbyPreferenceData->StageID : 0;
}

}  // namespace

// Looks on the field first, then among the fallen, then in FighterUnits, so a standing fighter is
// preferred. Only player units are returned, which CalculateEndGameResult relies on for its cast.
// The room's lists keep ownership of the unit.
UnitInstance* BattleInstance::FindFighterUnit(const std::string& characterId) const {
  if (UnitInstance* unit = GetUnitInstance(characterId); unit && unit->IsPlayerUnit()) return unit;
  for (const auto& list : {&DeadUnits, &FighterUnits})
    for (const UnitPtr& unit : *list)
      if (unit->CharacterId == characterId && unit->IsPlayerUnit()) return unit.get();
  return nullptr;
}

// Starts from empty pools, so a second call does not add the same loot twice, and a custom game
// keeps them empty. Each fallen unit's loot goes to the pool of its own team; AddLootToPlayer
// later reads the pool of the player's enemies.
void BattleInstance::GenerateLoot() {
  LootData = {};
  if (GameInfo::IsCustom(GameType)) return;
  for (const UnitPtr& unit : DeadUnits) {
    if (unit->IsIllusion || unit->IsSummon || !UnitInfo::CanDropLoot(unit->UnitNameType)) continue;
    const int32_t team = unit->TeamId();
    // The team id becomes an array index below, so one out of range is logged and that unit's loot
    // is dropped.
    if (team < 0 || team >= GameSpecs::TEAM_LIMIT) {
      platform::Log::Debug("Team ID Error: " + std::to_string(team));
      continue;
    }
    std::vector<LootDropData> loot = unit->GetUnitLoot();
    std::vector<LootDropData>& pool = LootData[static_cast<size_t>(team)];
    pool.insert(pool.end(), std::make_move_iterator(loot.begin()), std::make_move_iterator(loot.end()));
  }
}

void BattleInstance::AddLootToPlayer(GameResult result) {
  if (!PlayerInstance || !PlayerInstance->InventoryManager) return;
  const int32_t arena = ArenaOf(*this), stageId = StageOf(*this);
  std::vector<LootDropData> stageLoot;
  // Stage loot is looked up unless the stage's progress is already 2. It only counts on a win;
  // otherwise the selection is left to DropGenerator.
  if (!PlayerInstance->PlayerProgressManager || PlayerInstance->PlayerProgressManager->GetStageProgress(arena, stageId) != 2) {
    if (const ::ArenaData* data = TitleData::GetArenaData(arena)) {
      const StageData* stage = nullptr;
      for (const StageData& s : data->StageData)
        if (s.StageID == stageId) stage = &s;
      if (stage) stageLoot = stage->Loot;
      else platform::Log::Debug("Stage not found!");
    }
  }
  const int32_t enemyTeam = PlayerInstance->EnemyTeamId();
  // A copy, so that handing its address to DropGenerator cannot alter the room's pool. An enemy
  // team outside the range yields an empty list.
  std::vector<LootDropData> possible =
      enemyTeam >= 0 && enemyTeam < GameSpecs::TEAM_LIMIT ? LootData[static_cast<size_t>(enemyTeam)] : std::vector<LootDropData>{};
  // The highest level among the fallen of other teams, or 0 when none fell; it is passed to
  // DropGenerator.
  int32_t highest = 0;
  for (const UnitPtr& unit : DeadUnits)
    if (unit->TeamId() != PlayerInstance->TeamId) highest = std::max(highest, unit->Level());
  std::vector<LootDropData> selection;
  if (result == GameResult::Win && !stageLoot.empty()) {
    // Each stage entry is rolled against its own percentage, while the loot of the fallen is added
    // after it without another roll.
    for (const LootDropData& entry : stageLoot)
      if (GameSpecs::IsSuccess(entry.Percent)) selection.push_back(entry);
    for (const LootDropData& entry : possible) {
      selection.push_back(entry);
      if (static_cast<int32_t>(selection.size()) >= GameSpecs::LOOT_SIZE) break;
    }
  } else {
    selection = DropGenerator::GetSelectedLoot(highest, &possible, result == GameResult::Win);
  }
  std::vector<std::string> ids;
  for (const LootDropData& entry : selection) ids.push_back(entry.ItemID);
  PlayerInstance->InventoryManager->CreateLootItems(ids);
}

// Prices the battle and pays it out to the player: the kill record first, then the endless bonus
// on top, then wear and statistics. Without a player the values stay at their defaults and nothing
// is paid.
EndGameValues BattleInstance::CalculateEndGameResult(server::PlayerInstance* player, GameResult result) {
  EndGameValues values;
  if (!player) return values;
  const int32_t wave = CurrentEnemyWave();
  if (!GameInfo::IsCustom(GameType) && !BattleDeathRecord.Records.empty())
    if (std::optional<EndGameValues> priced = BattleDeathRecord.GetEndGameValues(player, result, wave)) values = *priced;
  // Endless battles keep no kill record: they pay for the waves cleared (every wave made but the
  // one the fighters fell to).
  if (GameInfo::IsEndless(GameType)) {
    // Fallen on wave 6 means 5 waves cleared. The lower bound keeps a battle that ended before any
    // wave was made from counting as -1.
    const int32_t cleared = std::max(0, wave - 1);
    values.Gold += static_cast<float>(LocalBattleDeathRecord::GetEndlessGold(cleared));
    values.Gem += LocalBattleDeathRecord::GetEndlessGem(cleared);
  }
  // Goes through Finite before the cast, because converting a NaN or an infinite float to an
  // integer is undefined behaviour.
  const float gold = UnitInstance::Finite(values.Gold + values.Gold_Bonus);
  player->OnBattleCompletedUpdate(result, GameType, static_cast<int32_t>(UnitInstance::Finite(values.EXP)),
                                  static_cast<int32_t>(gold), values.Gem);
  if (player->CharacterManager)
    for (const auto& fighter : player->CharacterManager->Characters())
      if (UnitInstance* unit = FindFighterUnit(fighter->CharacterId())) {
        unit->DegradeWeaponsAndArmorsAndHunger(InventoryItem::ItemDegradeType::Normal, result);
        static_cast<PlayerUnitInstance*>(unit)->OnEndGame();
      }
  player->UpdatePlayerStatistics(GameType, result, values.EXP, gold, wave);
  return values;
}

void BattleController::TryAddNewVarrin() {
  const int32_t arena = ArenaOf(*BattleInstance), stage = StageOf(*BattleInstance);
  platform::Log::Debug("Arena: " + std::to_string(arena));
  platform::Log::Debug("Stage: " + std::to_string(stage));
  platform::Log::Debug(fmt::format("Has boss: {}", BattleInstance->StageHasBoss));
}

// Runs the ending once: a second call while finishing or finished returns at the top. The order
// matters, since loot is pooled before it is handed out, values are computed before they are
// recorded, and all changes to the player come before the save that stores them.
void BattleController::PrepareEndGame(int32_t winningTeam) {
  if (State() == BattleState::Finishing || State() == BattleState::Finished) return;
  WinningTeam = winningTeam;
  // From here SetState accepts nothing but Finished, so nothing called below can put the battle
  // back into a running state.
  SetState(BattleState::Finishing);
  BattleInstance->GenerateLoot();
  server::PlayerInstance* player = BattleInstance->PlayerInstance;
  if (!player) {
    EndGame();
    return;
  }
  if (player->CharacterManager)
    for (const auto& fighter : player->CharacterManager->Characters())
      if (UnitInstance* unit = BattleInstance->FindFighterUnit(fighter->CharacterId())) unit->OnGameEnd();
  GameResult result;
  // The order decides mixed cases: a win stays a win even for a player who is quitting, and a
  // quitting player in a draw has run away. Only a plain loss sets the game-over mark.
  if (winningTeam == player->TeamId) result = GameResult::Win;
  else if (player->IsQuitting) result = GameResult::RanAway;
  else if (winningTeam == 2) result = GameResult::Draw;
  else {
    result = GameResult::Loss;
    player->UserDefaultData.IsGameOver = true;
  }
  if ((result == GameResult::Draw || result == GameResult::Loss) && player->PlayerProgressManager)
    player->PlayerProgressManager->AddGameOverCinematic(BattleInstance->GameType, result);
  BattleInstance->AddLootToPlayer(result);
  const EndGameValues values = BattleInstance->CalculateEndGameResult(player, result);
  player->SetEndGameData(static_cast<int32_t>(result), values);
  const int32_t arena = ArenaOf(*BattleInstance), stage = StageOf(*BattleInstance);
  if (player->PlayerProgressManager) player->PlayerProgressManager->OnStageFinished(arena, stage, result, BattleInstance->GameType);
  if (player->TrophyManager) player->TrophyManager->UpdateGame(BattleInstance->GameType, result, BattleInstance->CurrentEnemyWave());
  if (GameInfo::IsRoam(arena)) {
    player->OnSleep();
    // The count moves one further from zero and always ends up negative: 3 becomes -4, and -4
    // becomes -5.
    player->UserDefaultData.DayCount = -(std::abs(player->UserDefaultData.DayCount) + 1);
  } else {
    player->UserDefaultData.HasNewVarrin = true;
  }
  if (result == GameResult::Win) TryAddNewVarrin();
  // Lowered before saving, so that the stored copy no longer says the player left in mid-battle.
  player->UserDefaultData.HasDisconnectedFromGame = false;
  // The callback may run after this controller is gone, so it captures the room's address and not
  // this.
  server::BattleInstance* room = BattleInstance;
  // Without an account the save would answer at once and the room's end writes the device copy
  // again, after the fighters have left the field: that one write holds both.
  if (player->BackendPlayerId().empty() && server::BattleInstance::Instance() == room) {
    EndGame();
    return;
  }
  // The save's completion ends the room; a room replaced meanwhile is not touched.
  player->SavePlayerData([room] {
    // The address is compared with the current room before it is followed; if the room has been
    // replaced, the check fails first and the old pointer is never dereferenced.
    if (server::BattleInstance::Instance() == room && room->BattleController) room->BattleController->EndGame();
  });
}

}  // namespace arena::server
