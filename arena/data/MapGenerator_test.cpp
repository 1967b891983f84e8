// The tile world generator: the shape of what it builds over many seeds, the water odds, chest
// placement, cell lookups at the grid's edges, the drawing order and the line of sight.
#include "arena/data/MapGenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace {

using TileNode = MapGenerator::TileNode;

struct Chest : TileItem {
  bool available = true;
  bool placed = false;
  platform::Vector2 at;
  bool IsAvailable() const override { return available; }
  std::string ToString() const override { return "chest"; }
};

// Hands out `count` chests, one at a time, each until it is placed.
struct Pool : ChestSource {
  std::vector<Chest> chests;
  // The vector gets its full size here and does not grow later, so the pointers GetChest hands
  // out, which tiles then keep in Items, stay valid for the pool's life.
  explicit Pool(size_t count) : chests(count) {}
  // Asking does not use a chest up: until PlaceChest marks it, the same one comes back, so a
  // failed placement loses nothing. Null means that all are placed, which for a pool of size 0 is
  // true from the first call.
  TileItem* GetChest() override {
    for (Chest& c : chests)
      if (!c.placed) return &c;
    return nullptr;
  }
  void PlaceChest(TileItem& chest, platform::Vector2 centre) override {
    // The downcast holds because the chests passed back here are the ones GetChest gave out.
    auto& c = static_cast<Chest&>(chest);
    c.placed = true;
    c.at = centre;
  }
};

