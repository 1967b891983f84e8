#pragma once
// One node of a chapter map, as generated and as saved inside the run, and the saved link.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Record.h"
#include "zorv/map/BoxerData.h"
#include "zorv/map/NodeType.h"
#include "zorv/run/records/CutsceneType.h"
#include "zorv/run/records/ZorvItemData.h"

// A saved link: row and column of end A, then of end B (A in the row nearer the Boss).
struct NodeLink_Serializable {
  std::vector<int32_t> Nodes;
  // Locked as generated; recomputed from the ends on load.
  int32_t LockType = 0;
  int32_t Row = 0;
  bool HasQuest = false;
  bool operator==(const NodeLink_Serializable&) const = default;
};
RECORD(NodeLink_Serializable, Nodes, LockType, Row, HasQuest)

class NodeMap;
class NodeMapLink;

// Nodes have identity: two nodes are never equal by value (compare them through their saved text).
struct NodeData : std::enable_shared_from_this<NodeData> {
  float X = 0;
  float Y = 0;
  NodeState Status = NodeState::Null;
  bool IsActive = true;
  int32_t StoryId = 0;
  // Row count - 1 - Row: -1 for the Start, row count - 1 for the Boss.
  int32_t NodeId = 0;
  int32_t Row = 0;
  int32_t Col = 0;
  // A NodeType value, saved as a number.
  int32_t NodeType = 0;
  // A StageLockType value, saved as a number.
  int32_t NodeLockType = 0;
  bool IsHidden = false;
  // 255 marks a node dropped or matched as a duplicate during generation.
  int32_t Value = 0;
  int32_t CherryCost = 0;
  int32_t EndGameLevel = -1;
  CutsceneType NodeCutscene = CutsceneType::Null;
  std::shared_ptr<::BoxerData> BoxerData;
  // Generation only: children taken by the link step.
  int32_t pathCount = 0;
  // Generation only: neighbours in both rows (not owned).
  std::optional<std::vector<NodeData*>> Links;
  std::shared_ptr<ZorvLoot> Loot;

  NodeData() = default;
  // The generator's node: place, row, column, chapter and id, and an empty link list.
  NodeData(int32_t row, int32_t col, float x, float y, float z, int32_t rowCount, int32_t storyId);
  // A copy of a saved node: place, kind, lock, loot and opponent (shared); play state at defaults.
  static NodeData FromSaved(const NodeData& saved);

  std::shared_ptr<NodeData> GetSerializable() const;
  void GetPosition(float& x, float& y, float& z) const;
  void SetPosition(float x, float y, float z);
  void UpdatePosition(float x, float y, float z);
  std::vector<NodeData*>& GetLinks();
  int32_t LinksCount() const;
  int32_t LinkCountToRow(int32_t row) const;
  bool ContainsLink(const NodeData* node) const;
  void BreakLinkWith(const NodeData* node);
  bool Compare(const NodeData& other) const;
  bool HasCherry() const;
  float DistanceToCenter(const NodeData* other) const;
  std::string ToString() const;

  ::NodeType GetNodeType() const { return static_cast<::NodeType>(NodeType); }
  StageLockType GetLockType() const { return static_cast<StageLockType>(NodeLockType); }

  // Generation steps.
  void SetNodeType(::NodeType type);
  void AddLoot(bool elite);
  void AddBossLoot();
  void LinkToNext(std::vector<std::shared_ptr<NodeData>>& list, std::vector<std::shared_ptr<NodeMapLink>>& links);
  bool LinkTo(NodeData& other, std::vector<std::shared_ptr<NodeMapLink>>& links);
};
RECORD(NodeData, X, Y, Status, IsActive, StoryId, NodeId, Row, Col, NodeType, NodeLockType, IsHidden, Value, CherryCost,
       EndGameLevel, NodeCutscene, BoxerData, Loot)

// The opponent level of a node: 1 without a node, end-game level + 30 in the endless mode, else
// spread over the chapter's node ids (chapter s spans levels 10 s + 1 to 10 s + 10).
int32_t GetOpponentLevel(const NodeData* node);
