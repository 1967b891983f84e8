#pragma once
// Shared by the drawing pass and the event system; not for other modules.
#include <array>
#include <cstdint>
#include <functional>
#include <typeinfo>

#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Camera;
class Graphic;
namespace detail {

struct UiVisit {
  Graphic* graphic = nullptr;
  float alpha = 1;          // of the canvas groups above
  bool blocksRaycasts = true;
  bool clipped = false;     // a mask above limits it to `clip` (screen pixels)
  Rect clip;
  const Camera* camera = nullptr;  // world-space canvases
};

// Whether `c` is a T. A failed dynamic_cast compares type names as strings at every step up the
// hierarchy, for every component of every object of a walk: the answer for each type is kept.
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

// o->GetComponent<T>(), asked only of an object that holds a T.
template <class T>
T* Find(const SceneObject* o) {
  for (auto& c : o->Components())
    if (IsA<T>(*c)) return o->GetComponent<T>();
  return nullptr;
}

// o->GetComponents<T>(), the same way.
template <class T>
std::vector<T*> FindAll(const SceneObject* o) {
  for (auto& c : o->Components())
    if (IsA<T>(*c)) return o->GetComponents<T>();
  return {};
}

// Every enabled graphic of the canvases in drawing order (bottom first).
void VisitGraphics(const std::function<void(const UiVisit&)>& visit);

}  // namespace detail
}  // namespace platform
