#pragma once
// Turns an interface image into the dark, blurred backdrop behind windows and maps: black at 85 %
// opacity, drawn with the material of the blurrer's own (hidden) blur image.
#include "platform/base/CurrentInstance.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Image;
}

class ScreenBlurrer : public platform::Component {
 public:
  static constexpr float Opacity = 0.85f;
  platform::Ref<platform::Image> blur;
  bool isInitialized = false;
  platform::Ref<platform::SceneObject> ObjectToOpenAfterScreenshot;

  static ScreenBlurrer* Instance() { return s_instance.Get(); }
  // Only the first call does anything.
  void Init();
  // False (and nothing changes) without a blurrer.
  static bool SetBlurImage(platform::Image* image, platform::SceneObject* openAfter = nullptr);
  // Replaces the blurrer's children by one full backdrop and shows it on top.
  void PrintScreen();

 protected:
  void Initialise() override { Init(); }
  void OnDestroyed() override;

 private:
  static inline platform::SingleInstance<ScreenBlurrer> s_instance;
};
