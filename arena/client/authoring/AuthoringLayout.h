#pragma once
// Placing the tool's boxes on the 1920x1080 layout, and the controls every screen builder of the
// tool makes (so their headers come with it).
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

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

// A drop-down list of ten visible rows, its caption shrinking to fit.
inline platform::Dropdown* List(platform::SceneObject* parent, const std::string& name, platform::Vector2 at,
                                platform::Vector2 size) {
  platform::Dropdown* d = platform::DefaultControls::CreateDropdown(parent, name, {}, size);
  Place(d->Object(), at);
  d->SetVisibleRows(10);
  if (platform::Label* caption = d->CaptionText()) caption->SetAutoSize(true, 10, 22);
  return d;
}

}  // namespace authoring
