#pragma once
// Screens are laid out on the 1920x1080 reference. On a wide phone the canvas is shorter than the
// reference; a laid-out screen shrinks to fit it, centred.
#include "platform/core/SceneObject.h"

namespace kit {

// Keeps its object (a 1920x1080 box) scaled to fit its parent's rectangle, never above 1.
class FitLayout : public platform::Component {
 protected:
  void Tick() override;
};

// Makes `screen` (built stretched over its parent) a 1920x1080 box, centred, that shrinks to fit.
void FitToScreen(platform::SceneObject* screen);

}  // namespace kit
