/*
 * Assembles parts of a story: node maps tagged with their arena, and stage data that carries an
 * opponent for Chapter_0. The caller passes in the node and enemy generators, and an empty one
 * means that part is left out.
 */
#include "arena/rules/StoryGenerator.h"

#include "arena/rules/TitleDataSource.h"
#include "foundation/records/UnitNameType.h"
#include "platform/base/Log.h"

std::optional<Gen_StoryData> StoryGenerator::GetNewStoryData() {
  platform::Log::Info("Generating Story Data...");
  for (int32_t arena = static_cast<int32_t>(ArenaName::Chapter_0); arena <= static_cast<int32_t>(ArenaName::Chapter_10);
       ++arena)
    platform::Log::Info(EnumToString(static_cast<ArenaName>(arena)));
  return std::nullopt;
}

void StoryGenerator::AddArena(ArenaName arena, Gen_StoryData& story, const NodeMapGenerator& generateNodes) {
  if (!generateNodes) return;
  NodeMapData map = generateNodes(15, 0);
  // Set after generation, so it replaces any arena id the generator wrote.
  map.ArenaID = static_cast<int32_t>(arena);
  story.Maps.push_back(std::move(map));
}

Gen_StageData StoryGenerator::GenerateStageData(ArenaName arena, int32_t rowId, int32_t /*rowCount*/,
                                                const EnemyGenerator& generateEnemy) {
  Gen_StageData stage;
  stage.ArenaID = static_cast<int32_t>(arena);
  stage.StageID = rowId;
  // Other chapters, or a missing generator, give a stage with its ids and no groups.
  if (arena != ArenaName::Chapter_0 || !generateEnemy) return stage;
  StageEnemy opponent;
  opponent.UnitType = static_cast<int32_t>(UnitNameType::VarrinAI);
  Gen_EnemyGroup group;
  // If no enemy comes back, the group is still added, with an empty enemy list.
  if (std::optional<Gen_EnemyData> enemy =
          generateEnemy(opponent, TitleData::GetArenaData(static_cast<int32_t>(ArenaName::Chapter_0))))
    group.Enemies.push_back(std::move(*enemy));
  stage.Groups.push_back(std::move(group));
  return stage;
}
