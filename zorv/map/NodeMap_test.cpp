/*
 * Generates chapter maps from many seeds, checks the rules that hold whatever the draws, and pins
 * how the records behind a map are saved, loaded, linked and compared. ExpectShape does the main
 * work: it groups a map's nodes by row, walks them for kind, lock and loot, then checks the fixed
 * rows and the links. The random source is shared, so the tests that generate maps seed it right
 * before each call. The record tests build their nodes and links by hand and need no seed.
 */
#include "zorv/map/NodeMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include <map>
#include <set>

#include "platform/base/RecordSerializer.h"
#include "platform/base/Random.h"

namespace {

// rows is both the argument of GenerateNodes and the index of the Start's row, so a case of 14
// expects 15 rows, 0 to 14.
struct MapCase {
  int32_t rows;
  int32_t story;
};

// The pointers are borrowed from the map, which must outlive the result. Keys are sorted, and a
// row without nodes has no key, so the size and the two end keys together reveal a gap.
std::map<int32_t, std::vector<const NodeData*>> ByRow(const NodeMapData& map) {
  std::map<int32_t, std::vector<const NodeData*>> rows;
  for (const auto& n : map.Nodes) rows[n->Row].push_back(n.get());
  return rows;
}

int32_t CountType(const std::vector<const NodeData*>& row, NodeType type) {
  int32_t n = 0;
  for (const NodeData* node : row) n += node->GetNodeType() == type;
  return n;
}

// Only the first record counts, so this also pins gold to the front of the loot. The -1 keeps "no
// gold" apart from a gold record worth 0.
int32_t GoldOf(const NodeData& n) {
  if (!n.Loot || !n.Loot->Items || n.Loot->Items->empty()) return -1;
  const ZorvItemData& item = n.Loot->Items->front();
  return item.Name == ZorvItemName::Gold ? item.Value : -1;
}

// Units of an item in a node's loot: records of one unit each.
int32_t Units(const NodeData& n, ZorvItemName name) {
  int32_t units = 0;
  if (n.Loot && n.Loot->Items)
    for (const ZorvItemData& item : *n.Loot->Items)
      if (item.Name == name) {
        // The count below is of records, so a record of two units would pass for one; this check
        // rules that out.
        EXPECT_EQ(item.Qty, 1);
        ++units;
      }
  return units;
}

// The shape every generated map keeps, whatever the seed.
void ExpectShape(const NodeMapData& map, MapCase c, uint64_t seed) {
  // The trace names the loop's seed, not the number given to the random source. To replay a map,
  // use seed * 7919 + story: seed 2 in chapter 1 is 15839.
  SCOPED_TRACE("seed " + std::to_string(seed) + " rows " + std::to_string(c.rows) + " story " + std::to_string(c.story));
  const int32_t R = c.rows;
  EXPECT_EQ(map.RowCount, R);
  EXPECT_EQ(map.ArenaID, 0);
  EXPECT_EQ(map.PlayerRow, -1);
  auto rows = ByRow(map);
  // R + 1 distinct keys with 0 the lowest and R the highest leave no row out. It is fatal because
  // the lookups by row further down would quietly insert an empty row for a missing key.
  ASSERT_EQ(rows.size(), static_cast<size_t>(R + 1)) << "every row keeps at least one node";
  EXPECT_EQ(rows.begin()->first, 0);
  EXPECT_EQ(rows.rbegin()->first, R);

  int32_t bosses = 0, starts = 0;
  for (const auto& [row, nodes] : rows) {
    EXPECT_LE(nodes.size(), 6u);
    for (const NodeData* n : nodes) {
      // Ids count upwards from the player's end while rows count down to the Boss. With R = 14 the
      // Start in row 14 has id -1, the first open row 13 has id 0 and the Boss in row 0 has id 13.
      EXPECT_EQ(n->NodeId, R - 1 - n->Row);
      EXPECT_EQ(n->StoryId, c.story);
      const NodeType type = n->GetNodeType();
      bosses += type == NodeType::Boss;
      starts += type == NodeType::Start;
      if (row == 0) {
        EXPECT_EQ(type, NodeType::Boss);
      }
      if (row == R) {
        EXPECT_EQ(type, NodeType::Start);
      }
      if (type == NodeType::Boss || type == NodeType::Start || type == NodeType::Fire || type == NodeType::Shop) {
        EXPECT_FALSE(n->IsHidden) << EnumToString(type) << " is never hidden";
      }
      // Lock states: the Start is done, the row above it is open, the rest waits.
      const StageLockType expectedLock = row == R       ? StageLockType::Completed
                                         : row == R - 1 ? StageLockType::Unlocked
                                                        : StageLockType::Locked;
      EXPECT_EQ(n->GetLockType(), expectedLock);
      // Loot: gold on fights only, a fixed amount and supplies on the Boss.
      const int32_t gold = GoldOf(*n);
      switch (type) {
        case NodeType::Boss:
          EXPECT_EQ(gold, 2000);
          // And potions and rations for the next chapter, one record a unit (the inventory takes
          // one unit from each).
          EXPECT_EQ(Units(*n, ZorvItemName::Potion_Red), 10);
          EXPECT_EQ(Units(*n, ZorvItemName::Ration), 4);
          // One gold record, ten potions and four rations make 15, so no other item can slip in.
          EXPECT_EQ(n->Loot->Items->size(), 15u);
          break;
        case NodeType::Varrin:
        case NodeType::Varrin_Elite: {
          // 60 to 120 in steps of 20, half as much again each later chapter, twice that on an elite.
          std::vector<int32_t> allowed;
          // In chapter 1 a base of 60 gives 60 + 60 / 2 = 90, and 180 on an elite. In chapter 7 it
          // gives 60 + 420 / 2 = 270. The bases are even, so the integer division loses nothing.
          for (int32_t base : {60, 80, 100, 120})
            allowed.push_back((base + base * c.story / 2) * (type == NodeType::Varrin_Elite ? 2 : 1));
          // The four amounts always differ, so a count of one simply means "in the list"; the -1
          // of a node without gold fails here too.
          EXPECT_TRUE(std::ranges::count(allowed, gold) == 1) << gold;
          // Past the first chapter, red potions too: one a chapter.
          EXPECT_EQ(Units(*n, ZorvItemName::Potion_Red), c.story);
          EXPECT_EQ(n->Loot->Items->size(), 1u + static_cast<size_t>(c.story));
          if (type == NodeType::Varrin_Elite) {
            // The limit applies to chapter 0 alone: id 5 is still level 4 there and id 6 is the
            // first of level 5.
            EXPECT_NE(c.story == 0 && n->NodeId < 6, true) << "no elites below level 5";
          }
          break;
        }
        // These kinds must have no loot record at all; an empty one would fail as well.
        case NodeType::TableGame:
        case NodeType::ArmWrestling:
        case NodeType::Hogwhirl:
        case NodeType::Dummy:
        case NodeType::Piano:
        case NodeType::Quest:
        case NodeType::Chest:
        case NodeType::Fire:
        case NodeType::Shop:
        case NodeType::Start:
          EXPECT_EQ(n->Loot, nullptr) << EnumToString(type);
          break;
        // Kinds such as Spell, NewVarrin or Unknown end up here, so a kind newly added to the
        // generator needs its own case above.
        default:
          ADD_FAILURE() << "unexpected node type " << n->NodeType;
      }
    }
  }
  EXPECT_EQ(bosses, 1);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(rows[0].size(), 1u);
  EXPECT_EQ(rows[R].size(), 1u);
  EXPECT_GE(rows[R - 1].size(), 1u);
  EXPECT_LE(rows[R - 1].size(), 2u);

  // Fixed rows by node id.
  auto rowOfId = [&](int32_t id) { return rows[R - 1 - id]; };
  // rowOfId undoes the id formula: with R = 14, id 3 is row 10. A chapter past 2 takes neither
  // branch, so nothing is asked of its rows here.
  if (c.story == 0) {
    EXPECT_EQ(CountType(rowOfId(3), NodeType::Fire), 1);
    EXPECT_EQ(CountType(rowOfId(8), NodeType::Fire), 1);
    // The Fire comes first: a row of a single node holds only that, and a wider one has exactly
    // one Chest beside it.
    EXPECT_EQ(CountType(rowOfId(8), NodeType::Chest), rowOfId(8).size() >= 2 ? 1 : 0);
    EXPECT_EQ(CountType(rowOfId(2), NodeType::Shop), 1);
    EXPECT_EQ(CountType(rowOfId(7), NodeType::Shop), 1);
  } else if (c.story == 1 || c.story == 2) {
    EXPECT_EQ(CountType(rowOfId(5), NodeType::Fire), 1);
    EXPECT_EQ(CountType(rowOfId(5), NodeType::Shop), rowOfId(5).size() >= 2 ? 1 : 0);
    EXPECT_EQ(CountType(rowOfId(10), NodeType::Fire), 1);
    EXPECT_EQ(CountType(rowOfId(12), NodeType::Shop), 1);
    EXPECT_EQ(CountType(rowOfId(8), NodeType::Chest), 1);
  }

  // Links join existing nodes of neighbouring rows, the end nearer the Boss first; the Boss has one.
  std::set<std::pair<int32_t, int32_t>> cells;
  // Filling the set doubles as the check for two nodes in one cell; the link ends are looked up in
  // it afterwards.
  for (const auto& n : map.Nodes) EXPECT_TRUE(cells.insert({n->Row, n->Col}).second) << "one node per cell";
  bool bossLinked = false;
  for (const auto& l : map.Links) {
    // The four numbers are row and column of end A, then row and column of end B, such as 4, 1, 5,
    // 2. The check is fatal because they are indexed right after it.
    ASSERT_EQ(l->Nodes.size(), 4u);
    EXPECT_EQ(l->Nodes[2], l->Nodes[0] + 1);
    EXPECT_EQ(l->Row, l->Nodes[0]);
    EXPECT_EQ(l->LockType, 0);
    EXPECT_FALSE(l->HasQuest);
    EXPECT_TRUE(cells.count({l->Nodes[0], l->Nodes[1]})) << "link end A exists";
    EXPECT_TRUE(cells.count({l->Nodes[2], l->Nodes[3]})) << "link end B exists";
    bossLinked |= l->Nodes[0] == 0;
  }
  EXPECT_TRUE(bossLinked);
}

TEST(NodeMapGeneration, ShapeRulesHoldForManySeeds) {
  // Chapters 0 to 2 cover the fixed rows, chapter 0 runs at two heights, and chapter 7 stands for
  // the chapters without fixed rows.
  const MapCase cases[] = {{14, 0}, {14, 1}, {15, 2}, {15, 0}, {10, 7}};
  for (uint64_t seed = 1; seed <= 150; ++seed) {
    for (MapCase c : cases) {
      platform::Random::Seed(seed * 7919 + static_cast<uint64_t>(c.story));
      ExpectShape(NodeMap::GenerateNodes(c.rows, c.story), c, seed);
      // A fatal check only leaves ExpectShape, so the loop has to stop itself. Otherwise one
      // broken rule could be reported for up to 750 maps.
      if (HasFatalFailure() || HasFailure()) return;
    }
  }
}

TEST(NodeMapGeneration, SameSeedGivesSameMap) {
  platform::Random::Seed(424242);
  // Comparing the saved text covers all saved fields at once, the order of nodes and links
  // included.
  auto first = RecordSerializer::Serialize(NodeMap::GenerateNodes(14, 1));
  platform::Random::Seed(424242);
  auto second = RecordSerializer::Serialize(NodeMap::GenerateNodes(14, 1));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(*first, *second);
  platform::Random::Seed(424243);
  auto other = RecordSerializer::Serialize(NodeMap::GenerateNodes(14, 1));
  // The next seed must change the map; without this, a generator that ignored its seed would pass.
  EXPECT_NE(*first, *other);
}

// With no fixed rows in chapter 9, one of these four kinds could only have come from the random
// draw of types.
TEST(NodeMapGeneration, StoryWithoutFixedRowsHasNoElitesOrFixedKinds) {
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    platform::Random::Seed(seed);
    NodeMapData map = NodeMap::GenerateNodes(14, 9);
    for (const auto& n : map.Nodes) {
      const NodeType t = n->GetNodeType();
      EXPECT_NE(t, NodeType::Varrin_Elite);
      EXPECT_NE(t, NodeType::Fire);
      EXPECT_NE(t, NodeType::Shop);
      EXPECT_NE(t, NodeType::Chest);
    }
  }
}

