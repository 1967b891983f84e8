#pragma once
// Progress of work spread over frames (scene loads). Routines wait on it with Until.
#include <functional>

#include "platform/core/Callbacks.h"

namespace platform {

struct AsyncOperation {
  float progress = 0;  // a load reaches 0.9 when ready and 1 once activated
  bool isDone = false;
  bool allowSceneActivation = true;
  // Called once, when done, unless its owner has gone by then.
  Callback<void()> completed;
  void OnCompleted(const Lifetimed* owner, std::function<void()> fn) { completed = Callback<void()>(owner, std::move(fn)); }
  void Complete() {
    progress = 1;
    isDone = true;
    auto fn = std::move(completed);
    completed = nullptr;
    fn();
  }
};

}  // namespace platform
