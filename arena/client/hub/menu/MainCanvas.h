#pragma once
// The hub's main canvas: a language change refreshes every self-updating label beneath it, shown
// or not, and its world camera turns taps into world points.
#include "foundation/Option.h"
#include "foundation/TextUpdater.h"
#include "platform/base/CurrentInstance.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Camera;
class Canvas;
}  // namespace platform

class MainCanvas : public platform::Component {
 public:
  // Absent outside the hub.
  static MainCanvas* Instance() { return s_instance.Get(); }
  // The world camera of the hub's main canvas; none without one.
  static platform::Camera* WorldCamera();

  platform::Canvas* Canvas = nullptr;

  void OnLanguageUpdated();
  void SetVisible(bool visible);

 protected:
  void Initialise() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  static inline platform::SingleInstance<MainCanvas> s_instance;
};
