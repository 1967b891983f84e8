#pragma once
// Decides which enemies a battle room meets and in which groups they arrive: the authored groups
// of a roaming stage (chances and count ranges), the pre-generated stage of a story arena (every
// listed enemy), or the endless waves. Lives as long as its room.
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/records/GameType.h"
#include "foundation/records/GeneratedStoryRecords.h"
#include "foundation/records/StoryRecords.h"
#include "foundation/records/UnitNameType.h"
#include "platform/base/Random.h"

namespace arena::server {

class BattleInstance;
class EnemyInstance;

class EnemyCreator {
 public:
  using EnemyPtr = std::shared_ptr<EnemyInstance>;
  using EnemyList = std::vector<EnemyPtr>;

  explicit EnemyCreator(server::BattleInstance* room);

  // The next batch; none when nothing is left (the room then gives the battle up).
  std::optional<EnemyList> GetNextEnemies();
  void GenerateEnemies_Story();
  void GenerateEnemyGroup(StageEnemies& group, bool joinedAtBeginning);
  void GenerateStoryEnemyGroup(const Gen_StageData& stage);
  EnemyList GenerateEnemyWave();
  // None for an enemy whose record made nothing (it would stand with no stats at all).
  static EnemyPtr GenerateEnemy(const Gen_EnemyData* data, bool joinedAtBeginning, server::BattleInstance* room);
  static EnemyPtr GenerateEnemy(bool joinedAtBeginning, const StageEnemy* entry, server::BattleInstance* room);
  // `count` empty entries; it creates no enemy.
  static EnemyList GenerateEnemies(bool joinedAtBeginning, int32_t count, ::UnitNameType kind);
  template <class Collection>
  static int32_t GetRandomIndexFromCollection(const Collection* collection) {
    return collection ? platform::Random::Range(0, static_cast<int32_t>(collection->size())) : 0;
  }
  template <class T>
  static std::vector<T>& ShuffleLiset(std::vector<T>& list) {
    const int32_t n = static_cast<int32_t>(list.size());
    for (int32_t i = 0; i < n; ++i) std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(platform::Random::Range(0, n))]);
    return list;
  }

  int32_t CurrentEnemyWave() const { return _currentWave; }
  int32_t CurrentEnemyGroup() const { return _currentEnemyGroup; }

  std::optional<std::list<EnemyList>> EnemyPool;
  server::BattleInstance* BattleInstance;
  ::GameType GameType;
  int32_t PlayerAvgLevel = 0;
  bool HasError = false;

 private:
  int32_t _currentWave = 0;
  int32_t _currentEnemyGroup = 0;
};

}  // namespace arena::server
