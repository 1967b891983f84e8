#pragma once
// The main game's boot screen: waits half a second, then replaces every scene with the next one
// while a bar fills (progress / 0.9, at most 1).
#include <memory>
#include <string>

#include "platform/core/AsyncOperation.h"
#include "platform/base/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Image;
}

class ZorvSceneLoader : public platform::Component {
 public:
  std::string _nextSceneName;
  platform::Ref<platform::Image> _loadingBar;  // optional

  void LoadNextSceneAsync();
  // The bar's fill for a load progress.
  static float BarFill(float progress);

 protected:
  void Initialise() override;
  void OnFirstFrame() override;

 private:
  static platform::Routine LoadRoutine(platform::Ref<ZorvSceneLoader> self);
  bool _started = false;
};