// Checks rules that must hold for whatever the random draws produce, so it repeats them over many
// worlds instead of comparing with one stored map. The seed has to be set before the generator is
// built, since the constructor generates at once.
TEST(MapGeneratorTest, HundredSeedsKeepTheWorldsShape) {
  for (uint64_t seed = 1; seed <= 100; ++seed) {
    SCOPED_TRACE(seed);
    platform::Random::Seed(seed);
    Pool pool(12);
    MapGenerator gen(&pool);
    MapGenerator::World& w = MapGenerator::RoomTiles();
    ASSERT_EQ(w.xMin, -8);
    ASSERT_EQ(w.yMin, -8);
    // The upper bounds are exclusive: rooms at 0 and 40 with 8 tiles of padding give -8 to 48,
    // which is 56 columns, and the last cell is 47.
    ASSERT_EQ(w.xMax, 48);
    ASSERT_EQ(w.yMax, 48);
    ASSERT_EQ(w.width, 56);
    ASSERT_EQ(w.height, 56);
    ASSERT_EQ(gen.NodeList.size(), 56u * 56u);
    EXPECT_EQ(gen.NodeList.front()->Position, (CellPoint{-8, -8}));
    EXPECT_EQ(gen.NodeList[1]->Position, (CellPoint{-7, -8}));  // row by row
    EXPECT_EQ(gen.NodeList.back()->Position, (CellPoint{47, 47}));
    int ground = 0;
    for (const TileNode* t : gen.NodeList) {
      const int x = t->Position.x, y = t->Position.y;
      // Cells 0 to 40 are the inside, 41 per axis. The padding is therefore 8 wide on the low side
      // (-8 to -1) and 7 on the high side (41 to 47): 8 + 41 + 7 = 56.
      ASSERT_EQ(t->IsPadding, x < 0 || y < 0 || x > 40 || y > 40) << x << "," << y;
      // The lookup takes grid indices, column first, and not world cells: cell (-8, -8) is column
      // 0, row 0.
      ASSERT_EQ(MapGenerator::FindTileByPosition(t->ColId, t->RowId), t);
      ASSERT_EQ(t->Center.x, x + 0.5f);
      // Ground reaches at most one ring into the padding.
      if (t->IsGround()) {
        ++ground;
        ASSERT_TRUE(x >= -1 && x <= 41 && y >= -1 && y <= 41) << x << "," << y;
        ASSERT_EQ(t->tileMapLayer, TileMapLayer::Ground);
      } else {
        ASSERT_EQ(t->tileType, TileType::Obstacle);
        ASSERT_TRUE(t->tileMapLayer == TileMapLayer::Wall || t->tileMapLayer == TileMapLayer::Water);
      }
      ASSERT_EQ(t->GetTileVisibility(), TileVisibility::Hidden);
    }
    // A nearly solid world would satisfy the checks above almost trivially, so a minimum share of
    // the 3136 tiles must be ground.
    EXPECT_GT(ground, 200);
    // Corners: three neighbours, always in the same places of the eight.
    const TileNode* corner = MapGenerator::FindTileByPosition(0, 0);
    // Row 0 is the bottom row, so this is the bottom-left corner, and the neighbours it has are
    // up, up-right and right, slots 0 to 2.
    EXPECT_NE(corner->Neighbors[0], nullptr);
    EXPECT_NE(corner->Neighbors[1], nullptr);
    EXPECT_NE(corner->Neighbors[2], nullptr);
    for (int i = 3; i < 8; ++i) EXPECT_EQ(corner->Neighbors[i], nullptr) << i;
    const TileNode* top = MapGenerator::FindTileByPosition(55, 55);
    // Index 55 is the last column and row. From the top-right corner only down, down-left and left
    // remain, slots 4 to 6.
    for (int i : {0, 1, 2, 3, 7}) EXPECT_EQ(top->Neighbors[i], nullptr) << i;
    for (int i : {4, 5, 6}) EXPECT_NE(top->Neighbors[i], nullptr) << i;
    // Chests: on ground beside an obstacle, away from the edges, at the tile's centre.
    EXPECT_GT(gen.ChestsPlaced(), 0);
    // Counted from the tiles themselves, so that the generator's own counter can be compared with
    // what really stands on the map.
    int placed = 0;
    for (const TileNode* t : gen.NodeList) {
      ASSERT_LE(t->Items.size(), 1u) << "one thing to a tile, at " << t->Position.x << "," << t->Position.y;
      for (TileItem* item : t->Items) {
        ++placed;
        const auto* c = static_cast<Chest*>(item);
        EXPECT_TRUE(t->IsGround());
        // Ten tiles are kept free at each edge, two more than the low padding: columns 10 to 45
        // are cells 2 to 37.
        EXPECT_TRUE(t->ColId >= 10 && t->ColId < 46 && t->RowId >= 10 && t->RowId < 46);
        EXPECT_EQ(c->at, t->Center);
        bool obstacle = false;
        // Slots outside the grid are null, hence the test before the type is read. Diagonals
        // count, and so does water, whose type is Obstacle too.
        for (const TileNode* n : t->Neighbors) obstacle |= n && n->tileType == TileType::Obstacle;
        EXPECT_TRUE(obstacle);
      }
    }
    EXPECT_EQ(placed, gen.ChestsPlaced());
    // Sorting runs 10000 at the top edge to 20000 at the bottom.
    EXPECT_EQ(MapGenerator::GetSortingOrder(0, 48), 10000);
    EXPECT_EQ(MapGenerator::GetSortingOrder(3, -8), 20000);
    EXPECT_LT(MapGenerator::GetSortingOrder(0, 20), MapGenerator::GetSortingOrder(0, 10));
    // Sight from a ground tile: each tile once, within the radius, walls only above the viewer.
    const TileNode* eye = gen.LargestGroundArea().front();
    std::vector<TileNode*> seen = eye->GetSurroundingTiles(6);
    std::set<const TileNode*> unique(seen.begin(), seen.end());
    // Neighbouring rays cross the same tiles close to the eye, so a tile added once per ray would
    // make the list longer than the set.
    EXPECT_EQ(unique.size(), seen.size());
    for (const TileNode* t : seen) {
      // A ray point within the radius can lie up to 0.71, half a tile's diagonal, from its tile's
      // centre, so centres may be slightly farther away than 6. The 1.5 leaves room for that.
      EXPECT_LE(platform::Vector2::Distance(t->Center, eye->Center), 6.f + 1.5f);
      if (t->BlocksView()) {
        EXPECT_GE(t->Position.y, eye->Position.y);
      }
    }
  }
}

TEST(MapGeneratorTest, WaterAreasAreSmallObstacleAreas) {
  int water = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    platform::Random::Seed(seed);
    MapGenerator gen;
    // IsDirty serves as the visited mark of the flood below, so whatever generation left in it
    // must be cleared first.
    for (TileNode* t : gen.NodeList) t->IsDirty = false;
    // Flood each water tile's area over obstacle tiles: the water area is the whole obstacle area.
    for (TileNode* seedTile : gen.NodeList) {
      // Skipping tiles that an earlier flood reached makes each water area count once, however
      // many tiles it has.
      if (seedTile->tileMapLayer != TileMapLayer::Water || seedTile->IsDirty) continue;
      ++water;
      std::vector<TileNode*> area{seedTile}, open{seedTile};
      seedTile->IsDirty = true;
      while (!open.empty()) {
        TileNode* t = open.back();
        open.pop_back();
        for (TileNode* n : t->Neighbors)
          if (n && n->tileType == TileType::Obstacle && !n->IsDirty) {
            // Marked when pushed and not when popped; otherwise a tile next to two open ones would
            // enter twice and inflate the area's size.
            n->IsDirty = true;
            open.push_back(n);
            area.push_back(n);
          }
      }
      // 50 is the size from which an obstacle area no longer turns, as the odds test below pins
      // down.
      EXPECT_LT(area.size(), 50u);
      // A wall tile in the flooded area would mean that only part of it had turned.
      for (const TileNode* t : area) EXPECT_EQ(t->tileMapLayer, TileMapLayer::Water);
    }
  }
  // Without any water the loop would have checked nothing and still passed.
  EXPECT_GT(water, 0);
}

