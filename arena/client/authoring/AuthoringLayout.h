#pragma once
// Placing the tool's boxes on the 1920x1080 layout, shared by its screens' builders.
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace authoring {

inline platform::SceneObject* Place(platform::SceneObject* o, platform::Vector2 at) {
  platform::RectTransform::Get(o)->SetAnchoredPosition(at);
  return o;
}

// An empty box of `size` centred at `at` in its parent.
inline platform::SceneObject* Box(platform::SceneObject* parent, const std::string& name, platform::Vector2 at,
                                  platform::Vector2 size) {
  platform::SceneObject* o = platform::SceneObject::Create(name, parent);
  platform::RectTransform::Get(o)->SetSizeDelta(size);
  return Place(o, at);
}

}  // namespace authoring
