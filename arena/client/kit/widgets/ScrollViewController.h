/*
 * Moves a ScrollRect's normalized position, where 1 is the top and 0 the bottom. A
 * ScrollRectButton calls Move when the pointer enters it, which sets direction and speed; Tick
 * then passes each frame's time to Step until the pointer leaves or an end is reached. An unset
 * reference on either side means that nothing moves.
 */
#pragma once
// Arrow-driven scrolling: while an arrow is pointed at, the scroll view moves up or down and stops
// exactly at its end.
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/base/Time.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"

class ScrollRectButton;

class ScrollViewController : public platform::Component {
 public:
#define SCROLL_VIEW_STATE(X) X(MovingUp, 0) X(MovingDown, 1) X(Stopped, 2)
  NAMED_MEMBER_ENUM(ScrollState, int32_t, SCROLL_VIEW_STATE)
#define SCROLL_BUTTON_TYPE(X) X(UpArrow, 0) X(DownArrow, 1)
  NAMED_MEMBER_ENUM(ButtonType, int32_t, SCROLL_BUTTON_TYPE)

  platform::Ref<platform::ScrollRect> CurrentScrollRect;
  ScrollState State = ScrollState::Stopped;
  float velocity = 0;

  // These two change only the direction; the speed stays what the last Move set, and is 0 before
  // the first.
  void GoUp() { State = ScrollState::MovingUp; }
  void GoDown() { State = ScrollState::MovingDown; }
  void Stop() { State = ScrollState::Stopped; }
  void Move(ButtonType type) {
    State = type == ButtonType::UpArrow ? ScrollState::MovingUp : ScrollState::MovingDown;
    // In whole scroll ranges a second: 48 / 12 = 4 crosses the full range in a quarter of a
    // second.
    velocity = CurrentScrollRect ? CurrentScrollRect->ScrollSensitivity() / 12 : 0;
  }
  void Step(float dt) {
    platform::ScrollRect* scroll = CurrentScrollRect.Get();
    if (!scroll || State == ScrollState::Stopped) return;
    float y = scroll->VerticalNormalizedPosition();
    if (State == ScrollState::MovingDown) {
      y -= dt * velocity;
      // Clamping and stopping in one step keeps a long frame from overshooting: 0.1 - 0.05 * 4
      // would be -0.1.
      if (y <= 0) y = 0, State = ScrollState::Stopped;
    } else {
      y += dt * velocity;
      if (y >= 1) y = 1, State = ScrollState::Stopped;
    }
    scroll->SetVerticalNormalizedPosition(y);
  }

 protected:
  void Initialise() override {
    CurrentScrollRect = GetComponent<platform::ScrollRect>();
    if (CurrentScrollRect) CurrentScrollRect->SetScrollSensitivity(48);
  }
  void Tick() override { Step(platform::Time::DeltaTime()); }
};

class ScrollRectButton : public platform::Component, public platform::IPointerEnterHandler, public platform::IPointerExitHandler {
 public:
  ScrollViewController::ButtonType type = ScrollViewController::ButtonType::UpArrow;
  platform::Ref<ScrollViewController> controller;
  platform::Ref<platform::Image> arrowImage;

  void OnPointerEnter(platform::PointerEventData&) override {
    if (controller) controller->Move(type);
  }
  void OnPointerExit(platform::PointerEventData&) override {
    if (controller) controller->State = ScrollViewController::ScrollState::Stopped;
  }
};
