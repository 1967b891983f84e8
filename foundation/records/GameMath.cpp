/*
 * Answers distance, crossing and number-picking questions from the arguments alone, apart from the
 * random picks, which advance the shared platform::Random stream. The 2D distance tests both go
 * through SquareDistance2D and differ in how they round. The weighted pick hands its weights to
 * GameSpecs::PickWeighted, which is private there and reachable because GameMath is a friend.
 * Pickers and searches that yield an int32_t report an empty input as -1.
 */
#include "foundation/records/GameMath.h"
#include "platform/base/Saturate.h"

#include <algorithm>
#include <cmath>

using platform::Vector2;
using platform::Vector3;

bool GameMath::IsWithinDistance2D(Vector2 pointA, Vector2 pointB, float distance) {
  // The edge counts as within: (0, 0) to (3, 4) gives 25 <= 5 * 5.
  return SquareDistance2D(pointA, pointB) <= distance * distance;
}

bool GameMath::IsWithinDistance(Vector2 A, Vector2 B, float dist) { return IsWithinDistance2D(A, B, dist); }

bool GameMath::IsWithinDistance(Vector3 A, Vector3 B, float dist) {
  const float dx = A.x - B.x, dy = A.y - B.y, dz = A.z - B.z;
  return dx * dx + dy * dy + dz * dz <= dist * dist;
}

bool GameMath::IsWithinDistanceInt2d(Vector2 pointA, Vector2 pointB, float distance) {
  // Rounding up makes the test stricter: points 0.5 apart give 0.25, raised to 1, so a distance
  // below 1 fails.
  const float whole = static_cast<float>(platform::SaturateCast<int64_t>(std::ceil(SquareDistance2D(pointA, pointB))));
  return distance * distance >= whole;
}

float GameMath::SquareDistance2D(Vector2 pointA, Vector2 pointB) {
  const float dx = pointA.x - pointB.x, dy = pointA.y - pointB.y;
  return dx * dx + dy * dy;
}

Vector3 GameMath::CalculateMidPoint(Vector3 point1, Vector3 point2) { return (point1 + point2) * 0.5f; }

bool GameMath::TryIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Vector2& intersection) {
  // Written before any return, so a caller's old value does not survive a parallel result.
  intersection = Vector2(0, 0);
  // Cross-product form: r x s is zero exactly for parallel (or degenerate) segments.
  const Vector2 r = b - a;
  const Vector2 s = d - c;
  const float denom = r.x * s.y - r.y * s.x;
  // Only an exact zero stops here; nearly parallel lines go on and may yield a very distant point,
  // left to the box test.
  if (denom == 0.f) return false;
  const Vector2 ac = c - a;
  // t is not limited to 0..1, so the point may lie on the extension of a-b.
  const float t = (ac.x * s.y - ac.y * s.x) / denom;
  const float x = a.x + r.x * t;
  const float y = a.y + r.y * t;
  intersection = Vector2(x, y);

  const float minX = std::min({a.x, b.x, c.x, d.x}), maxX = std::max({a.x, b.x, c.x, d.x});
  const float minY = std::min({a.y, b.y, c.y, d.y}), maxY = std::max({a.y, b.y, c.y, d.y});
  return minX < x && x < maxX && minY < y && y < maxY;
}

int32_t GameMath::GetRandomInt(std::span<const int32_t> values) {
  if (values.empty()) return -1;
  return values[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(values.size())))];
}

bool GameMath::IsCurrentValueGreaterThanOtherValues(int32_t currentValue, std::span<const int32_t> otherValues) {
  // An equal value fails, so a span that still contains currentValue itself gives false.
  return std::all_of(otherValues.begin(), otherValues.end(), [&](int32_t v) { return v < currentValue; });
}

int32_t GameMath::GetIndexOfHighestValue(std::span<const int32_t> array) {
  if (array.empty()) return -1;
  size_t best = 0;
  for (size_t i = 1; i < array.size(); ++i)
    if (array[i] > array[best]) best = i;
  return static_cast<int32_t>(best);
}

int32_t GameMath::GetRandomValueBasedOnWeight(std::span<const int32_t> probabilities) {
  // Weights {0, 0, 5} give running totals 0, 0, 5; a draw of 0 to 4 is first exceeded at index 2.
  return GameSpecs::PickWeighted(probabilities.size(), [&](size_t k) { return probabilities[k]; });
}

int32_t GameMath::RoundHalfEven(float value) {
  // Widened first; nearbyint keeps the default rounding mode, which sends halves to even.
  return platform::SaturateCast<int32_t>(std::nearbyint(static_cast<double>(value)));
}
