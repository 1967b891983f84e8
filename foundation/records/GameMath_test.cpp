/*
 * Checks GameMath with small inputs whose answers can be worked out by hand. The crossing tests
 * look at both the returned flag and the output point, since a false result can still carry a real
 * crossing. Distances are tested on and just inside their limits, and the random helpers by
 * properties that hold for every draw rather than by exact sequences.
 */
#include "foundation/records/GameMath.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/base/Random.h"

namespace {

using platform::Vector2;
using platform::Vector3;

TEST(GameMathIntersect, CrossingSegments) {
  Vector2 p;
  // Here r = (2, 2), s = (2, -2) and denom = -8, so t = -4 / -8 = 0.5 and the point is (1, 1).
  EXPECT_TRUE(GameMath::TryIntersect({0, 0}, {2, 2}, {0, 2}, {2, 0}, p));
  EXPECT_FLOAT_EQ(p.x, 1.f);
  EXPECT_FLOAT_EQ(p.y, 1.f);

  GameMath::Line a({0, 0}, {4, 2});
  GameMath::Line b({0, 2}, {4, 0});
  // Line passes its own ends as a-b and the argument's as c-d, and must report the same point as a
  // direct call.
  EXPECT_TRUE(a.IntersectsWith(b, p));
  EXPECT_FLOAT_EQ(p.x, 2.f);
  EXPECT_FLOAT_EQ(p.y, 1.f);
}

TEST(GameMathIntersect, VerticalSegmentsNeedNoSlope) {
  Vector2 p;
  // The vertical segment comes first here and second below, so both r.x == 0 and s.x == 0 are
  // covered.
  EXPECT_TRUE(GameMath::TryIntersect({1, -1}, {1, 3}, {0, 0}, {2, 2}, p));
  EXPECT_FLOAT_EQ(p.x, 1.f);
  EXPECT_FLOAT_EQ(p.y, 1.f);
  EXPECT_TRUE(GameMath::TryIntersect({0, 0}, {3, 3}, {2, -5}, {2, 5}, p));
  EXPECT_FLOAT_EQ(p.x, 2.f);
  EXPECT_FLOAT_EQ(p.y, 2.f);

  // Two vertical segments are parallel.
  p = {5, 5};
  // The point starts as (5, 5), so the check for (0, 0) proves that the call overwrote it.
  EXPECT_FALSE(GameMath::TryIntersect({1, 0}, {1, 2}, {3, 0}, {3, 2}, p));
  EXPECT_EQ(p, Vector2(0, 0));
}

TEST(GameMathIntersect, ParallelAndBoundaryCases) {
  Vector2 p{9, 9};
  EXPECT_FALSE(GameMath::TryIntersect({0, 0}, {2, 2}, {0, 1}, {2, 3}, p));
  EXPECT_EQ(p, Vector2(0, 0));

  // Crossing on the bounding box's edge: false, with the point kept.
  EXPECT_FALSE(GameMath::TryIntersect({0, 0}, {2, 0}, {1, 0}, {1, 2}, p));
  // The crossing (1, 0) has y equal to the box's minY of 0, and the strict comparison rejects it.
  EXPECT_FLOAT_EQ(p.x, 1.f);
  EXPECT_FLOAT_EQ(p.y, 0.f);

  // The lines cross outside both segments but inside the box of all four points: true.
  EXPECT_TRUE(GameMath::TryIntersect({0, 0}, {4, 4}, {3, 0}, {2.5f, 0.5f}, p));
  // With r = (4, 4) and s = (-0.5, 0.5), denom is 4 and t is 1.5 / 4 = 0.375, hence 4 * 0.375 =
  // 1.5 on both axes.
  EXPECT_FLOAT_EQ(p.x, 1.5f);
  EXPECT_FLOAT_EQ(p.y, 1.5f);
  // Outside the box: false.
  EXPECT_FALSE(GameMath::TryIntersect({0, 0}, {1, 0.1f}, {0, 1}, {1, 0.9f}, p));
}

TEST(GameMathDistance, SquaredComparisons) {
  EXPECT_TRUE(GameMath::IsWithinDistance2D({0, 0}, {3, 4}, 5.f));
  EXPECT_FALSE(GameMath::IsWithinDistance2D({0, 0}, {3, 4}, 4.99f));
  // IsWithinDistance is overloaded, so the vector types are spelled out to choose between 2D and
  // 3D.
  EXPECT_TRUE(GameMath::IsWithinDistance(Vector2{1, 1}, Vector2{1, 2}, 1.f));
  // 1 + 4 + 4 = 9 equals 3 squared, the inclusive limit; 2.9 squared is 8.41 and falls short.
  EXPECT_TRUE(GameMath::IsWithinDistance(Vector3{0, 0, 0}, Vector3{1, 2, 2}, 3.f));
  EXPECT_FALSE(GameMath::IsWithinDistance(Vector3{0, 0, 0}, Vector3{1, 2, 2}, 2.9f));
  EXPECT_FLOAT_EQ(GameMath::SquareDistance2D({1, 1}, {4, 5}), 25.f);
  // 1.2 squared rounds up to 2: a distance of 1.3 (1.69) is not enough, 1.5 (2.25) is.
  EXPECT_FALSE(GameMath::IsWithinDistanceInt2d({0, 0}, {1.2f, 0}, 1.3f));
  EXPECT_TRUE(GameMath::IsWithinDistanceInt2d({0, 0}, {1.2f, 0}, 1.5f));
  EXPECT_EQ(GameMath::CalculateMidPoint({0, 2, 4}, {2, 4, -4}), Vector3(1, 3, 0));
}

TEST(GameMathArrays, HighestValueAndComparisons) {
  // The tie between the two sevens goes to the earlier index.
  EXPECT_EQ(GameMath::GetIndexOfHighestValue(std::vector<int32_t>{3, 7, 7}), 1);
  EXPECT_EQ(GameMath::GetIndexOfHighestValue(std::vector<int32_t>{5}), 0);
  EXPECT_EQ(GameMath::GetIndexOfHighestValue(std::vector<int32_t>{}), -1);
  EXPECT_TRUE(GameMath::IsCurrentValueGreaterThanOtherValues(5, std::vector<int32_t>{1, 4}));
  EXPECT_FALSE(GameMath::IsCurrentValueGreaterThanOtherValues(5, std::vector<int32_t>{1, 5}));
  EXPECT_TRUE(GameMath::IsCurrentValueGreaterThanOtherValues(5, std::vector<int32_t>{}));
}

TEST(GameMathRandom, WeightedIndexAndRandomElements) {
  platform::Random::Seed(21);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(GameMath::GetRandomValueBasedOnWeight(std::vector<int32_t>{0, 0, 5}), 2);
  EXPECT_EQ(GameMath::GetRandomValueBasedOnWeight(std::vector<int32_t>{0, 0}), -1);
  EXPECT_EQ(GameMath::GetRandomValueBasedOnWeight(std::vector<int32_t>{}), -1);

  std::vector<int32_t> values{4, 8, 15};
  for (int i = 0; i < 30; ++i) {
    int32_t v = GameMath::GetRandomInt(values);
    EXPECT_TRUE(v == 4 || v == 8 || v == 15);
  }
  // The cast selects the pointer overload, which turns null into -1 before any draw.
  EXPECT_EQ(GameMath::GetRandomInt(static_cast<const std::vector<int32_t>*>(nullptr)), -1);

  std::vector<std::string> names{"a", "b"};
  std::string first = GameMath::RemoveRandomFromList(names);
  std::string second = GameMath::RemoveRandomFromList(names);
  // The names are distinct, so a difference shows that the first pick really left the list.
  EXPECT_NE(first, second);
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(GameMath::RemoveRandomFromList(names), "");
}

}  // namespace
