#pragma once
// Records of a generated story: the node maps and the generated arenas, stages and enemies.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/CatalogRecords.h"
#include "foundation/records/CharacterRecords.h"

// Records of the node map; a map holds them by reference, as the node map builds them.
struct NodeData;
struct NodeLink_Serializable;

// One generated node map. Nodes and links are the node map's own records, shared by reference.
struct NodeMapData {
  int32_t ArenaID = 0;
  int32_t MapID = 0;
  int32_t ArenaLockType = 0;
  int32_t RowCount = 0;
  int32_t PlayerRow = -1;
  int32_t PlayerCol = -1;
  std::vector<std::shared_ptr<::NodeLink_Serializable>> Links;
  std::vector<std::shared_ptr<::NodeData>> Nodes;
  bool operator==(const NodeMapData&) const = default;
};
RECORD(NodeMapData, ArenaID, MapID, ArenaLockType, RowCount, PlayerRow, PlayerCol, Links, Nodes)

// Generated maps of one story, one per arena or chapter.
struct Gen_StoryData {
  std::vector<::NodeMapData> Maps;
  bool operator==(const Gen_StoryData&) const = default;
};
RECORD(Gen_StoryData, Maps)

// One generated enemy.
struct Gen_EnemyData {
  std::string DisplayName;
  int32_t Level = 0;
  int32_t ClassType = 0;
  int32_t UnitNameType = 0;
  ::CharacterAppearanceData CharacterAppearanceData;
  ::Stats StatsCombined;
  std::vector<::SpellData> Spells;
  std::string ToString() const;
  bool operator==(const Gen_EnemyData&) const = default;
};
RECORD(Gen_EnemyData, DisplayName, Level, ClassType, UnitNameType, CharacterAppearanceData, StatsCombined, Spells)

struct Gen_EnemyGroup {
  int32_t ID = 0;
  std::vector<::Gen_EnemyData> Enemies;
  bool operator==(const Gen_EnemyGroup&) const = default;
};
RECORD(Gen_EnemyGroup, ID, Enemies)

struct Gen_StageData {
  int32_t ArenaID = 0;
  int32_t StageID = 0;
  int32_t StageLockType = 0;
  int32_t CompletionValue = 0;
  std::vector<::Gen_EnemyGroup> Groups;
  bool operator==(const Gen_StageData&) const = default;
};
RECORD(Gen_StageData, ArenaID, StageID, StageLockType, CompletionValue, Groups)

// Stage id (decimal text) -> generated stage.
struct Gen_ArenaData {
  int32_t ArenaID = 0;
  int32_t ArenaLockType = 0;
  int32_t MapID = 0;
  platform::Dictionary<std::string, ::Gen_StageData> Stages;
  bool operator==(const Gen_ArenaData&) const = default;
};
RECORD(Gen_ArenaData, ArenaID, ArenaLockType, MapID, Stages)
