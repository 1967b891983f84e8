#pragma once
// While a button is held, after holdTime its click repeats at most clicksPerSecond times a second
// (at most once a frame); the ordinary click on release stays the button's own.
#include "platform/base/Ref.h"
#include "platform/base/Time.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

class HoldButton : public platform::Component, public platform::IPointerDownHandler, public platform::IPointerUpHandler {
 public:
  float clicksPerSecond = 50;
  float holdTime = 0.2f;
  float Timer = 0;
  float HoldTimer = 0;
  bool IsPressed = false;
  platform::Ref<platform::Button> Button;

  void OnPointerDown(platform::PointerEventData&) override {
    if (!Button) return;
    IsPressed = true;
    Timer = 1 / clicksPerSecond;
    HoldTimer = 0;
  }
  void OnPointerUp(platform::PointerEventData&) override { IsPressed = false; }
  // One frame of holding.
  void Step(float dt) {
    if (!IsPressed) return;
    HoldTimer += dt;
    if (HoldTimer < holdTime) return;
    Timer += dt;
    if (Timer >= 1 / clicksPerSecond) {
      Timer = 0;
      if (Button && Button->IsInteractable()) Button->onClick.Invoke();
    }
  }

 protected:
  void OnShown() override { Button = GetComponent<platform::Button>(); }
  void OnHidden() override { IsPressed = false; }
  void Tick() override { Step(platform::Time::DeltaTime()); }
};
