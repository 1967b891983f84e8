#pragma once
// The body root of a battle unit: placed by the unit, facing left or right by mirroring its x
// scale, and the operations its animation clips call at their keyframes by these exact names.
// The animated body below it (Animatable) is what the clips move; the hold point (Grabbable) is
// where a grabbed unit hangs.
#include <cstdint>

#include "arena/client/battle/Unit.h"
#include "platform/anim/Animator.h"
#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"

namespace platform {
class TrailRenderer;
}

class Animatable : public platform::Component {
 public:
  Unit* unit = nullptr;
  void Init(Unit* owner) { unit = owner; }
  platform::Vector3 Position() const { return Object()->Position(); }
  void SetPosition(platform::Vector3 p) { Object()->SetPosition(p); }
};

class Grabbable : public platform::Component {
 public:
  // Hides the hold point until it holds someone.
  void Init() { Object()->SetActive(false); }
};

class Movable : public platform::Component, public platform::AnimationEventReceiver {
 public:
  static constexpr float SLOW_MOTION = 0.25f;
  static constexpr float SPEED_UP = 1.6f;

  Unit* unit = nullptr;
  ::Animatable* Animatable = nullptr;
  ::Grabbable* Grabbable = nullptr;
  float gravity_scale = 0.8f;
  DirectionType CurrentDirection = DirectionType::Right;
  platform::TrailRenderer* TrailRenderer = nullptr;
  bool hasTrail = false;
  bool IsMoving = false;
  platform::Vector2 latestPosition{0, 0};
  platform::Vector3 AnimatableInitialPosition{};
  platform::Vector2 InitialScale{1, 1};

  void Init(Unit* owner);
  platform::Vector2 Position() const;
  // Moves only when x or y changed; the body root's z is always 0.
  void SetPosition(platform::Vector2 p);
  // Turns a creature towards the x it moves to (fighters and bosses never turn).
  void AdjustRunningFacingDirection(float targetX);
  void SetDirection(DirectionType direction) { LookInDirection(direction); }
  // The fall test of a thrown body, run by the target box each frame; bodies are not thrown yet.
  void UpdateMovable(float /*seconds*/) {}
  void ResetAnimatablePosition();
  void SetAsNewPosition();
  void SetTrail(platform::TrailRenderer* trail);
  void SetMotionTrail_ON();
  void SetMotionTrail_OFF();

  // Clip events, called by these names from the unit's animation clips.
  void OnSubEventCompleted();
  void Wait();
  void OnFinishAppearing();
  void SetTransition_ON();
  void SetTransition_OFF();
  void SetOnTriggerAnimation(bool value);
  void StartAnimating();
  void StopAnimating();
  void FinishAnimating() { StopAnimating(); }
  void SoftZoom();
  void HardZoom();
  void ZoomToOrigin();
  void PlayFootstep();
  // Switches the body's animation state machine on or off.
  void ActivateAnimatable(bool on);
  void SetMoving(int value) { IsMoving = value == 1; }
  void OnWaitStateEntered();
  void StartSlowMotion();
  void EndSlowMotion();
  void SpeedUpTime();

 protected:
  void Initialise() override;

 private:
  void LookInDirection(DirectionType direction);
  int32_t Team() const;
  int32_t UnitKind() const;
};
