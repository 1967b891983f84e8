#pragma once
// Hides its object when the scene starts (in a debug build a debug-only object stays).
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"

class HideAtStart : public platform::Component {
 public:
  bool debugOnly = false;

 protected:
  void OnFirstFrame() override {
    if (debugOnly && platform::Log::IsDebugBuild()) return;
    Object()->SetActive(false);
  }
};
