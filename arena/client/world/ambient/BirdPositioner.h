#pragma once
// The hub's birds: each flies a path of its positioner's animation; every positioner starts its path
// at a phase of its own, so the birds do not fly in step.
#include <cstdint>
#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

namespace world {

class Bird : public platform::Component {
 public:
  platform::Ref<platform::Animator> Animator;
  platform::SpritePtr _wingsUp, _wingsDown;
  void FlipWings();

 protected:
  void OnFirstFrame() override;

 private:
  bool _down = false;
};

class BirdPositioner : public platform::Component, public platform::AnimationEventReceiver, public platform::AnimatedFloats {
 public:
  platform::Ref<world::Bird> Bird;
  platform::Ref<platform::Animator> Animator;
  int32_t flyingPattern = 0;
  // Shared by every positioner of the process.
  static inline float pattern = 0;
  float offset = 0;
  bool isInit = false;

  void FlipWings();
  // The path's curves place the bird ("_x", "_y" in the positioner's local units).
  bool SetAnimatedFloat(std::string_view property, float value) override;

 protected:
  void Initialise() override;
  void OnShown() override;
};

}  // namespace world