// Kind and lock are integer fields and are saved as numbers, while Status, NodeCutscene and the
// opponent's Type are saved by name. Renumbering the former or renaming the latter would therefore
// change what saved maps mean.
TEST(NodeMapRecords, SavedFormUsesNumbersForKindAndLockAndNamesForStates) {
  NodeData node;
  node.NodeType = static_cast<int32_t>(NodeType::Varrin_Elite);
  node.NodeLockType = static_cast<int32_t>(StageLockType::Unlocked);
  node.Status = NodeState::Finishing;
  node.NodeCutscene = CutsceneType::Boss_1;
  node.BoxerData = std::make_shared<BoxerData>();
  node.BoxerData->Type = BoxerUnitType::Zorv_1;
  // Set to a value other than zero, so that its absence from the text cannot be put down to an
  // empty field.
  node.pathCount = 3;
  auto text = RecordSerializer::Serialize(node);
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("\"NodeType\":15"), std::string::npos) << *text;
  EXPECT_NE(text->find("\"NodeLockType\":1"), std::string::npos);
  EXPECT_NE(text->find("\"Status\":\"Finishing\""), std::string::npos);
  EXPECT_NE(text->find("\"NodeCutscene\":\"Boss_1\""), std::string::npos);
  EXPECT_NE(text->find("\"Type\":\"Zorv_1\""), std::string::npos);
  EXPECT_EQ(text->find("pathCount"), std::string::npos);
  EXPECT_EQ(text->find("Links"), std::string::npos);
  auto back = RecordSerializer::Deserialize<NodeData>(*text);
  ASSERT_TRUE(back);
  EXPECT_EQ(*RecordSerializer::Serialize(*back), *text);
}