TEST(MapGeneratorTest, WaterOddsFollowTheAreasSize) {
  struct Case {
    int size;
    double odds;
  };
  // The sizes sit on both sides of each threshold: 19 and 20, where the odds rise from about 0.168
  // to 0.406, and 49 and 50, where they drop to zero.
  const Case cases[] = {{1, 17.0 / 101}, {19, 17.0 / 101}, {20, 41.0 / 101}, {49, 41.0 / 101}, {50, 0}, {400, 0}};
  // Sized for the largest case and never grown, because the areas hold pointers into it.
  std::vector<TileNode> tiles(400);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    // Reseeding per case keeps a result repeatable and independent of the cases run before it.
    platform::Random::Seed(11);
    constexpr int kTries = 20000;
    int turned = 0;
    for (int i = 0; i < kTries; ++i) {
      MapGenerator::NodeArea area;
      area.tileType = TileType::Obstacle;
      area.tileMapLayer = TileMapLayer::Wall;
      for (int n = 0; n < c.size; ++n) {
        // An earlier try may have left these tiles as water, so they are made wall again to match
        // the area's layer.
        tiles[n].SetWall();
        area.Nodes.push_back(&tiles[n]);
      }
      area.RefreshArea();
      if (area.tileMapLayer == TileMapLayer::Water) {
        ++turned;
        // The area's layer and its tiles must change together, down to the last tile.
        EXPECT_EQ(tiles[c.size - 1].tileMapLayer, TileMapLayer::Water);
        // Turning to water changes the layer alone; the tile remains an obstacle and cannot become
        // walkable.
        EXPECT_EQ(tiles[0].tileType, TileType::Obstacle);
      }
    }
    // With 20000 tries the standard deviation at odds of 0.406 is about 0.0035, so the tolerance
    // is over three of them, yet far narrower than the gap between the two odds.
    EXPECT_NEAR(static_cast<double>(turned) / kTries, c.odds, 0.012);
  }
  // Ground areas never turn.
  MapGenerator::NodeArea ground;
  ground.tileType = TileType::Ground;
  // At the small-area odds of 17 in 101, 200 misses in a row would be practically impossible, so
  // an unchanged layer shows that the type is what prevents the turn.
  for (int i = 0; i < 200; ++i) ground.RefreshArea();
  EXPECT_EQ(ground.tileMapLayer, TileMapLayer::Null);
}

TEST(MapGeneratorTest, RegeneratingKeepsTheBoundsAndReplacesTheWorld) {
  platform::Random::Seed(3);
  auto first = std::make_unique<MapGenerator>();
  // Kept for comparing addresses. The first generator stays alive, and with it the world its
  // _world member shares, so the new tiles cannot be given the old address.
  const TileNode* old = MapGenerator::FindTileByPosition(5, 5);
  MapGenerator second;
  EXPECT_FALSE(first->IsCurrent());
  EXPECT_TRUE(second.IsCurrent());
  EXPECT_NE(MapGenerator::FindTileByPosition(5, 5), old);
  EXPECT_EQ(MapGenerator::XMin(), -8);
  EXPECT_EQ(MapGenerator::YMax(), 48);
  EXPECT_EQ(second.roomWidth, 56);
  first->Release();  // not the shared one: nothing happens
  EXPECT_TRUE(second.IsCurrent());
  second.Release();
  // Once the world is released, a lookup finds no tile, even at a point that lay inside the grid.
  EXPECT_EQ(MapGenerator::GetTileAtPosition(1, 1), nullptr);
  // The empty world's bounds are inverted, the maximum at the lowest integer, so that the first
  // cell added replaces them.
  EXPECT_EQ(MapGenerator::XMax(), MapGenerator::kBoundMin);
}

