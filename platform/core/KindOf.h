#pragma once
// Type checks for walks over many components. A failed dynamic_cast compares type names as strings
// at every step up the hierarchy, for every component of every object of a walk: the answer for
// each type is kept.
#include <array>
#include <cstdint>
#include <typeinfo>

#include "platform/core/SceneObject.h"

namespace platform::detail {

// Whether `c` is a T.
template <class T>
bool IsA(const Component& c) {
  // A small table by the type's address; a type that loses its place is asked again.
  struct Known {
    const std::type_info* type;
    bool is;
  };
  thread_local std::array<Known, 64> known;  // zeroed: no type
  const std::type_info* type = &typeid(c);
  Known& k = known[(reinterpret_cast<uintptr_t>(type) >> 4) % known.size()];
  if (k.type != type) k = {type, dynamic_cast<const T*>(&c) != nullptr};
  return k.is;
}

}  // namespace platform::detail
