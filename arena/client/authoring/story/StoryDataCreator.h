#pragma once
// Builds story records from code: a new empty story and the arena, stage, group and enemy records.
// The editor works on the story the shell loads; nothing in the game calls these builders.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/StoryRecords.h"

class StoryDataCreator {
 public:
  ::StoryData StoryData;
  std::string StoryDataSerialized;

  class EnemyUnit {
   public:
    EnemyUnit(int32_t unitTypes, int32_t chance, int32_t minlvl, int32_t maxlvl);
    ::StageEnemy StageEnemy;
  };
  class EnemyGroup {
   public:
    EnemyGroup() = default;
    ::StageEnemies StageEnemies;
  };
  class Stage {
   public:
    Stage(int32_t stageID, int32_t lockType, const std::vector<EnemyGroup>& groups, int32_t onStartCutscene,
          int32_t onFinishCutscene);
    int32_t ArenaID = 0;
    ::StageData StageData;
  };
  class Arena {
   public:
    Arena(int32_t id, int32_t lockType, const std::vector<Stage>& stages);
    ::ArenaData ArenaData;
  };

  void CreateStory();
};
