#pragma once
// Small helpers shared by the screens.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class ShortCut {
 public:
  // The index of the first element equal to `value`, -1 when none is (or there is no array).
  template <class T>
  static int32_t GetValueIndex(const std::vector<T>* array, const T& value) {
    if (!array) return -1;
    for (size_t i = 0; i < array->size(); ++i)
      if (Same((*array)[i], value)) return static_cast<int32_t>(i);
    return -1;
  }

 private:
  template <class T>
  static bool Same(const T& a, const T& b) {
    return a == b;
  }
  // Absent values: two absent ones are equal, an absent and a present one are not.
  template <class T>
  static bool Same(const std::optional<T>& a, const std::optional<T>& b) {
    if (!a || !b) return !a && !b;
    return *a == *b;
  }
  template <class T>
  static bool Same(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
    if (!a || !b) return !a && !b;
    return *a == *b;
  }
};
