#pragma once
// Records of the authored story (arenas, stages, enemy groups) and the catalogue update that
// carries it. Fields named "number of X" hold the enumeration's number, not its name.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/CatalogRecords.h"

// One possible enemy of a group.
struct StageEnemy {
  int32_t Chance = 100;
  // UnitNameType
  int32_t UnitType = 0;
  // ClassType
  int32_t Class = 0;
  std::string UnitName;
  int32_t MinLevel = 0;
  int32_t MaxLevel = 0;
  bool operator==(const StageEnemy&) const = default;
};
RECORD(StageEnemy, Chance, UnitType, Class, UnitName, MinLevel, MaxLevel)

// One enemy group of a stage.
struct StageEnemies {
  int32_t ID = 0;
  int32_t OnAppearCutscene = 0;
  int32_t OnDeathCutscene = 0;
  int32_t EnemyMinCount = 1;
  int32_t EnemyMaxCount = 0;
  std::vector<::StageEnemy> Enemies;
  bool operator==(const StageEnemies&) const = default;
};
RECORD(StageEnemies, ID, OnAppearCutscene, OnDeathCutscene, EnemyMinCount, EnemyMaxCount, Enemies)

// One authored stage; cutscenes are CinematicName numbers (0 none).
struct StageData {
  int32_t StageID = 0;
  int32_t StageLockType = 0;
  int32_t Chance = 100;
  int32_t OnStartCutscene = 0;
  int32_t OnFinishCutscene = 0;
  std::vector<::StageEnemies> Groups;
  std::vector<::LootDropData> Loot;
  bool operator==(const StageData&) const = default;
};
RECORD(StageData, StageID, StageLockType, Chance, OnStartCutscene, OnFinishCutscene, Groups, Loot)

// One authored arena.
struct ArenaData {
  int32_t ArenaID = 0;
  int32_t ArenaLockType = 0;
  int32_t MapID = 0;
  std::vector<::StageData> StageData;
  bool operator==(const ArenaData&) const = default;
};
RECORD(ArenaData, ArenaID, ArenaLockType, MapID, StageData)

// The authored story: arena id (decimal text) -> arena.
struct StoryData {
  platform::Dictionary<std::string, ::ArenaData> Arenas;
  bool operator==(const StoryData&) const = default;
};
RECORD(StoryData, Arenas)

// A catalogue update.
struct CatalogServerData {
  std::string TimeStamp;
  ::CatalogData CatalogData;
  ::StoryData StoryData;
  bool operator==(const CatalogServerData&) const = default;
};
RECORD(CatalogServerData, TimeStamp, CatalogData, StoryData)
