#pragma once
// Activates or deactivates its own object, from a control or an animation.
#include "platform/core/SceneObject.h"

class ObjectToggle : public platform::Component {
 public:
  void Activate() {
    if (!Object()->ActiveSelf()) Object()->SetActive(true);
  }
  void Deactivate() {
    if (Object()->ActiveSelf()) Object()->SetActive(false);
  }
};
