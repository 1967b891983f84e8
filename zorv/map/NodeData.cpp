/*
 * Builds the nodes of a chapter map: their place, kind, loot, links and opponent level. LinkToNext
 * walks from the Boss row towards the Start row, calling itself on each child it picks, and LinkTo
 * records a link on both nodes and in the shared link list. SetNodeType later fixes the kind and
 * draws the loot with it. Links holds raw pointers, so the generator must keep its nodes alive
 * while those lists are read; FromSaved leaves them behind.
 */
#include "zorv/map/NodeData.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "foundation/records/GameMath.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "zorv/map/NodeMap.h"
#include "platform/base/Saturate.h"

namespace {

// A handle on a node for a link: its owner when it has one, else a non-owning handle.
std::shared_ptr<NodeData> Handle(NodeData& node) {
  // Without an owner the result is a pointer with no count: it does not keep the node alive, so a
  // link made from it must not outlive the node.
  if (auto owned = node.weak_from_this().lock()) return owned;
  return std::shared_ptr<NodeData>(std::shared_ptr<void>(), &node);
}

// Nodes of a row, in list order.
std::vector<NodeData*> NodesOfRow(const std::vector<std::shared_ptr<NodeData>>& list, int32_t row) {
  std::vector<NodeData*> nodes;
  for (const auto& n : list)
    if (n->Row == row) nodes.push_back(n.get());
  return nodes;
}

// Nearest the centre line first, then fewest links, then list order.
void SortByCentre(std::vector<NodeData*>& nodes) {
  // On the generator's grid X is 5 * column - 15, so column 3 comes first, and columns 2 and 4 tie
  // at a distance of 5 and are split by their link counts.
  std::stable_sort(nodes.begin(), nodes.end(), [](const NodeData* a, const NodeData* b) {
    const float da = std::fabs(a->X), db = std::fabs(b->X);
    if (da != db) return da < db;
    return a->LinksCount() < b->LinksCount();
  });
}

}  // namespace

// With 15 rows, row 0 gets id 14 and row 15 gets -1, so ids rise from the Start towards the Boss.
NodeData::NodeData(int32_t row, int32_t col, float x, float y, float /*z*/, int32_t rowCount, int32_t storyId)
    : X(x), Y(y), StoryId(storyId), NodeId(rowCount - 1 - row), Row(row), Col(col), Links(std::vector<NodeData*>{}) {}

NodeData NodeData::FromSaved(const NodeData& saved) {
  NodeData n;
  n.X = saved.X;
  n.Y = saved.Y;
  n.IsHidden = saved.IsHidden;
  n.Value = saved.Value;
  n.StoryId = saved.StoryId;
  n.NodeId = saved.NodeId;
  n.Row = saved.Row;
  n.Col = saved.Col;
  n.NodeType = saved.NodeType;
  n.NodeLockType = saved.NodeLockType;
  n.BoxerData = saved.BoxerData;
  n.Loot = saved.Loot;
  n.CherryCost = saved.CherryCost;
  return n;
}

std::shared_ptr<NodeData> NodeData::GetSerializable() const { return std::make_shared<NodeData>(FromSaved(*this)); }

void NodeData::GetPosition(float& x, float& y, float& z) const {
  x = X;
  y = Y;
  z = 0;
}

void NodeData::SetPosition(float x, float y, float /*z*/) {
  X = x;
  Y = y;
}

void NodeData::UpdatePosition(float x, float y, float z) { SetPosition(x, y, z); }

std::vector<NodeData*>& NodeData::GetLinks() {
  if (!Links) Links.emplace();
  return *Links;
}

int32_t NodeData::LinksCount() const { return Links ? static_cast<int32_t>(Links->size()) : 0; }

int32_t NodeData::LinkCountToRow(int32_t row) const {
  if (!Links) return 0;
  return static_cast<int32_t>(std::count_if(Links->begin(), Links->end(), [row](const NodeData* n) { return n->Row == row; }));
}

bool NodeData::ContainsLink(const NodeData* node) const {
  return Links && std::find(Links->begin(), Links->end(), node) != Links->end();
}

void NodeData::BreakLinkWith(const NodeData* node) {
  if (!Links || !node) return;
  // Runs from the back so that an erase does not shift entries still to be tested. Only this side
  // of the link goes; the other node keeps its entry.
  for (size_t i = Links->size(); i-- > 0;)
    if ((*Links)[i] == node) Links->erase(Links->begin() + static_cast<std::ptrdiff_t>(i));
}

