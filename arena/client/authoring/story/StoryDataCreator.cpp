/*
 * Fills story records from plain arguments, each builder wrapping one record that the next larger
 * one copies. CreateStory starts over with an empty story and keeps its serialized text beside it.
 */
#include "arena/client/authoring/story/StoryDataCreator.h"

#include "platform/base/Log.h"
#include "platform/base/RecordSerializer.h"

StoryDataCreator::EnemyUnit::EnemyUnit(int32_t unitTypes, int32_t chance, int32_t minlvl, int32_t maxlvl) {
  StageEnemy.UnitType = unitTypes;
  StageEnemy.Chance = chance;
  StageEnemy.MinLevel = minlvl;
  StageEnemy.MaxLevel = maxlvl;
}

// Copies the groups' records, so later changes to the passed groups do not reach the stage. The
// chance is fixed at 100.
StoryDataCreator::Stage::Stage(int32_t stageID, int32_t lockType, const std::vector<EnemyGroup>& groups,
                               int32_t onStartCutscene, int32_t onFinishCutscene) {
  StageData.StageID = stageID;
  StageData.StageLockType = lockType;
  StageData.OnStartCutscene = onStartCutscene;
  StageData.OnFinishCutscene = onFinishCutscene;
  StageData.Chance = 100;
  for (const EnemyGroup& group : groups) StageData.Groups.push_back(group.StageEnemies);
}

// The arena builder keeps its record blank: arenas come from the loaded story.
StoryDataCreator::Arena::Arena(int32_t, int32_t, const std::vector<Stage>&) {}

void StoryDataCreator::CreateStory() {
  StoryData = ::StoryData{};
  // A failed serialization leaves an empty string.
  StoryDataSerialized = RecordSerializer::Serialize(StoryData).value_or(std::string());
  platform::Log::Debug("Story Created!!!");
}
