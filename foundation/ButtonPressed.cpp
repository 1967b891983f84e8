/*
 * Turns a held pointer into repeated clicks: pressing resets both timers, and each tick hands the
 * frame time to Step, which invokes the button's own onClick.
 */
#include "foundation/ButtonPressed.h"

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/ui/Selectable.h"

void ButtonPressed::Initialise() {
  if (!Button) Button = Object()->GetComponent<platform::Button>();
}

void ButtonPressed::AddHolderToButton(platform::Button* button) {
  if (!button) return;
  if (button->Object()->GetComponent<ButtonPressed>()) {
    if (platform::Log::IsDebugBuild()) platform::Log::Error("Trying to add second Button Pressed!");
    return;
  }
  button->Object()->AddComponent<ButtonPressed>()->Button = button;
}

void ButtonPressed::OnPointerDown(platform::PointerEventData&) {
  isHeld = true;
  timer = iterationTimer = 0;
}

bool ButtonPressed::Step(float dt) {
  if (!isHeld) return false;
  timer += dt;
  // The frame that passes the delay already counts towards the interval. With frames of 0.25 s,
  // the second reaches 0.5 s, clicks and carries over 0.15 s.
  if (timer <= HoldDelay) return false;
  iterationTimer += dt;
  if (iterationTimer < RepeatInterval) return false;
  // One repeat a frame at most; the rest carries over.
  iterationTimer -= RepeatInterval;
  if (Button) Button->onClick.Invoke();
  return true;
}

void ButtonPressed::Tick() { Step(platform::Time::DeltaTime()); }
