/*
 * Builds the enemies of a battle and hands them out one batch at a time. For story and Survival1
 * battles the constructor fills EnemyPool at once, from authored groups or from the player's
 * generated stage, and GetNextEnemies then takes lists from its front. Infinite battles build a
 * wave on each call instead. Exceptions during story generation do not leave this class: they are
 * logged and leave HasError set, which the owner has to check after construction.
 */
#include "arena/server/battle/EnemyCreator.h"

#include <fmt/format.h>

#include "arena/rules/GameInfo.h"
#include "arena/rules/TitleDataSource.h"
#include "arena/rules/UnitInfo.h"
#include "arena/server/battle/BattleInstance.h"
#include "arena/server/battle/EnemyInstance.h"
#include "arena/server/player/PlayerInstance.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"

namespace arena::server {

// The parameter type is qualified because the member BattleInstance hides the type's name inside
// the class. A null room counts as story mode. GameType must be set before the body runs, since it
// decides whether the pool is filled.
EnemyCreator::EnemyCreator(server::BattleInstance* room)
    : BattleInstance(room), GameType(room ? room->GameType : ::GameType::StoryMode) {
  if (room && room->GameLobbyPreferenceData) PlayerAvgLevel = room->GameLobbyPreferenceData->LevelAvg;
  if (GameType == ::GameType::StoryMode || GameType == ::GameType::Survival1) GenerateEnemies_Story();
}

// An infinite battle always gets a list, possibly empty. The others get an empty optional once the
// pool is drained or if it was never filled.
std::optional<EnemyCreator::EnemyList> EnemyCreator::GetNextEnemies() {
  if (GameInfo::GetGameCategory(GameType) == GameCategory::Infinite) {
    EnemyList wave = GenerateEnemyWave();
    // Anything pooled joins this wave as one list, and the reset keeps it from being handed out
    // again.
    if (EnemyPool)
      for (EnemyList& list : *EnemyPool) wave.insert(wave.end(), list.begin(), list.end());
    EnemyPool.reset();
    return wave;
  }
  if (EnemyPool && !EnemyPool->empty()) {
    ++_currentEnemyGroup;
    EnemyList first = std::move(EnemyPool->front());
    EnemyPool->pop_front();
    return first;
  }
  return std::nullopt;
}

void EnemyCreator::GenerateEnemies_Story() {
  const GameLobbyPreferenceData* prefs =
      BattleInstance && BattleInstance->GameLobbyPreferenceData ? &*BattleInstance->GameLobbyPreferenceData : nullptr;
  // Without lobby preferences this is arena 0, stage 0.
  const int32_t a = prefs ? prefs->ArenaID : 0;
  const int32_t s = prefs ? prefs->StageID : 0;
  try {
    // Arenas that are not roaming take their enemies from the stage generated for this player, not
    // from the authored record.
    if (!GameInfo::IsRoam(a)) {
      server::PlayerInstance* player = BattleInstance ? BattleInstance->PlayerInstance : nullptr;
      const Gen_StageData* stage =
          player && player->PlayerProgressManager ? player->PlayerProgressManager->GetStage(a, s) : nullptr;
      if (!stage) throw std::runtime_error(fmt::format("no generated stage for A {0} S {1}", a, s));
      GenerateStoryEnemyGroup(*stage);
      return;
    }
    const ::ArenaData* arena = TitleData::GetArenaData(a);
    if (!arena) {
      platform::Log::Debug(fmt::format("failed to create untis for A {0} S {1}", a, s));
      return;
    }
    // Checked before the cast, since a negative position would become a huge index. The catch
    // below turns the throw into HasError.
    if (s < 0 || s >= static_cast<int32_t>(arena->StageData.size()))
      throw std::out_of_range(fmt::format("stage position {0} beyond the {1} stages of arena {2}", s,
                                          arena->StageData.size(), a));
    // The groups are shuffled in place, so work on this battle's own copy of the stage.
    ::StageData stage = arena->StageData[static_cast<size_t>(s)];
    // The whole first group is present from the start; later groups arrive during the battle.
    bool first = true;
    for (StageEnemies& group : stage.Groups) {
      GenerateEnemyGroup(group, first);
      first = false;
    }
  } catch (const std::exception& e) {
    platform::Log::Debug(std::string("Error: ") + e.what());
    HasError = true;
  }
}

void EnemyCreator::GenerateEnemyGroup(StageEnemies& group, bool joined) {
  // Shuffled first so that chance decides which entries are kept when the maximum cuts the group
  // short.
  ShuffleLiset(group.Enemies);
  const int32_t max = group.EnemyMaxCount <= 0 ? GameSpecs::TEAM_POSITIONS_LIMIT : group.EnemyMaxCount;
  const int32_t min = group.EnemyMinCount;
  std::vector<const StageEnemy*> sure, chance;
  // These pointers refer into group.Enemies, which must not be resized or reordered from here on.
  for (const StageEnemy& e : group.Enemies) (e.Chance >= 100 ? sure : chance).push_back(&e);
  if (sure.empty() && chance.empty()) {
    platform::Log::Debug("NO ENEMIES FOUND IN GROUP!");
    return;
  }
  EnemyList batch;
  // An entry that makes no enemy is left out, so the cut-scenes go to the first enemy really
  // created, not to the first entry.
  auto add = [&](const StageEnemy* entry) {
    if (EnemyPtr enemy = GenerateEnemy(joined, entry, BattleInstance)) {
      if (batch.empty()) enemy->SetEnemyCutscene(group.OnAppearCutscene, group.OnDeathCutscene);
      batch.push_back(std::move(enemy));
    }
  };
  // Moves the batch away, so it is called once, as the last step. The pool is created only here,
  // which leaves it unset when a group yields nothing.
  auto pool = [&] {
    if (!EnemyPool) EnemyPool.emplace();
    EnemyPool->push_back(std::move(batch));
  };
  // Sure entries come first, taken from the back. Reaching the maximum ends the group before any
  // chance entry is tried.
  while (!sure.empty()) {
    add(sure.back());
    sure.pop_back();
    if (static_cast<int32_t>(batch.size()) >= max) {
      pool();
      return;
    }
  }
  // Passes repeat only while the minimum is unmet. With a minimum of 3 and two chance entries,
  // they go on until both are taken, then the group is pooled with 2. The limit of 100 ends the
  // search when the chances never succeed.
  for (int32_t pass = 0; pass < 100 && !chance.empty(); ++pass) {
    // Walking backwards keeps the indexes still to visit valid after an erase. An entry is erased
    // once its chance succeeds, so it appears at most once.
    for (size_t i = chance.size(); i-- > 0;) {
      if (GameSpecs::IsSuccess(chance[i]->Chance)) {
        add(chance[i]);
        chance.erase(chance.begin() + static_cast<std::ptrdiff_t>(i));
      }
      if (chance.empty() || static_cast<int32_t>(batch.size()) >= max) break;
    }
    if (static_cast<int32_t>(batch.size()) >= min || static_cast<int32_t>(batch.size()) >= max) break;
    ShuffleLiset(chance);
  }
  if (batch.empty()) {
    platform::Log::Debug("NO Enemies CREATED!");
    HasError = true;
    return;
  }
  pool();
}

void EnemyCreator::GenerateStoryEnemyGroup(const Gen_StageData& stage) {
  if (!EnemyPool) EnemyPool.emplace();
  // The generated groups keep no cut-scenes: the authored stage's group of the same id has them.
  const ::StageData* authored = nullptr;
  if (const ArenaData* arena = TitleData::GetArenaData(stage.ArenaID))
    for (const ::StageData& s : arena->StageData)
      if (s.StageID == stage.StageID) authored = &s;
  // Cleared after the first enemy, not after the first group: unlike a roaming stage, only one
  // enemy is present from the start.
  bool first = true;
  for (const Gen_EnemyGroup& group : stage.Groups) {
    EnemyList list;
    for (const Gen_EnemyData& data : group.Enemies) {
      if (EnemyPtr enemy = GenerateEnemy(&data, first, BattleInstance)) list.push_back(std::move(enemy));
      first = false;
    }
    if (authored && !list.empty())
      for (const StageEnemies& written : authored->Groups)
        if (written.ID == group.ID) list.front()->SetEnemyCutscene(written.OnAppearCutscene, written.OnDeathCutscene);
    // A group without enemies still takes its turn, as an empty list.
    EnemyPool->push_back(std::move(list));
  }
}

EnemyCreator::EnemyList EnemyCreator::GenerateEnemyWave() {
  EnemyList wave;
  for (::UnitNameType kind : UnitInfo::GetEnemyWave(_currentWave)) {
    StageEnemy entry;
    entry.UnitType = static_cast<int32_t>(kind);
    // Only wave 0 is present from the start.
    auto enemy = std::make_shared<EnemyInstance>(_currentWave == 0, entry, BattleInstance, 1);
    if (enemy->IsCreated()) wave.push_back(std::move(enemy));
    else platform::Log::Error(fmt::format("No unit data for the wave's kind {}; it is left out", entry.UnitType));
  }
  // Counts the wave even if some of its kinds were left out, so the next call moves on.
  ++_currentWave;
  return wave;
}

EnemyCreator::EnemyPtr EnemyCreator::GenerateEnemy(const Gen_EnemyData* data, bool joined, server::BattleInstance* room) {
  if (!data) return nullptr;
  return std::make_shared<EnemyInstance>(*data, joined, room, 1);
}

EnemyCreator::EnemyPtr EnemyCreator::GenerateEnemy(bool joined, const StageEnemy* entry, server::BattleInstance* room) {
  if (!entry) return nullptr;
  auto enemy = std::make_shared<EnemyInstance>(joined, *entry, room, 1);
  // Creation can only be judged after construction; returning null lets GenerateEnemyGroup skip
  // the entry.
  if (!enemy->IsCreated()) {
    platform::Log::Error(fmt::format("No unit data for the enemy kind {}; it is left out", entry->UnitType));
    return nullptr;
  }
  return enemy;
}

EnemyCreator::EnemyList EnemyCreator::GenerateEnemies(bool, int32_t count, ::UnitNameType) {
  // A negative count becomes 0, because cast to size_t it would ask for an enormous list.
  return EnemyList(static_cast<size_t>(std::max(count, 0)));
}

}  // namespace arena::server