TEST(NodeMapRecords, SavedCopyResetsPlayStateAndSharesLootAndOpponent) {
  NodeData saved;
  saved.Status = NodeState::Completed;
  saved.IsActive = false;
  saved.EndGameLevel = 4;
  saved.NodeCutscene = CutsceneType::Intro;
  saved.Row = 3;
  saved.Col = 2;
  saved.Loot = std::make_shared<ZorvLoot>();
  saved.BoxerData = std::make_shared<BoxerData>();
  NodeData copy = NodeData::FromSaved(saved);
  EXPECT_EQ(copy.Status, NodeState::Null);
  EXPECT_TRUE(copy.IsActive);
  EXPECT_EQ(copy.EndGameLevel, -1);
  EXPECT_EQ(copy.NodeCutscene, CutsceneType::Null);
  EXPECT_EQ(copy.Row, 3);
  EXPECT_EQ(copy.Col, 2);
  // Shared pointers compare by address: the copy holds the same loot and opponent objects, so a
  // change made through one is seen through the other.
  EXPECT_EQ(copy.Loot, saved.Loot);
  EXPECT_EQ(copy.BoxerData, saved.BoxerData);
  EXPECT_FALSE(copy.Links.has_value());
}

// Two Completed ends give Completed, and Completed with Unlocked gives Unlocked in either order.
// Two Unlocked ends give Locked, since neither has been completed. The saved lock is Completed in
// every case, so the other results can only come from the ends.
TEST(NodeMapRecords, LoadedLinkTakesItsLockFromItsEnds) {
  struct Case {
    StageLockType a, b, expected;
  } cases[] = {
      {StageLockType::Completed, StageLockType::Completed, StageLockType::Completed},
      {StageLockType::Completed, StageLockType::Unlocked, StageLockType::Unlocked},
      {StageLockType::Unlocked, StageLockType::Completed, StageLockType::Unlocked},
      {StageLockType::Unreachable, StageLockType::Completed, StageLockType::Unreachable},
      {StageLockType::Completed, StageLockType::Unreachable, StageLockType::Unreachable},
      {StageLockType::Unlocked, StageLockType::Unlocked, StageLockType::Locked},
      {StageLockType::Locked, StageLockType::Completed, StageLockType::Locked},
  };
  for (const Case& c : cases) {
    auto a = std::make_shared<NodeData>(4, 1, 0.f, 0.f, 0.f, 14, 0);
    auto b = std::make_shared<NodeData>(5, 2, 0.f, 0.f, 0.f, 14, 0);
    a->NodeLockType = static_cast<int32_t>(c.a);
    b->NodeLockType = static_cast<int32_t>(c.b);
    NodeLink_Serializable saved{{4, 1, 5, 2}, static_cast<int32_t>(StageLockType::Completed), 4, false};
    // The nodes are passed in reverse, so the link must find its ends by row and column and not by
    // their place in the list.
    NodeMap::NodeLink link(&saved, {b, a});
    EXPECT_EQ(link.NodeA, a);
    EXPECT_EQ(link.NodeB, b);
    EXPECT_EQ(link.LockType, static_cast<int32_t>(c.expected));
    EXPECT_EQ(link.GetLink(a.get()), b);
    EXPECT_EQ(link.GetLink(b.get()), a);
  }
}

