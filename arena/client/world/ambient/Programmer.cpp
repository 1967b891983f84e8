/*
 * Counts down a random one to three seconds, then draws one of the moods and fires the animator
 * trigger that carries its name.
 */
#include "arena/client/world/ambient/Programmer.h"

#include "platform/anim/Animator.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"

namespace world {

void Programmer::OnFirstFrame() {
  if (!Animator) Animator = Object()->GetComponentInChildren<platform::Animator>(true);
  PickState();
}

void Programmer::PickState() {
  const auto next = static_cast<State>(platform::Random::Range(0, 3));
  // Drawing the current mood again fires no trigger, while the timer below restarts either way.
  if (next != _currentState) {
    _currentState = next;
    if (Animator) Animator->SetTrigger(EnumToString(next));
  }
  _timer = platform::Random::Range(1.f, 3.f);
}

void Programmer::Step(float dt) {
  _timer -= dt;
  if (_timer < 0) PickState();
}

void Programmer::Tick() { Step(platform::Time::DeltaTime()); }

}  // namespace world
