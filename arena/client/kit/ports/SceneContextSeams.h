#pragma once
// What the hub's context view asks of the previous scene's camera mediator before its own context
// starts: one still registered gives up its instance, so the new scene's takes it when it
// registers. (The menu shell is the shell's own and is told directly.)
#include "platform/base/Event.h"

struct SceneContextSeams {
  static inline platform::Event<> ClearCameraInstance;
};
