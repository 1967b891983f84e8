#pragma once
// The stage page's map of one arena: a medallion per stage, coloured by its lock, joined to the next
// by a road of stepping stones, the boss's stage larger and marked; a tap on an open stage joins it,
// on a locked one says no.
#include <cstdint>
#include <vector>

#include "foundation/records/PlayerRecords.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiForward.h"

class StageNodeMap : public platform::Component {
 public:
  struct Node {
    int32_t stageId = 0;
    int32_t lockType = 0;  // StageLockType
    platform::Ref<platform::Button> button;
    bool boss = false;
  };
  // Some enemy of the stage is a boss.
  static bool HasBoss(int32_t arenaId, int32_t stageId);
  // The stepping stones between the stages, in order.
  const std::vector<platform::Ref<platform::SceneObject>>& Path() const { return _path; }

  // None clears the map.
  void LoadNodeMap(const ArenaProgress* arena);
  void Clear();
  const std::vector<Node>& Nodes() const { return _nodes; }
  int32_t ArenaId() const { return _arenaId; }
  void OnNodePressed(int32_t stageId);

 private:
  std::vector<Node> _nodes;
  std::vector<platform::Ref<platform::SceneObject>> _path;
  int32_t _arenaId = -1;
};
