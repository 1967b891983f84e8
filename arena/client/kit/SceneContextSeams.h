#pragma once
// What the hub's context view asks of the previous scene's mediators before its own context
// starts: the menu shell and the camera mediator still registered give up their instances, so
// the new scene's take them when they register.
#include "platform/base/Event.h"

struct SceneContextSeams {
  static inline platform::Event<> ClearMenuManagerInstance;
  static inline platform::Event<> ClearCameraInstance;
};
