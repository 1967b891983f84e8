#pragma once
// Placeholder for generated story data: the story is authored, so nothing is generated yet.
#include <cstdint>
#include <functional>
#include <optional>

#include "foundation/records/GameType.h"
#include "foundation/records/StoryRecords.h"
#include "foundation/records/GeneratedStoryRecords.h"

class StoryGenerator {
 public:
  // Makes one enemy from an authored enemy and its arena (the enemy generator of the battle server).
  using EnemyGenerator = std::function<std::optional<Gen_EnemyData>(const StageEnemy&, const ArenaData*)>;
  // Makes a node map of that many rows for a story id (the node map generator).
  using NodeMapGenerator = std::function<NodeMapData(int32_t rowCount, int32_t storyId)>;

  // Logs the chapters it would generate and answers none.
  static std::optional<Gen_StoryData> GetNewStoryData();
  // A node map of 15 rows for story 0, tagged with the arena, entered in the story's maps.
  static void AddArena(ArenaName arena, Gen_StoryData& story, const NodeMapGenerator& generateNodes);
  // A stage with no groups; Chapter_0 gets one group with one fighter opponent.
  static Gen_StageData GenerateStageData(ArenaName arena, int32_t rowId, int32_t rowCount,
                                         const EnemyGenerator& generateEnemy = {});
};
