/*
 * Picks the map, music, stage and crowd for a battle, all kept as fields that GetMapData finally
 * packs into one record. The constructor draws a random map and music, and SetArena then replaces
 * them with what the arena's data asks for. Its steps depend on each other: a roaming arena may
 * change the stage, the stage decides whether there is a boss, and the boss affects both the music
 * and the crowd.
 */
#include "arena/server/player/MapManager.h"

#include <limits>

#include "arena/rules/TitleDataSource.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace arena::server {

namespace {

constexpr int32_t kMapCount = 11;
constexpr int32_t kSurvivalArena = 50;
// Can't collide with a special unit (0 down to -16) or an ordinary one (1 and up).
constexpr int32_t kEmptySeat = std::numeric_limits<int32_t>::min();

// Seats are numbered through both rows, so the remainder gives the place within a row.
bool IsSpeakable(int32_t seat) {
  const int32_t inRow = seat % GameSpecs::SPECTATOR_ROW_LENGTH;
  return inRow >= GameSpecs::FIRST_SPEAKABLE_SPECTATOR && inRow <= GameSpecs::LAST_SPEAKABLE_SPECTATOR;
}

}  // namespace

MapManager::MapManager(::GameType gameType) : GameType(gameType) { RandomMapAndMusic(); }

void MapManager::RandomMapAndMusic() {
  MapType = platform::Random::Range(0, kMapCount);
  const int32_t a = platform::Random::Range(0, 100);
  // Music ids run from 0 to 199: a = 37 gives 37 or 137.
  MusicId = platform::Random::Range(0, 2) == 0 ? a : a + 100;
}

void MapManager::SetArena(int32_t arenaName, int32_t stageId) {
  ArenaName = arenaName;
  StageID = stageId;
  if (const ArenaData* arena = TitleData::GetArenaData(arenaName)) {
    // An out-of-range MapID leaves the map chosen earlier.
    if (arena->MapID >= 0 && arena->MapID < kMapCount) MapType = arena->MapID;
    CheckIfRoaming(*arena);
    // Uses the StageID field, not the parameter, because CheckIfRoaming may just have drawn
    // another stage.
    DetermineMusic(arena, StageID);
  } else {
    RandomMapAndMusic();
  }
  if (arenaName == kSurvivalArena) {
    static constexpr int32_t kSurvivalMaps[] = {0, 0, 1, 3, 3, 4, 5, 6};
    if (stageId >= 0 && stageId <= 7) MapType = kSurvivalMaps[stageId];
  }
  InitializeSpectators();
}

void MapManager::CheckIfRoaming(const ArenaData& arena) {
  if (ArenaName < 100 || ArenaName > 110) return;
  isRoaming = true;
  // Moves a base map to its dark counterpart, 3 to 103 for example, so MapType must be a base map
  // here.
  MapType += 100;
  std::vector<StageDrop> drops;
  for (const StageData& stage : arena.StageData) {
    StageDrop drop;
    drop.Probability = stage.Chance;
    drop.StageId = stage.StageID;
    drops.push_back(drop);
  }
  const StageDrop* picked = GameSpecs::GetRandomValue(drops);
  StageID = picked ? picked->StageId : 0;
}

void MapManager::DetermineMusic(const ArenaData* arena, int32_t stageId) {
  const int32_t a = platform::Random::Range(0, 100);
  if (!arena) {
    MusicId = platform::Random::Range(0, 2) == 0 ? a : a + 100;
    return;
  }
  hasBoss = HasBoss(ArenaName, stageId);
  MusicId = hasBoss ? a + 100 : a;
}

bool MapManager::HasBoss(int32_t arenaName, int32_t stageIndex) {
  const ArenaData* arena = TitleData::GetArenaData(arenaName);
  if (!arena) return false;
  if (stageIndex < 0 || stageIndex >= static_cast<int32_t>(arena->StageData.size())) return false;
  for (const StageEnemies& group : arena->StageData[static_cast<size_t>(stageIndex)].Groups)
    for (const StageEnemy& enemy : group.Enemies)
      if (enemy.UnitType >= 500) return true;
  return false;
}

void MapManager::InitializeSpectators() {
  Spectators.clear();
  // The rate matters only when roaming; in other arenas every seat is filled.
  const int32_t fillRate = hasBoss ? 90 : 15;
  bool special = false;
  for (int32_t seat = 0; seat < 2 * GameSpecs::SPECTATOR_ROW_LENGTH; ++seat) {
    SpectatorUnitData unit;
    unit.Id = seat;
    if (isRoaming && !GameSpecs::IsSuccess(fillRate)) {
      unit.RandomInt = kEmptySeat;
    } else if (!special && IsSpeakable(seat) && CheckForSpecialUnit()) {
      unit.RandomInt = GetSpecialUnitId();
      special = true;
    } else {
      unit.RandomInt = platform::Random::Range(1, std::numeric_limits<int32_t>::max());
    }
    Spectators.push_back(unit);
  }
}

bool MapManager::CheckForSpecialUnit() { return platform::Random::Range(0, GameSpecs::EASTEREGG_SPECT_CHANCE) == 0; }

int32_t MapManager::GetSpecialUnitId() { return -platform::Random::Range(0, 17); }

MapInitialData MapManager::GetMapData() {
  // Covers a battle for which SetArena was not called; later calls return the same crowd.
  if (Spectators.empty()) InitializeSpectators();
  MapInitialData data;
  data.MapId = MapType;
  data.MusicId = MusicId;
  data.SpectatorData.Units = Spectators;
  return data;
}

}  // namespace arena::server