TEST(NodeMapGeneration, CopyMeansSameKindRowAndNeighbours) {
  auto parent = std::make_shared<NodeData>(1, 2, 0.f, 0.f, 0.f, 5, 0);
  auto other = std::make_shared<NodeData>(1, 3, 0.f, 0.f, 0.f, 5, 0);
  auto x = std::make_shared<NodeData>(2, 2, 0.f, 0.f, 0.f, 5, 0);
  auto d = std::make_shared<NodeData>(2, 3, 0.f, 0.f, 0.f, 5, 0);
  std::vector<std::shared_ptr<NodeMap::NodeLink>> links;
  parent->LinkTo(*x, links);
  parent->LinkTo(*d, links);
  // A second link between the same two nodes is refused and adds nothing, so the list stays at
  // two.
  EXPECT_FALSE(parent->LinkTo(*x, links)) << "already linked";
  EXPECT_EQ(links.size(), 2u);
  x->NodeType = d->NodeType = static_cast<int32_t>(NodeType::Piano);
  std::vector<std::shared_ptr<NodeData>> list{parent, other, x, d};
  // The list holds x itself, which must not count as its own copy; the two negative checks below
  // would fail if it did.
  EXPECT_TRUE(NodeMap::HasCopy(*x, list));
  d->NodeType = static_cast<int32_t>(NodeType::Quest);
  EXPECT_FALSE(NodeMap::HasCopy(*x, list)) << "another kind";
  d->NodeType = x->NodeType;
  // From here d has the same kind and row as x but hangs from other instead of parent, so only the
  // neighbours tell them apart.
  d->BreakLinkWith(parent.get());
  other->LinkTo(*d, links);
  EXPECT_FALSE(NodeMap::HasCopy(*x, list)) << "other neighbours";
}

