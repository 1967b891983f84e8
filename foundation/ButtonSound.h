#pragma once
// Clicks when the button or toggle on the same object is pressed or changed.
#include "platform/core/SceneObject.h"

class ButtonSound : public platform::Component {
 protected:
  void Initialise() override;
};
