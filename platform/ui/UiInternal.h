#pragma once
// Shared by the drawing pass and the event system; not for other modules.
#include <functional>

#include "platform/base/Math.h"
#include "platform/core/KindOf.h"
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
