#pragma once
// The body root of a battle unit: placed by the unit, facing left or right by mirroring its x
// scale, and the operations its animation clips call at their keyframes by these exact names.
// The animated body below it (Animatable) is what the clips move; the hold point (Grabbable) is
// where a grabbed unit hangs.
#include <cstdint>

#include "arena/client/battle/units/Unit.h"
#include "platform/anim/Animator.h"
#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"

namespace platform {
class BoxCollider2D;
class Rigidbody2D;
class SpriteRenderer;
class TrailRenderer;
}  // namespace platform

class Shaddow;

// Marker kinds scene objects may carry; they hold nothing and do nothing.
class Updatable : public platform::Component {};
class LateUpdatable : public platform::Component {};
class Reversible : public platform::Component {};

class Animatable : public platform::Component {
 public:
  Unit* unit = nullptr;
  // The body's box: off while the body flies after a throw.
  platform::BoxCollider2D* BodyBox = nullptr;
  void Init(Unit* owner);
  platform::Vector3 Position() const { return Object()->Position(); }
  void SetPosition(platform::Vector3 p) { Object()->SetPosition(p); }
};

// The hold point on the animated body: a grabbed unit's body hangs here until it is thrown.
class Grabbable : public platform::Component {
 public:
  platform::SpriteRenderer* SpriteDrawer = nullptr;
  // The unit last grabbed, kept after the release so its sounds can still be played.
  platform::Ref<::Unit> unit;
  platform::Ref<platform::SceneObject> UnitAnimatable;
  platform::Ref<platform::SceneObject> AnimatableParent;
  platform::Vector3 LocalPosition{};
  platform::Vector2 LocalScale{1, 1};
  float LocalRotation = 0;
  platform::Ref<platform::Animator> UnitAnimator;

  // Hides the hold point (and its marker sprite) until it holds someone.
  void Init();
  void GrabUnit(::Unit* target, ::Unit* grabbingUnit);
  void ReleaseUnit();
  bool IsHolding() const { return _holding; }

 private:
  bool _holding = false;
};

class Movable : public platform::Component, public platform::AnimationEventReceiver {
 public:
  static constexpr float SLOW_MOTION = 0.25f;
  static constexpr float SPEED_UP = 1.6f;

  Unit* unit = nullptr;
  ::Animatable* Animatable = nullptr;
  ::Grabbable* Grabbable = nullptr;
  // On the animated body: static until a throw lets the body fall.
  platform::Rigidbody2D* PhysicsBody = nullptr;
  float gravity_scale = 0.8f;
  static constexpr float THROW_TORQUE = 400.f;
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
  // The fall test of a thrown body, run by the target box each frame: it lands on its shadow's line.
  void UpdateMovable(float seconds);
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

  // Grab and throw: the acting unit takes hold of its target, throws it, and the body lands.
  void GrabTarget();
  void ReleaseTarget();
  void DropUnit();
  void HitTheGround();
  void MakeTargetScream();
  void MakeTargetOnHitSound();
  void PlaySoundOnTarget(SoundType type);
  void PlaySound(SoundType type);
  void CreateSplashAtGrabable(SplashEffectName name);
  void CreateDust();
  void CreateDustx2();
  void AddParticlesForATime(float seconds);
  // The end of the death animation: the explosion, the flash, the shake and the splatter, then the
  // unit dies and leaves the field.
  void OnDeath();
  void DimScreen();
  void UnDimScreen();
  void FlickerNormal();
  void ShakeCameraUp();
  void ShakeCamera_Down();
  void ShakeCamera_Left();
  void ShakeCamera_Right();
  void ShakeCamera_Horizontal();
  void ShakeCamera_Vertical();
  void ZoomJumpToOrigin();
  void OnUIUpdate();

 protected:
  void Initialise() override;

 private:
  void LookInDirection(DirectionType direction);
  int32_t Team() const;
  int32_t UnitKind() const;
  bool IsActingUnit() const;
  Shaddow* UnitShaddow() const;
  void SetBodyBox(bool on);
};
