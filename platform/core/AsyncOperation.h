#pragma once
// Progress of work spread over frames (scene loads). Routines wait on it with Until.
#include <functional>

namespace platform {

struct AsyncOperation {
  float progress = 0;  // a load reaches 0.9 when ready and 1 once activated
  bool isDone = false;
  bool allowSceneActivation = true;
  std::function<void()> completed;  // called once, when done
  void Complete() {
    progress = 1;
    isDone = true;
    if (completed) {
      auto fn = std::move(completed);
      completed = nullptr;
      fn();
    }
  }
};

}  // namespace platform
