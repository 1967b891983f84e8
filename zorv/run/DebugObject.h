#pragma once
// An object that only debug builds show; the debug test mode hides it.
#include "platform/core/SceneObject.h"

class DebugObject : public platform::Component {
 protected:
  void OnFirstFrame() override;
};
