/*
 * Moves the panel to the pointer when it is shown and back to its starting local position when
 * hidden. Both rest on the size and position read once in Initialise, so a later resize is not
 * noticed.
 */
#include "foundation/QuickDescription.h"

#include "platform/application/Application.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using platform::Vector2;

void QuickDescription::Initialise() {
  _size = platform::RectTransform::Get(Object())->Size();
  _localPosition = Object()->LocalPosition();
}

// The panel sits above the pointer, then is pushed in from the left, right and top edges. A 200 by
// 100 panel on a 1000 by 600 screen, pointer at (950, 580), gets x 950 - 50 = 900 and y 630 - 80 =
// 550.
Vector2 QuickDescription::PlaceAt(Vector2 pointer, Vector2 size, Vector2 screen) {
  const float halfWidth = size.x / 2, halfHeight = size.y / 2;
  float x = pointer.x;
  if (pointer.x <= halfWidth)
    x += halfWidth - pointer.x;
  else if (const float right = screen.x - pointer.x; right <= halfWidth)
    x -= halfWidth - right;
  float y = pointer.y + halfHeight;
  if (const float top = screen.y - y; top <= halfHeight) y -= halfHeight - top;
  return {x, y};
}

void QuickDescription::OnShown() {
  const Vector2 at = PlaceAt(platform::Input::MousePosition(), _size,
                             {static_cast<float>(platform::Screen::Width()), static_cast<float>(platform::Screen::Height())});
  // Interface objects on an overlay canvas stand in screen pixels already.
  if (auto* canvas = Object()->GetComponentInParent<platform::Canvas>(); canvas && !canvas->IsWorldSpace()) {
    Object()->SetPosition({at.x, at.y, 0});
    return;
  }
  platform::Camera* camera = platform::Camera::Main();
  if (!camera) return;
  Object()->SetPosition(camera->ScreenToWorldPoint({at.x, at.y, 10}));
}

void QuickDescription::OnHidden() {
  Object()->SetLocalPosition({_localPosition.x, _localPosition.y, 0});
  platform::Log::Debug("HIDING Description");
}
