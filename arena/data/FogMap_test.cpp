// The fog of war's bookkeeping over generated and hand-drawn worlds: what the first view clears, what
// a step hands back to the fog, the cells kept in view by their neighbours, walls above and below.
#include "arena/data/FogMap.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace {

using TileNode = MapGenerator::TileNode;

bool Has(const std::vector<CellPoint>& cells, CellPoint c) { return std::find(cells.begin(), cells.end(), c) != cells.end(); }

TEST(FogMapTest, WalkingOverGeneratedWorldsMovesTheFog) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    platform::Random::Seed(seed);
    MapGenerator gen;
    EXPECT_EQ(FogMap::InitializeFog().size(), gen.NodeList.size());
    // Walk east along the ground of the largest area until a step leaves it.
    std::vector<TileNode*> area = gen.LargestGroundArea();
    TileNode* at = nullptr;
    for (TileNode* t : area)
      if (t->Neighbors[2] && t->Neighbors[2]->IsGround()) {
        at = t;
        break;
      }
    ASSERT_NE(at, nullptr);
    FogMap fog;
    FogMap::Paint first;
    ASSERT_TRUE(fog.Refresh(at->Position, first));
    // The first view: darkness and fog clear over the same cells, nothing is covered again.
    EXPECT_TRUE(first.fogCovered.empty());
    EXPECT_EQ(first.darknessCleared.size(), first.fogCleared.size());
    for (CellPoint c : first.darknessCleared) EXPECT_TRUE(Has(first.fogCleared, c));
    EXPECT_TRUE(Has(first.darknessCleared, at->Position));
    for (const TileNode* t : gen.NodeList) {
      const bool inView = Has(first.darknessCleared, t->Position);
      ASSERT_EQ(t->GetTileVisibility(), inView ? TileVisibility::Revealed : TileVisibility::Hidden);
    }
    // One step east: what drops out gets fog back (never darkness); what comes in loses both.
    TileNode* east = at->Neighbors[2];
    FogMap::Paint step;
    ASSERT_TRUE(fog.Refresh(east->Position, step));
    for (CellPoint c : step.fogCovered) {
      EXPECT_TRUE(Has(first.darknessCleared, c));
      EXPECT_FALSE(Has(step.darknessCleared, c));
      const TileNode* t = MapGenerator::GetTileAtPosition(c.x + 0.5f, c.y + 0.5f);
      EXPECT_EQ(t->GetTileVisibility(), TileVisibility::Fogged);
    }
    for (CellPoint c : step.fogCleared) {
      EXPECT_TRUE(Has(step.darknessCleared, c));
      EXPECT_FALSE(Has(first.darknessCleared, c));
    }
    for (const TileNode* t : fog.previousNodes) EXPECT_EQ(t->GetTileVisibility(), TileVisibility::Revealed);
  }
}

TEST(FogMapTest, ACellWithThreeSidesInViewStaysInView) {
  auto world = MapGenerator::FromRows({"...", "...", "..."});
  TileNode* centre = MapGenerator::GetTileAtPosition(1.5f, 1.5f);
  TileNode* up = centre->Neighbors[0];
  TileNode* right = centre->Neighbors[2];
  TileNode* down = centre->Neighbors[4];
  TileNode* left = centre->Neighbors[6];
  FogMap fog;
  fog.RefreshFog({centre, up, right, down, left});
  // The centre leaves the view, but up, right and down stay in it.
  FogMap::Paint paint = fog.RefreshFog({up, right, down});
  EXPECT_EQ(centre->GetTileVisibility(), TileVisibility::Revealed);
  EXPECT_FALSE(Has(paint.fogCovered, centre->Position));
  EXPECT_EQ(left->GetTileVisibility(), TileVisibility::Fogged);
  EXPECT_TRUE(Has(paint.fogCovered, left->Position));
  EXPECT_NE(std::find(fog.previousNodes.begin(), fog.previousNodes.end(), centre), fog.previousNodes.end());
  // Seen again later: in view before (kept), so the fog layer is not cleared twice.
  paint = fog.RefreshFog({centre, left});
  EXPECT_FALSE(Has(paint.fogCleared, centre->Position));
  EXPECT_TRUE(Has(paint.fogCleared, left->Position));
}

TEST(FogMapTest, WallsBelowStayCoveredAndWallsAboveClear) {
  auto world = MapGenerator::FromRows({
      "...",
      ".#.",
      "...",
      "...",
      ".#.",
      "...",
  });
  FogMap fog;
  FogMap::Paint paint;
  ASSERT_TRUE(fog.Refresh({1, 3}, paint));
  EXPECT_TRUE(Has(paint.darknessCleared, {1, 4}));   // above
  EXPECT_FALSE(Has(paint.darknessCleared, {1, 1}));  // below
  EXPECT_EQ(MapGenerator::GetTileAtPosition(1.5f, 1.5f)->GetTileVisibility(), TileVisibility::Hidden);
}

TEST(FogMapTest, ACellOutsideTheWorldChangesNothing) {
  auto world = MapGenerator::FromRows({"...", "..."});
  FogMap fog;
  FogMap::Paint paint;
  platform::LogCapture log;
  EXPECT_FALSE(fog.Refresh({-1, 0}, paint));
  EXPECT_FALSE(fog.Refresh({3, 1}, paint));
  EXPECT_TRUE(log.Contains("FOG tile not found!: (-1, 0)"));
  EXPECT_TRUE(fog.previousNodes.empty());
  for (TileNode* t : world->NodeList) EXPECT_EQ(t->GetTileVisibility(), TileVisibility::Hidden);
}

}  // namespace