TEST(MapGeneratorTest, ChestPlacementStopsWhenThePoolRunsDry) {
  platform::Random::Seed(5);
  Pool small(3);
  MapGenerator withFew(&small);
  // Exactly three shows that the pool was the limit and that this world had room for at least as
  // many.
  EXPECT_EQ(withFew.ChestsPlaced(), 3);
  Pool none(0);
  MapGenerator withNone(&none);
  EXPECT_EQ(withNone.ChestsPlaced(), 0);
  // No fitting tile in a solid wall: every attempt fails and the chest stays unplaced.
  std::vector<std::string> rows(56, std::string(56, '#'));
  auto solid = MapGenerator::FromRows(rows, {-8, -8});
  EXPECT_EQ(solid->ChestsPlaced(), 0);
}

TEST(MapGeneratorTest, CellLookupsFloorAtTheGridsEdges) {
  // The grid covers cells -1 to 1 on both axes, that is world points from -1 up to but not
  // including 2.
  auto gen = MapGenerator::FromRows({"...", "...", "..."}, {-1, -1});
  struct Case {
    float x, y;
    bool found;
    CellPoint cell;
  };
  // A lower edge belongs to the grid and an upper one does not: -1 floors to cell -1, while 2.0
  // floors to cell 2, one past the last. NAN is included because converting it to an integer is
  // undefined in C++. Where no tile is expected, the cell is left empty and not read.
  const Case cases[] = {
      {-0.5f, 0.2f, true, {-1, 0}},   // left of zero is cell -1, not 0
      {-1.5f, 0.5f, false, {}},       // left of the grid: truncation would give column 0
      {0.2f, -1.5f, false, {}},
      {1.99f, 1.99f, true, {1, 1}},
      {2.0f, 0.f, false, {}},
      {-1.f, -1.f, true, {-1, -1}},
      {NAN, 0.f, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    const TileNode* t = MapGenerator::GetTileAtPosition(c.x, c.y);
    ASSERT_EQ(t != nullptr, c.found);
    if (t) {
      EXPECT_EQ(t->Position, c.cell);
    }
  }
  // CellOf is plain arithmetic and is not limited to the grid: row 3 lies outside this one and is
  // still returned.
  EXPECT_EQ(MapGenerator::CellOf(-0.5f, 3.2f), (CellPoint{-1, 3}));
  EXPECT_EQ(MapGenerator::CellOf(0.5f, -0.01f), (CellPoint{0, -1}));
  // These are grid indices, so -1 is outside although world cell -1 exists here; 3 is one past the
  // last row.
  EXPECT_EQ(MapGenerator::FindTileByPosition(-1, 0), nullptr);
  EXPECT_EQ(MapGenerator::FindTileByPosition(0, 3), nullptr);
}

TEST(MapGeneratorTest, WallsStopRaysAndShowOnlyAbove) {
  // The viewer at the centre; walls straight below and above, water to the right.
  auto gen = MapGenerator::FromRows({
      ".........",
      "....#....",
      ".........",
      "....@..~.",
      ".........",
      "....#....",
      ".........",
  });
  (void)gen;
  // Rows are written from the top, so the fourth of seven is y = 3 and the viewer stands in cell
  // (4, 3). The walls are then at y = 5 and y = 1, the water at x = 7.
  TileNode* eye = MapGenerator::GetTileAtPosition(4.5f, 3.5f);
  std::vector<TileNode*> seen = eye->GetSurroundingTiles(6);
  auto has = [&](float x, float y) {
    const TileNode* t = MapGenerator::GetTileAtPosition(x, y);
    return std::find(seen.begin(), seen.end(), t) != seen.end();
  };
  EXPECT_TRUE(has(4.5f, 5.5f));   // the wall above shows
  EXPECT_FALSE(has(4.5f, 6.5f));  // and hides what lies behind it
  EXPECT_FALSE(has(4.5f, 1.5f));  // the wall below stays covered
  EXPECT_FALSE(has(4.5f, 0.5f));
  EXPECT_TRUE(has(7.5f, 3.5f));   // water is seen through
  EXPECT_TRUE(has(8.5f, 3.5f));
  // The edge of the viewer's cell is 0.5 from its centre, so at 0.4 no ray leaves it, and that
  // cell alone is not reported.
  EXPECT_TRUE(eye->GetSurroundingTiles(0.4f).empty());
}

TEST(MapGeneratorTest, TileOperations) {
  // The middle tile has ground above, left and right and water below, which gives the counts 3 and
  // 4 that follow.
  auto gen = MapGenerator::FromRows({"#.#", "...", "#~#"});
  TileNode* mid = MapGenerator::GetTileAtPosition(1.5f, 1.5f);
  EXPECT_EQ(mid->GetDirectNeighbors(TileType::Ground, false).size(), 3u);
  EXPECT_EQ(mid->GetDirectNeighbors(TileType::Null, false).size(), 4u);
  EXPECT_EQ(mid->GetDirectNeighbors(TileType::Obstacle, false).front()->tileMapLayer, TileMapLayer::Water);
  TileNode* corner = MapGenerator::GetTileAtPosition(0.5f, 0.5f);
  EXPECT_TRUE(corner->HasGroundNearby());
  EXPECT_FALSE(MapGenerator::GetTileAtPosition(1.5f, 0.5f)->BlocksView());
  EXPECT_EQ(mid->ToString(), "NODE: Pos: (1.5, 1.5)\nRow: 1\nCol: 1");
  // Half width 1 yields two tiles per axis, not three. A square larger than the grid is cut down
  // to its 9 tiles.
  EXPECT_EQ(mid->GetTileNodesInSquare(1).size(), 4u);
  EXPECT_EQ(mid->GetTileNodesInSquare(5).size(), 9u);

  EXPECT_TRUE(mid->VisibilityChanged());  // set from the start
  EXPECT_FALSE(mid->VisibilityChanged());
  // Setting the value it already has returns early, so the change flag stays clear.
  mid->SetTileVisibility(TileVisibility::Hidden);
  EXPECT_FALSE(mid->VisibilityChanged());
  mid->SetTileVisibility(TileVisibility::Revealed);
  EXPECT_TRUE(mid->VisibilityChanged());
  EXPECT_FALSE(mid->VisibilityChanged());

  Chest a, b;
  // The capture has to exist before the items are added, or their log lines would be missed.
  platform::LogCapture log;
  mid->AddItemToTile(&a);
  // Adding the same item again is ignored, so three calls leave two items.
  mid->AddItemToTile(&a);
  mid->AddItemToTile(&b);
  EXPECT_EQ(mid->Items.size(), 2u);
  EXPECT_TRUE(log.Contains("Adding Item to Tile: chest"));
  a.available = false;
  // An unavailable item is passed over but stays in Items until RemoveItem takes it out by
  // pointer.
  EXPECT_EQ(mid->GetItem(), &b);
  b.available = false;
  EXPECT_EQ(mid->GetItem(), nullptr);
  mid->RemoveItem(&a);
  EXPECT_EQ(mid->Items.size(), 1u);
}

// A label as the world draws it: what it was last told.
struct Label : TileLabel {
  std::string text;
  float size = 0;
  bool shown = false;
  platform::Vector2 at;
  void SetText(const std::string& t) override { text = t; }
  void SetFontSize(float s) override { size = s; }
  void Show() override { shown = true; }
  void MoveTo(platform::Vector2 centre) override { at = centre; }
};

TEST(MapGeneratorTest, DebugLabelsNameTheirTile) {
  auto gen = MapGenerator::FromRows({"..", ".."}, {-3, 4});
  TileNode* tile = MapGenerator::GetTileAtPosition(-1.5f, 5.5f);
  ASSERT_NE(tile, nullptr);
  tile->SetText("before any label");  // nothing to change yet
  // The tile keeps a bare pointer and does not own the label, so both labels must outlive their
  // use through the tiles.
  Label label, other;
  tile->AddText(&label);
  EXPECT_EQ(label.text, "Pos: (-1.5, 5.5)\nRow: 1\nCol: 1");
  EXPECT_TRUE(label.shown);
  EXPECT_EQ(label.at, (platform::Vector2{-1.5f, 5.5f}));
  tile->SetText("path");
  EXPECT_EQ(label.text, "path");
  EXPECT_EQ(label.size, 3.f);
  // A second labelled tile shows that clearing reaches more than one, while the two tiles without
  // a label are passed over.
  MapGenerator::GetTileAtPosition(-2.5f, 4.5f)->AddText(&other);
  MapGenerator::ClearNodeText();
  EXPECT_EQ(label.text, "");
  EXPECT_EQ(other.text, "");
  // A dropped label serves another tile: the tile no longer speaks for it.
  tile->DropText();
  // Clearing had emptied the text but kept the link. If DropText had not cut it, "gone" would now
  // appear in the label.
  tile->SetText("gone");
  EXPECT_EQ(label.text, "");
}

}  // namespace
