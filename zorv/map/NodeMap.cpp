/*
 * Generates a chapter map and rebuilds its links from saved data. GenerateNodes lays a full grid,
 * links it from the Boss down, thins it out, then places and fills each row, drops twins and
 * copies the result into saved form. The order matters: thinning reads the link counts, and twins
 * can be told only once kinds are set. Nodes taken out move to _dropped, because other nodes may
 * still hold raw pointers to them. The working list and the table of random kinds are static and
 * outlive a call.
 */
#include "zorv/map/NodeMap.h"

#include <algorithm>

#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/ResetList.h"

std::vector<std::shared_ptr<NodeData>> NodeMap::CachedNodeList;
std::vector<std::pair<NodeType, int32_t>> NodeMap::Possibilities;
std::vector<std::shared_ptr<NodeData>> NodeMap::_dropped;

namespace {

using NodeList = std::vector<std::shared_ptr<NodeData>>;
using LinkList = std::vector<std::shared_ptr<NodeMapLink>>;

void RemoveLinksOf(LinkList& links, const NodeData* node) {
  for (size_t i = links.size(); i-- > 0;)
    if (links[i]->NodeA.get() == node || links[i]->NodeB.get() == node)
      links.erase(links.begin() + static_cast<std::ptrdiff_t>(i));
}

// Fixed rows by chapter, counted by node id.
struct FixedRows {
  std::vector<int32_t> fire, shop, chest;
};

// Rows are given as node ids, so they count from the Start's side. Any other chapter gets empty
// lists and has no fixed rows.
FixedRows FixedRowsOf(int32_t storyId) {
  if (storyId == 0) return {{3, 8}, {2, 7}, {8}};
  if (storyId == 1 || storyId == 2) return {{5, 10}, {5, 12}, {8}};
  return {};
}

bool Holds(const std::vector<int32_t>& rows, int32_t k) { return std::find(rows.begin(), rows.end(), k) != rows.end(); }

}  // namespace

// ---- NodeMapLink

NodeMapLink::NodeMapLink(std::shared_ptr<NodeData> a, std::shared_ptr<NodeData> b)
    : NodeA(std::move(a)), NodeB(std::move(b)) {
  // Both ends must exist here. LinkToNext finds the links leaving a row by this value, so end A
  // has to be the node nearer the Boss.
  Row = NodeA->Row;
  Nodes = {NodeA->Row, NodeA->Col, NodeB->Row, NodeB->Col};
}

NodeMapLink::NodeMapLink(const NodeLink_Serializable* saved, const std::vector<std::shared_ptr<NodeData>>& nodes) {
  if (!saved) return;
  Nodes = saved->Nodes;
  Row = saved->Row;
  HasQuest = saved->HasQuest;
  // With fewer than four numbers no end is looked up, and both stay null.
  if (Nodes.size() >= 4) {
    for (const auto& n : nodes) {
      if (!n) continue;
      if (!NodeA && n->Row == Nodes[0] && n->Col == Nodes[1])
        NodeA = n;
      else if (!NodeB && n->Row == Nodes[2] && n->Col == Nodes[3])
        NodeB = n;
      if (NodeA && NodeB) break;
    }
  }
  // A missing end counts as Locked, so the link is Locked too unless the other end is Unreachable.
  auto lockOf = [](const std::shared_ptr<NodeData>& n) { return n ? n->GetLockType() : StageLockType::Locked; };
  const StageLockType a = lockOf(NodeA), b = lockOf(NodeB);
  // The saved lock value is not read; it follows from the ends. Completed with Unlocked gives
  // Unlocked, the step open to the player, while two Unlocked ends give Locked. Unreachable on
  // either end wins.
  if (a == StageLockType::Unreachable || b == StageLockType::Unreachable)
    LockType = static_cast<int32_t>(StageLockType::Unreachable);
  else if (a == StageLockType::Completed && b == StageLockType::Completed)
    LockType = static_cast<int32_t>(StageLockType::Completed);
  else if ((a == StageLockType::Completed && b == StageLockType::Unlocked) ||
           (a == StageLockType::Unlocked && b == StageLockType::Completed))
    LockType = static_cast<int32_t>(StageLockType::Unlocked);
  else
    LockType = static_cast<int32_t>(StageLockType::Locked);
}

