#pragma once
// Geometric and numeric helpers. The distance tests compare squared distances (no square root):
// their callers run them every frame for many objects.
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/records/GameSpecs.h"
#include "platform/base/Math.h"
#include "platform/base/Random.h"

class GameMath {
 public:
  // A segment between two points.
  struct Line {
    platform::Vector2 A;
    platform::Vector2 B;

    Line() = default;
    Line(platform::Vector2 a, platform::Vector2 b) : A(a), B(b) {}
    bool IntersectsWith(const Line& line, platform::Vector2& intersection) const {
      return TryIntersect(A, B, line.A, line.B, intersection);
    }
  };

  static bool IsWithinDistance2D(platform::Vector2 pointA, platform::Vector2 pointB, float distance);
  static bool IsWithinDistance(platform::Vector2 A, platform::Vector2 B, float dist);
  static bool IsWithinDistance(platform::Vector3 A, platform::Vector3 B, float dist);
  // Compares against the squared distance rounded up to a whole number.
  static bool IsWithinDistanceInt2d(platform::Vector2 pointA, platform::Vector2 pointB, float distance);
  static float SquareDistance2D(platform::Vector2 pointA, platform::Vector2 pointB);
  static platform::Vector3 CalculateMidPoint(platform::Vector3 point1, platform::Vector3 point2);

  // Where line a-b crosses line c-d. True only when the crossing lies strictly inside the
  // bounding box of all four end points; `intersection` holds the crossing point either way,
  // (0, 0) for parallel lines. Vertical segments are fine (no slopes are taken).
  static bool TryIntersect(platform::Vector2 a, platform::Vector2 b, platform::Vector2 c, platform::Vector2 d,
                           platform::Vector2& intersection);

  // A uniformly drawn element; -1 for no (or an empty) array.
  static int32_t GetRandomInt(std::span<const int32_t> values);
  static int32_t GetRandomInt(const std::vector<int32_t>* values) {
    return values ? GetRandomInt(std::span<const int32_t>(*values)) : -1;
  }

  // Removes and returns a uniformly drawn element; the type's empty value for an empty list.
  template <class T>
  static T RemoveRandomFromList(std::vector<T>& list) {
    if (list.empty()) return T{};
    const int32_t at = platform::Random::Range(0, static_cast<int32_t>(list.size()));
    T item = std::move(list[static_cast<size_t>(at)]);
    list.erase(list.begin() + at);
    return item;
  }
  template <class T>
  static T RemoveRandomFromList(std::vector<T>* list) {
    return list ? RemoveRandomFromList(*list) : T{};
  }

  // True when every other value is strictly smaller (true for none).
  static bool IsCurrentValueGreaterThanOtherValues(int32_t currentValue, std::span<const int32_t> otherValues);
  // Index of the largest value, the first on ties; -1 for an empty array.
  static int32_t GetIndexOfHighestValue(std::span<const int32_t> array);
  // To the nearest whole number, halves to even (the games' number formats round so); saturated.
  static int32_t RoundHalfEven(float value);

  // Weighted index pick; -1 when no weight is positive.
  static int32_t GetRandomValueBasedOnWeight(std::span<const int32_t> probabilities);
};
