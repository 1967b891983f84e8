#pragma once
// Builds the random node map of one chapter as plain data: rows of nodes from a single Start at
// the bottom to a single Boss at the top, linked between neighbouring rows, typed and with loot.
// Every draw comes from the shared random source, in a fixed order, so a seed gives one map.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/records/StoryRecords.h"
#include "foundation/records/GeneratedStoryRecords.h"
#include "zorv/map/NodeData.h"

// A link in memory between a node of one row (A) and a node of the next row (B).
class NodeMapLink {
 public:
  std::shared_ptr<NodeData> NodeA;
  std::shared_ptr<NodeData> NodeB;
  std::vector<int32_t> Nodes;
  int32_t LockType = 0;
  int32_t Row = 0;
  bool HasQuest = false;

  NodeMapLink(std::shared_ptr<NodeData> a, std::shared_ptr<NodeData> b);
  // A saved link joined to its ends among nodes; the lock state follows the ends.
  NodeMapLink(const NodeLink_Serializable* saved, const std::vector<std::shared_ptr<NodeData>>& nodes);

  std::shared_ptr<NodeLink_Serializable> GetSerializable() const;
  bool HasNode(const NodeData* node) const;
  // The other end of the link from a node at one end; null otherwise.
  std::shared_ptr<NodeData> GetLink(const NodeData* node) const;
  std::string ToString() const;
};

// A throw-away record of the map's link test.
struct TestData {
  Gen_StageData StageData;
  float X = 0;
  float Y = 0;
  int32_t Row = 0;
  int32_t Col = 0;
  ::NodeType NodeType = ::NodeType::Null;
  StageLockType NodeLockType = StageLockType::Locked;
  std::shared_ptr<NodeData> NodeA;
  std::shared_ptr<NodeData> NodeB;
  TestData();
};

class NodeMap {
 public:
  using NodeLink = NodeMapLink;

  // The map under construction, in creation order; replaced at every call.
  static std::vector<std::shared_ptr<NodeData>> CachedNodeList;
  // Type weights of the random rows, filled on first use.
  static std::vector<std::pair<::NodeType, int32_t>> Possibilities;

  // A fresh map of rowCount + 1 rows for chapter storyId (0 to 2 have fixed rows). Never fails.
  static NodeMapData GenerateNodes(int32_t rowCount, int32_t storyId);

  static bool HasANodeAt(const std::vector<std::shared_ptr<NodeData>>& list, int32_t row, int32_t col);
  static void RemoveSingles(std::vector<std::shared_ptr<NodeData>>& list, int32_t rowCount);
  static void RemoveOthers(std::vector<std::shared_ptr<NodeData>>& list, std::vector<std::shared_ptr<NodeLink>>& links,
                           int32_t rowCount);
  static void RepositionAndPopulate(std::vector<std::shared_ptr<NodeData>>& list, int32_t rowCount, int32_t storyId);
  static void Reposition(std::vector<std::shared_ptr<NodeData>>& row);
  static void PopulateRow(std::vector<std::shared_ptr<NodeData>>& row, int32_t rowCount, int32_t storyId);
  static void ChangeNodeAndUpdateRow(::NodeType type, std::vector<std::shared_ptr<NodeData>>& row, int32_t chance);
  static void AddRandom(std::vector<std::shared_ptr<NodeData>>& row);
  static void FindAndRemoveDuplicates(std::vector<std::shared_ptr<NodeData>>& list,
                                      std::vector<std::shared_ptr<NodeLink>>& links);
  static bool HasCopy(const NodeData& node, const std::vector<std::shared_ptr<NodeData>>& list);
  // The map's link test; keeps nothing.
  static void SerializeLink();
  static void ClearDropped() { _dropped.clear(); }

 private:
  // Nodes dropped during a generation; kept alive until the next one, since neighbours may still
  // list them.
  static std::vector<std::shared_ptr<NodeData>> _dropped;
};
