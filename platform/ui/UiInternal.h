#pragma once
// Shared by the drawing pass and the event system; not for other modules.
#include <functional>
#include <type_traits>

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

// A component IsA<T> has said is a T.
template <class T>
T* As(Component* c) {
  if constexpr (std::is_base_of_v<Component, T>)
    return static_cast<T*>(c);
  else
    return dynamic_cast<T*>(c);
}

// o->GetComponent<T>() in one pass, with the kept type answers instead of a dynamic_cast per component.
template <class T>
T* Find(const SceneObject* o) {
  for (auto& c : o->Components())
    if (!c->DestroyRequested() && IsA<T>(*c)) return As<T>(c.get());
  return nullptr;
}

// Calls f for each of o->GetComponents<T>(), in the same order, without the list.
template <class T, class F>
void ForEach(const SceneObject* o, F&& f) {
  for (auto& c : o->Components())
    if (!c->DestroyRequested() && IsA<T>(*c)) f(As<T>(c.get()));
}

// Every enabled graphic of the canvases in drawing order (bottom first).
void VisitGraphics(const std::function<void(const UiVisit&)>& visit);

}  // namespace detail
}  // namespace platform