std::shared_ptr<NodeLink_Serializable> NodeMapLink::GetSerializable() const {
  auto s = std::make_shared<NodeLink_Serializable>();
  s->Nodes = Nodes;
  s->LockType = LockType;
  s->Row = Row;
  s->HasQuest = HasQuest;
  return s;
}

bool NodeMapLink::HasNode(const NodeData* node) const {
  return node && (node == NodeA.get() || node == NodeB.get());
}

std::shared_ptr<NodeData> NodeMapLink::GetLink(const NodeData* node) const {
  if (!node) return nullptr;
  // Matches by row and column, so a copy of a node finds its link as well, whereas HasNode needs
  // the very same object.
  if (NodeA && node->Col == NodeA->Col && node->Row == NodeA->Row) return NodeB;
  if (NodeB && node->Col == NodeB->Col && node->Row == NodeB->Row) return NodeA;
  return nullptr;
}

std::string NodeMapLink::ToString() const {
  return "Link between -  A" + (NodeA ? NodeA->ToString() : std::string()) + " B: " +
         (NodeB ? NodeB->ToString() : std::string());
}

TestData::TestData() { platform::Log::Info("Test"); }

// ---- NodeMap

NodeMapData NodeMap::GenerateNodes(int32_t rowCount, int32_t storyId) {
  const int32_t R = rowCount;
  platform::Log::Debug("GenerateNodes!  " + std::to_string(R));
  CachedNodeList = NodeList{};
  _dropped.clear();
  LinkList links;

  const int32_t lastRowSize = platform::Random::Range(2, 3);
  for (int32_t row = 0; row <= R; ++row) {
    NodeList scratch;
    const int32_t lastCol = (row == 0 || row == R) ? 0 : 5;
    for (int32_t col = 0; col <= lastCol; ++col) {
      if (row == R - 1 && row != 0 && static_cast<int32_t>(scratch.size()) >= lastRowSize) break;
      if (HasANodeAt(CachedNodeList, row, col)) continue;
      // The column gives a rough X that serves only to find the centre while linking, since
      // Reposition replaces it. Y is kept and later shifted a little.
      auto node = std::make_shared<NodeData>(row, col, 5.0f * static_cast<float>(col) - 15.0f,
                                             4.0f - 2.2f * static_cast<float>(row), 0.0f, R, storyId);
      if (row == R - 1) node->NodeLockType = static_cast<int32_t>(StageLockType::Unlocked);
      CachedNodeList.push_back(node);
      GameSpecs::InsertIntoList(scratch, node);
    }
  }

  // The front node is the Boss, the only one in row 0. Grid nodes the walk does not reach end up
  // without links and are removed next.
  if (!CachedNodeList.empty()) CachedNodeList.front()->LinkToNext(CachedNodeList, links);
  RemoveSingles(CachedNodeList, R);
  RemoveOthers(CachedNodeList, links, R);
  RepositionAndPopulate(CachedNodeList, R, storyId);
  FindAndRemoveDuplicates(CachedNodeList, links);

  // Copied last, when places, kinds and removals are final. The links stored rows and columns when
  // they were made, and those do not change afterwards.
  NodeMapData map;
  map.RowCount = R;
  for (const auto& n : CachedNodeList) map.Nodes.push_back(n->GetSerializable());
  for (const auto& l : links) map.Links.push_back(l->GetSerializable());
  return map;
}

bool NodeMap::HasANodeAt(const NodeList& list, int32_t row, int32_t col) {
  return std::any_of(list.begin(), list.end(), [&](const auto& n) { return n->Row == row && n->Col == col; });
}

