#pragma once
// Hold to repeat: while a button is held down, after 0.4 s its click repeats every 0.1 s.
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/EventSystem.h"

namespace platform {
class Button;
}

class ButtonPressed : public platform::Component, public platform::IPointerDownHandler, public platform::IPointerUpHandler {
 public:
  static constexpr float HoldDelay = 0.4f;
  static constexpr float RepeatInterval = 0.1f;
  platform::Ref<platform::Button> Button;
  float timer = 0;
  float iterationTimer = 0;
  bool isHeld = false;

  // Gives the button the hold-to-repeat behaviour once; nothing for no button.
  static void AddHolderToButton(platform::Button* button);
  void OnPointerDown(platform::PointerEventData&) override;
  void OnPointerUp(platform::PointerEventData&) override { isHeld = false; }
  void OnRelease() { isHeld = false; }
  // One frame of holding: true when the click repeated.
  bool Step(float dt);

 protected:
  void Initialise() override;
  void Tick() override;
  void OnHidden() override { isHeld = false; }
};
