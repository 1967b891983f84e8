// Paths over hand-drawn tile worlds: the target moved off obstacles, diagonals only past open
// corners, ties, the first and last waypoints, unreachable pockets and a corridor too long for
// 16-bit wave values.
#include "arena/data/PathFinder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/base/Log.h"

namespace {

using platform::Vector2;
using TileNode = MapGenerator::TileNode;

std::vector<CellPoint> Cells(const std::vector<TileNode*>& path) {
  std::vector<CellPoint> cells;
  for (auto it = path.rbegin(); it != path.rend(); ++it) cells.push_back((*it)->Position);  // start first
  return cells;
}

TEST(PathFinderTest, PathsFromStartToTarget) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    Vector2 from, to;
    std::vector<CellPoint> expected;  // start first
  };
  const Case cases[] = {
      {"straight along a row", {".....", ".....", "....."}, {0.5f, 1.5f}, {3.5f, 1.5f}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
      {"diagonal where both sides are open", {"...", "...", "..."}, {0.5f, 0.5f}, {2.5f, 2.5f}, {{0, 0}, {1, 1}, {2, 2}}},
      // Back from the target, "down" and "left" lie equally near: the earlier in the order wins.
      {"around a wall's corner", {"...", ".#.", "..."}, {0.5f, 0.5f}, {2.5f, 2.5f}, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}},
      // A tap on a wall walks to the first ground on the line back to the walker.
      {"wall target moves back", {".....", "..###", "....."}, {0.5f, 1.5f}, {4.5f, 1.5f}, {{0, 1}, {1, 1}}},
      {"no corner cut past one wall", {"..", "#."}, {0.5f, 1.5f}, {1.5f, 0.5f}, {{0, 1}, {1, 1}, {1, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto world = MapGenerator::FromRows(c.rows);
    PathFinder finder;
    finder.GeneratePath(c.from, c.to, true);
    EXPECT_EQ(Cells(finder.GetPath()), c.expected);
  }
}

TEST(PathFinderTest, WaypointsStartWhereTheWalkerStandsAndEndAtTheTargetsCentre) {
  auto world = MapGenerator::FromRows({"....", "...."});
  PathFinder finder;
  finder.GeneratePath({0.2f, 0.7f}, {3.9f, 0.1f}, true);
  Vector2 next;
  ASSERT_TRUE(finder.TryGetNextPosition({0.2f, 0.7f}, next));
  EXPECT_EQ(next, (Vector2{0.2f, 0.7f}));
  EXPECT_EQ(finder.CurrentNode, finder.startNode);
  Vector2 last;
  while (finder.TryGetNextPosition({}, next)) last = next;
  EXPECT_EQ(last, (Vector2{3.5f, 0.5f}));
  EXPECT_FALSE(finder.TryGetNextPosition({}, next));
}

TEST(PathFinderTest, NoPathWhenThereIsNothingToWalk) {
  auto world = MapGenerator::FromRows({
      ".....",
      ".###.",
      ".#.#.",
      ".###.",
      ".....",
  });
  struct Case {
    const char* what;
    Vector2 from, to;
    bool cantMove;
  };
  const Case cases[] = {
      {"enclosed pocket", {0.5f, 0.5f}, {2.5f, 2.5f}, true},
      {"start is the target", {0.5f, 0.5f}, {0.9f, 0.1f}, false},
      {"target off the grid, nothing on the way", {0.5f, 0.5f}, {-30.f, -30.f}, false},
      {"start off the grid", {-3.f, 0.5f}, {4.5f, 4.5f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::LogCapture log;
    PathFinder finder;
    finder.GeneratePath(c.from, c.to, true);
    EXPECT_TRUE(finder.GetPath().empty());
    EXPECT_EQ(log.Contains("Can't MOVE!!!"), c.cantMove);
  }
  world->Release();
  PathFinder finder;
  finder.GeneratePath({0.5f, 0.5f}, {4.5f, 4.5f}, true);
  EXPECT_TRUE(finder.GetPath().empty());
}

TEST(PathFinderTest, ACorridorLongerThanSixteenBitWavesIsWalkedWhole) {
  // A serpentine of 49 lanes of 70 tiles: about 3,500 steps from one end to the other.
  constexpr int kWidth = 72, kLanes = 49;
  std::vector<std::string> rows;
  for (int lane = 0; lane < kLanes; ++lane) {
    rows.push_back("#" + std::string(kWidth - 2, '.') + "#");
    if (lane + 1 < kLanes) {
      std::string wall(kWidth, '#');
      wall[lane % 2 == 0 ? kWidth - 2 : 1] = '.';
      rows.push_back(wall);
    }
  }
  auto world = MapGenerator::FromRows(rows);  // the first row is the top lane
  const int height = static_cast<int>(rows.size());
  PathFinder finder;
  const Vector2 from{1.5f, static_cast<float>(height) - 0.5f};  // top-left lane
  const Vector2 to{kWidth - 1.5f, 0.5f};  // the far end of the bottom lane, entered from the left
  finder.GeneratePath(from, to, true);
  ASSERT_TRUE(finder.Reached());
  EXPECT_GT(finder.Waves(), 3300);
  const std::vector<CellPoint> cells = Cells(finder.GetPath());
  ASSERT_EQ(cells.size(), static_cast<size_t>(finder.Waves()) + 1);
  EXPECT_EQ(cells.front(), finder.startNode->Position);
  EXPECT_EQ(cells.back(), finder.targetNode->Position);
  EXPECT_EQ(finder.ValueAt(*finder.targetNode), 10 + 10 * finder.Waves());
  for (size_t i = 1; i < cells.size(); ++i)
    ASSERT_EQ(std::abs(cells[i].x - cells[i - 1].x) + std::abs(cells[i].y - cells[i - 1].y), 1) << i;
}

}  // namespace