void NodeMap::RemoveSingles(NodeList& list, int32_t rowCount) {
  platform::Log::Debug("Removing Singles....");
  for (size_t i = list.size(); i-- > 0;) {
    const NodeData& n = *list[i];
    if (n.Row != 0 && n.Row != rowCount && n.LinksCount() == 0) {
      _dropped.push_back(list[i]);
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void NodeMap::RemoveOthers(NodeList& list, LinkList& links, int32_t rowCount) {
  for (size_t i = list.size(); i-- > 0;) {
    std::shared_ptr<NodeData> x = list[i];
    if (x->Row == 0 || x->Row == rowCount - 1 || x->Row == rowCount) continue;
    if (x->LinksCount() != 2) continue;
    platform::Log::Debug(x->ToString() + " nodeLinks: " + std::to_string(x->LinksCount()));
    int32_t b = 0, c = 0;
    for (const NodeData* neighbour : *x->Links) {
      if (neighbour->Row == x->Row - 1) c = neighbour->LinkCountToRow(x->Row);
      if (neighbour->Row == x->Row + 1) b = neighbour->LinkCountToRow(x->Row);
    }
    // One neighbour on each side is needed, or one count stays 0. With at least two links from
    // each neighbour into this row, both keep another way through once this node is gone.
    if (b >= 2 && c >= 2 && GameSpecs::IsSuccess(50)) {
      x->Value = 255;
      RemoveLinksOf(links, x.get());
      platform::Log::Debug("Removing node...." + x->ToString());
      // Taking the node out of its neighbours' lists at once lowers the counts that later
      // candidates are judged by, so the pass cannot strip a neighbour of its last way.
      for (const auto& n : list) n->BreakLinkWith(x.get());
      _dropped.push_back(x);
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void NodeMap::RepositionAndPopulate(NodeList& list, int32_t rowCount, int32_t storyId) {
  NodeList row;
  auto flush = [&]() {
    if (row.empty()) return;
    Reposition(row);
    PopulateRow(row, rowCount, storyId);
    row.clear();
  };
  // Relies on the list being grouped by row, as generated; removals keep that order. Reposition
  // must run before PopulateRow, which shuffles the row and empties it. The last row has no
  // follower to trigger its flush, hence the call after the loop.
  for (const auto& n : list) {
    if (!row.empty() && row.front()->Row != n->Row) flush();
    row.push_back(n);
  }
  flush();
}

void NodeMap::Reposition(NodeList& row) {
  if (row.empty()) return;
  const float scale = platform::Random::Range(0.75f, 1.0f);
  const float n = static_cast<float>(row.size());
  float step = 0, left = 0;
  // Spreads the row over a width of scale * n around a slightly shifted centre. Three nodes at
  // scale 1 and no shift get step 1.5 and left -1.5, so -1.5, 0 and 1.5. A lone node stays at 0,
  // which also avoids dividing by n - 1 = 0.
  if (row.size() > 1) {
    step = scale * n / (n - 1);
    left = platform::Random::Range(-0.5f, 0.5f) - scale * n / 2;
  }
  for (size_t i = 0; i < row.size(); ++i) {
    const float dy = platform::Random::Range(-0.3f, 0.3f);
    const float dx = platform::Random::Range(-0.25f, 0.25f);
    // A row has at most six nodes, so the step is at least 0.75 * 6 / 5 = 0.9. Two neighbours
    // close in by 0.5 at most and keep their order.
    row[i]->X = left + step * static_cast<float>(i) + dx;
    row[i]->Y = row[i]->Y + dy;
  }
}

void NodeMap::PopulateRow(NodeList& row, int32_t rowCount, int32_t storyId) {
  if (row.empty()) return;
  GameSpecs::ShuffleList(row);
  const int32_t r = row.front()->Row;
  if (r == 0) {
    ChangeNodeAndUpdateRow(NodeType::Boss, row, 100);
  } else if (r == rowCount) {
    ChangeNodeAndUpdateRow(NodeType::Start, row, 100);
  } else {
    const int32_t k = row.front()->NodeId;
    const FixedRows fixed = FixedRowsOf(storyId);
    // Each call uses up one node, so the order sets the priority: at id 8 of chapter 0 a row with
    // a single node becomes Fire, and Chest finds the row empty.
    if (Holds(fixed.fire, k)) ChangeNodeAndUpdateRow(NodeType::Fire, row, 100);
    if (Holds(fixed.shop, k)) ChangeNodeAndUpdateRow(NodeType::Shop, row, 100);
    if (Holds(fixed.chest, k)) ChangeNodeAndUpdateRow(NodeType::Chest, row, 100);
  }
  while (row.size() > 1) AddRandom(row);
  // The last node left is made a fight, so a row not used up by fixed kinds has at least one.
  if (!row.empty()) {
    row.front()->SetNodeType(NodeType::Varrin);
    row.clear();
  }
}

void NodeMap::ChangeNodeAndUpdateRow(NodeType type, NodeList& row, int32_t chance) {
  if (row.empty()) return;
  platform::Log::Debug("ChangeNode: " + EnumToString(type));
  if (!GameSpecs::IsSuccess(chance)) return;
  const int32_t j = platform::Random::Range(0, static_cast<int32_t>(row.size()));
  row[static_cast<size_t>(j)]->SetNodeType(type);
  row.erase(row.begin() + j);
}

void NodeMap::AddRandom(NodeList& row) {
  if (row.empty()) return;
  // Filled on first use and kept from map to map until the reset below empties it.
  if (Possibilities.empty()) {
    Possibilities = {{NodeType::ArmWrestling, 90}, {NodeType::TableGame, 150}, {NodeType::Quest, 150},
                     {NodeType::Piano, 45},        {NodeType::Hogwhirl, 95},   {NodeType::Dummy, 100},
                     {NodeType::Varrin, 550}};
  }
  NodeType type = GameSpecs::GetRandomValueFromTuple(Possibilities);
  if (type == NodeType::Null) {
    platform::Log::Debug("Null random value...");
    type = NodeType::Varrin;
  }
  const int32_t j = platform::Random::Range(0, static_cast<int32_t>(row.size()));
  row[static_cast<size_t>(j)]->SetNodeType(type);
  row.erase(row.begin() + j);
}

void NodeMap::FindAndRemoveDuplicates(NodeList& list, LinkList& links) {
  // Going from the back removes the later twin; the earlier one then finds no copy and stays.
  for (size_t i = list.size(); i-- > 0;) {
    std::shared_ptr<NodeData> x = list[i];
    const NodeType type = x->GetNodeType();
    if (type == NodeType::Boss || type == NodeType::Start) continue;
    if (!HasCopy(*x, list)) continue;
    RemoveLinksOf(links, x.get());
    x->Value = 255;
    // The neighbours keep listing it until the pass ends; it stays alive for them.
    _dropped.push_back(x);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

bool NodeMap::HasCopy(const NodeData& node, const NodeList& list) {
  for (const auto& d : list) {
    if (d.get() == &node) continue;
    if (d->NodeType != node.NodeType || d->Row != node.Row || d->LinksCount() != node.LinksCount()) continue;
    bool same = true;
    // The link counts are equal and neighbours are unique, so checking one direction is enough to
    // prove both sets the same.
    if (node.Links)
      for (const NodeData* neighbour : *node.Links)
        if (!d->ContainsLink(neighbour)) {
          same = false;
          break;
        }
    if (same && platform::Log::IsDebugBuild()) d->Value = 255;
    return same;
  }
  return false;
}

void NodeMap::SerializeLink() {
  TestData test;
  auto a = std::make_shared<NodeData>(0, 0, 0.0f, 0.0f, 0.0f, 1, 0);
  auto b = std::make_shared<NodeData>(1, 1, 1.0f, 1.0f, 0.0f, 1, 0);
  NodeMapLink link(a, b);
  (void)link.GetSerializable();
}

namespace {
// The generator's caches hold the last map's nodes; a fresh start builds its own.
const bool kReset = platform::ResetList::Add("node map caches", [] {
  // Registered while kReset is initialised; its value is not read here.
  NodeMap::CachedNodeList.clear();
  NodeMap::Possibilities.clear();
  NodeMap::ClearDropped();
});
}  // namespace
