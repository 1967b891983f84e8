#pragma once
// A screen of the tour that shows a world of its own (the hub's base, a battle) while the game's
// scene stays behind it: the world stands at the scene's root on a layer of its own, its camera
// draws it over the scene's and sees nothing else, its world-space texts go through that camera,
// and the scene's own canvases are hidden until the screen goes.
#include <vector>

#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Canvas;
}

namespace kit {

class TourWorld : public platform::Component {
 public:
  static constexpr int32_t kLayer = 28;
  platform::Ref<platform::SceneObject> world;

  // Layers, camera and canvases made since are taken in too (the world builds itself on).
  void KeepApart();

 protected:
  void Initialise() override;
  void Tick() override { KeepApart(); }
  void OnDestroyed() override;

 private:
  std::vector<platform::Ref<platform::Canvas>> _hidden;
};

}  // namespace kit