bool NodeData::Compare(const NodeData& other) const {
  return StoryId == other.StoryId && Col == other.Col && Row == other.Row;
}

// A Varrin node that SetNodeType raises to Varrin_Elite falls to the default and has no cherry.
// The leading :: is needed because the member NodeType hides the enum's name.
bool NodeData::HasCherry() const {
  switch (GetNodeType()) {
    case ::NodeType::TableGame:
    case ::NodeType::Varrin:
    case ::NodeType::Chest:
    case ::NodeType::ArmWrestling:
    case ::NodeType::Hogwhirl:
    case ::NodeType::Dummy:
    case ::NodeType::Piano:
      return true;
    default:
      return false;
  }
}

float NodeData::DistanceToCenter(const NodeData* other) const {
  if (!other) return std::numeric_limits<float>::max();
  return std::fabs(X);
}

std::string NodeData::ToString() const {
  return fmt::format(" - Node {}: [{}, {}]LockType: {} Boxer: {} NodeType: {}", NodeId, Row, Col,
                     EnumToString(GetLockType()), BoxerData ? BoxerData->ToString() : std::string(),
                     EnumToString(GetNodeType()));
}

void NodeData::SetNodeType(::NodeType type) {
  NodeType = static_cast<int32_t>(type);
  bool hide = true;
  switch (type) {
    case ::NodeType::Varrin:
      // The level test draws only where elites are possible.
      if (GetOpponentLevel(this) >= 5 && GameSpecs::IsSuccess(25)) {
        NodeType = static_cast<int32_t>(::NodeType::Varrin_Elite);
        AddLoot(true);
      } else {
        AddLoot(false);
      }
      break;
    case ::NodeType::Varrin_Elite:
      AddLoot(true);
      break;
    case ::NodeType::Boss:
      AddBossLoot();
      hide = false;
      break;
    case ::NodeType::Fire:
    case ::NodeType::Shop:
      hide = false;
      break;
    case ::NodeType::Start:
      NodeLockType = static_cast<int32_t>(StageLockType::Completed);
      hide = false;
      break;
    default:
      break;
  }
  if (hide) IsHidden = GameSpecs::IsSuccess(25);
}

namespace {
std::shared_ptr<ZorvLoot> GoldLoot(int32_t amount) {
  auto loot = std::make_shared<ZorvLoot>();
  ZorvItemData gold;
  gold.Name = ZorvItemName::Gold;
  gold.Value = amount;
  loot->Items = std::vector<ZorvItemData>{gold};
  return loot;
}
// One record a unit: the inventory takes one unit from each record, whatever its quantity.
void AddUnits(ZorvLoot& loot, ZorvItemName name, int32_t units) {
  // Items must already hold a list, which GoldLoot sets up, so the gold has to come first.
  ZorvItemData item;
  item.Name = name;
  item.Level = 1;
  item.Qty = 1;
  for (int32_t i = 0; i < units; ++i) loot.Items->push_back(item);
}
}  // namespace

void NodeData::AddLoot(bool elite) {
  static constexpr int32_t weights[] = {200, 60, 30, 6};
  const int32_t index = GameMath::GetRandomValueBasedOnWeight(weights);
  // Index 1 in chapter 2 gives 80, then 80 + 80 * 2 / 2 = 160, and 320 for an elite.
  int32_t amount = 60 + 20 * index;
  // Later chapters sell dearer gear: their fights pay in step.
  if (StoryId > 0) amount += amount * StoryId / 2;
  if (elite) amount *= 2;
  Loot = GoldLoot(amount);
  // Past the first chapter a won fight also leaves red potions, one a chapter: a path there may
  // pass no shop.
  if (StoryId > 0) AddUnits(*Loot, ZorvItemName::Potion_Red, StoryId);
}

// A chapter's boss also hands over potions and rations: the next chapter's first fights may come
// before any shop on the path.
void NodeData::AddBossLoot() {
  Loot = GoldLoot(2000);
  AddUnits(*Loot, ZorvItemName::Potion_Red, 10);
  AddUnits(*Loot, ZorvItemName::Ration, 4);
}

