#pragma once
// Type checks for walks over many components. A failed dynamic_cast compares type names as strings
// at every step up the hierarchy, for every component of every object of a walk: the answer for
// each type is kept.
#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "platform/core/SceneObject.h"

namespace platform::detail {

// Whether `c` is a T.
template <class T>
bool IsA(const Component& c) {
  // A small open table by the type's address: a type keeps its place, so types whose places would
  // collide do not push each other out at every step of a walk. A full stretch asks every time.
  struct Known {
    const std::type_info* type;
    bool is;
  };
  constexpr size_t kSize = 128, kProbes = 8;
  thread_local std::array<Known, kSize> known;  // zeroed: no type
  const std::type_info* type = &typeid(c);
  size_t at = static_cast<size_t>((reinterpret_cast<uintptr_t>(type) * uint64_t{0x9E3779B97F4A7C15}) >> 57);
  for (size_t i = 0; i < kProbes; ++i, at = (at + 1) % kSize) {
    Known& k = known[at];
    if (k.type == type) return k.is;
    if (!k.type) {
      k = {type, dynamic_cast<const T*>(&c) != nullptr};
      return k.is;
    }
  }
  return dynamic_cast<const T*>(&c) != nullptr;
}

}  // namespace platform::detail
