#pragma once
// The hub's programmer at his desk.
#include <cstdint>

#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Animator;
}

namespace world {

// A decoration that switches between three idle moods at random.
class Programmer : public platform::Component {
 public:
#define PROGRAMMER_STATE(X) X(Thinking, 0) X(Programming, 1) X(Angry, 2)
  NAMED_MEMBER_ENUM(State, int32_t, PROGRAMMER_STATE)
  State _currentState = State::Thinking;
  platform::Ref<platform::Animator> Animator;
  float _timer = 0;

  void PickState();
  void Step(float dt);

 protected:
  void OnFirstFrame() override;
  void Tick() override;
};

}  // namespace world