void NodeData::LinkToNext(std::vector<std::shared_ptr<NodeData>>& list, std::vector<std::shared_ptr<NodeMapLink>>& links) {
  const int32_t nextRow = Row + 1;
  std::vector<NodeData*> candidates;
  // Id 0 is the row next to the Start, whose single node sits in column 0, out of reach of the
  // one-column rule below for most of that row.
  if (NodeId == 0 || list.size() <= 2) {
    candidates = NodesOfRow(list, nextRow);
    SortByCentre(candidates);
  } else {
    for (NodeData* n : NodesOfRow(list, nextRow))
      if (n->Col >= Col - 1 && n->Col <= Col + 1) candidates.push_back(n);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const NodeData* a, const NodeData* b) { return a->LinksCount() < b->LinksCount(); });
  }

  // The loop gives one try per starting candidate. A try erases at most one, so index i stays
  // valid: of three candidates, one erased at i = 2 leaves two for i = 1.
  for (int32_t i = static_cast<int32_t>(candidates.size()) - 1; i >= 0; --i) {
    int32_t chance = 5;
    if (pathCount == 0)
      chance = 100;
    else if (pathCount == 1)
      chance = candidates[static_cast<size_t>(i)]->Row < 6 ? 25 : 45;
    if (!GameSpecs::IsSuccess(chance)) continue;

    std::vector<NodeMapLink*> rowLinks;
    for (const auto& l : links)
      if (l->Row == Row) rowLinks.push_back(l.get());
    const int32_t j = platform::Random::Range(0, static_cast<int32_t>(candidates.size()));
    NodeData* child = candidates[static_cast<size_t>(j)];
    // A child that already has two links is taken only as a first path. The try is spent, but the
    // child stays in the list for a later one.
    if (child->LinksCount() > 1 && pathCount > 0) continue;
    candidates.erase(candidates.begin() + j);

    bool crosses = false;
    for (const NodeMapLink* l : rowLinks) {
      const NodeData& a = *l->NodeA;
      const NodeData& b = *l->NodeB;
      // Two links do not cross when both ends lie on the same side or share a column. Against a
      // link from column 2 to 3, one from 3 to 3 passes, while one from 3 to 2 crosses.
      const bool parallel = (child->Col >= b.Col && Col >= a.Col) || (child->Col <= b.Col && Col <= a.Col);
      if (!parallel) {
        crosses = true;
        break;
      }
    }
    if (crosses) continue;

    // The child's own paths are laid before it is linked here, so its link count does not yet
    // include this node. The recursion ends at the Start row, which has no next row.
    child->LinkToNext(list, links);
    LinkTo(*child, links);
    ++pathCount;
  }

  // When no try succeeded, the node still gets a way on: the next row's node nearest the centre,
  // whatever its column and without the crossing test.
  if (pathCount == 0) {
    std::vector<NodeData*> next = NodesOfRow(list, nextRow);
    SortByCentre(next);
    if (!next.empty()) LinkTo(*next.front(), links);
  }
}

bool NodeData::LinkTo(NodeData& other, std::vector<std::shared_ptr<NodeMapLink>>& links) {
  // Refusing a second link keeps neighbours unique in Links, which the link counts and
  // NodeMap::HasCopy build on.
  if (ContainsLink(&other) || other.ContainsLink(this)) return false;
  other.GetLinks().push_back(this);
  GetLinks().push_back(&other);
  links.push_back(std::make_shared<NodeMapLink>(Handle(*this), Handle(other)));
  return true;
}

int32_t GetOpponentLevel(const NodeData* node) {
  if (!node) return 1;
  if (node->EndGameLevel >= 1) return platform::SaturatingAdd(node->EndGameLevel, 30);
  const int32_t s = node->StoryId;
  // Only the three chapters have levels (so no elites elsewhere).
  if (s < 0 || s > 2) return 0;
  const float low = static_cast<float>(10 * s + 1);
  const float high = static_cast<float>(10 * s + 10);
  // The node id at which a chapter reaches its top level: id 13 gives 10 in chapter 0, and id 14
  // gives 30 in chapter 2.
  const float c = s == 2 ? 14.0f : 13.0f;
  // Halves to even, as every opponent figure.
  return platform::SaturateCast<int32_t>(std::nearbyint(static_cast<float>(node->NodeId) / c * (high - low) + low));
}
