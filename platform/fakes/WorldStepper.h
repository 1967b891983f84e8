#pragma once
// The frame loop of the floors without a screen, for their tests: builds a scene and steps frames
// with a fixed delta through the object model's passes, in the application's order (main-loop
// tasks, first frames, ticks, delayed calls and routines, late ticks, end of frame, deferred
// destruction), without input, physics, drawing or sound. Everything is reset when it goes.
#include <functional>
#include <string>

#include "platform/core/SceneObject.h"

namespace platform::testing {

class WorldStepper {
 public:
  explicit WorldStepper(float dt = 1.f / 60.f, uint64_t seed = 12345);
  ~WorldStepper();
  WorldStepper(const WorldStepper&) = delete;
  WorldStepper& operator=(const WorldStepper&) = delete;

  // Creates a scene "Test" (index 0) and builds it inside a build scope.
  Scene* BuildScene(const std::function<void(Scene&)>& builder, std::string name = "Test");
  void Step(int frames = 1);
  void StepSeconds(float seconds);

 private:
  float _dt;
};

}  // namespace platform::testing
