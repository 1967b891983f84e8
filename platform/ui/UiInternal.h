#pragma once
// Shared by the drawing pass and the event system; not for other modules.
#include <functional>

#include "platform/base/Math.h"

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

// Every enabled graphic of the canvases in drawing order (bottom first).
void VisitGraphics(const std::function<void(const UiVisit&)>& visit);

}  // namespace detail
}  // namespace platform
