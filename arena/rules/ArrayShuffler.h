#pragma once
// In-place shuffle that visits only the first `count` positions, each swapped with a random
// position of the whole sequence, so a short count draws the head from the whole pool.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/base/Random.h"

class ArrayShuffler {
 public:
  template <class T>
  static std::span<T> ShuffleArray(std::span<T> array, int32_t count) {
    Shuffle(array, count);
    return array;
  }

  // Null gives null; a count of 0 or less (or beyond the length) visits every position.
  template <class T>
  static std::vector<T>* ShuffleList(std::vector<T>* list, int32_t count) {
    if (!list) return nullptr;
    Shuffle(std::span<T>(*list), count);
    return list;
  }

 private:
  template <class T>
  static void Shuffle(std::span<T> items, int32_t count) {
    const auto length = static_cast<int32_t>(items.size());
    if (length == 0) return;
    if (count > length) count = length;
    if (count <= 0) count = length;
    for (int32_t i = 0; i < count; ++i) {
      const int32_t j = platform::Random::Range(0, length);
      std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
    }
  }
};