TEST(NodeMapRecords, OpponentEffectRenewsInsteadOfGrowing) {
  BoxerData boxer;
  EXPECT_EQ(boxer.GoldBonusMax, -1);
  ZorvEffectInformation burn{MiniGameEffectType::Buff_Burn, ZorvDamageType::Magic, 3.f, 0.f};
  boxer.AddEffect(burn);
  burn.timer = 7.f;
  ZorvEffectInformation& again = boxer.AddEffect(burn);
  ASSERT_EQ(boxer.Buffs->size(), 1u);
  EXPECT_EQ(again.timer, 7.f);
  // Equal addresses show that the caller gets the stored effect and can change it in place.
  EXPECT_EQ(&again, &boxer.Buffs->front());
}

TEST(NodeMapRecords, OpponentLevelFollowsChapterAndNodeId) {
  NodeData n;
  EXPECT_EQ(GetOpponentLevel(nullptr), 1);
  n.StoryId = 0;
  n.NodeId = 0;
  EXPECT_EQ(GetOpponentLevel(&n), 1);
  n.NodeId = 13;
  EXPECT_EQ(GetOpponentLevel(&n), 10);
  n.NodeId = 5;
  EXPECT_EQ(GetOpponentLevel(&n), 4);
  n.NodeId = 6;
  EXPECT_EQ(GetOpponentLevel(&n), 5);
  n.StoryId = 2;
  n.NodeId = 14;
  EXPECT_EQ(GetOpponentLevel(&n), 30);
  n.EndGameLevel = 2;
  EXPECT_EQ(GetOpponentLevel(&n), 32);
  // Saved numbers at their extremes stop at the limits.
  n.EndGameLevel = std::numeric_limits<int32_t>::max();
  // Adding the largest number to level 30 would overflow, so the result has to stop at the limit
  // instead of wrapping to a negative level.
  EXPECT_EQ(GetOpponentLevel(&n), std::numeric_limits<int32_t>::max());
  n.EndGameLevel = -1;
  n.NodeId = std::numeric_limits<int32_t>::max();
  // Only a lower bound is asked here; a wrapped, negative level would fail it.
  EXPECT_GT(GetOpponentLevel(&n), 30);
}

}  // namespace
