/*
 * Moves and turns a unit's body and turns the events in its animation clips into actions.
 * Initialise binds the event names to methods, and most of these pass the call on to the unit, its
 * sounds, the effects or the camera hooks. A throw runs through two bodies: the acting unit's
 * GrabTarget hangs the target's Animatable on its hold point, ReleaseTarget hands it back and
 * calls DropUnit on the target's own Movable, and that one falls until UpdateMovable sees it reach
 * the ground. Init has to run first, since it finds the Animatable, physics body and hold point
 * the rest relies on.
 */
#include "arena/client/battle/units/Movable.h"

#include <cmath>

#include "arena/client/battle/BattleMediator.h"
#include "arena/client/battle/units/Shaddow.h"
#include "arena/client/battle/units/Unit.h"
#include "arena/client/battle/effects/UnitEffectManager.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/effects/SplashEffects.h"
#include "arena/rules/UnitInfo.h"
#include "foundation/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr int32_t RIGHT_TEAM = 1;
}

// A body without a box is reported in debug builds only, and the unit goes on without it:
// SetBodyBox checks for the box before using it.
void Animatable::Init(Unit* owner) {
  unit = owner;
  BodyBox = Object()->GetComponent<platform::BoxCollider2D>();
  if (!BodyBox && platform::Log::IsDebugBuild()) platform::Log::Error("Null box COllider!");
}

// The hold point starts switched off with its sprite hidden, and GrabUnit switches on only the
// object.
void Grabbable::Init() {
  SpriteDrawer = Object()->GetComponentInChildren<platform::SpriteRenderer>(true);
  if (SpriteDrawer) SpriteDrawer->Object()->SetActive(false);
  Object()->SetActive(false);
}

namespace {
Movable* BodyOf(Unit* u) { return u ? u->Object()->GetComponentInChildren<Movable>(true) : nullptr; }
}  // namespace

// The target is remembered before the checks, so the sound events on the target can reach it even
// when nothing was grabbed. _holding is set only after a full grab, which makes a later
// ReleaseUnit do nothing if the grab stopped early.
void Grabbable::GrabUnit(Unit* target, Unit* grabbingUnit) {
  unit = platform::Ref<Unit>(target);
  if (!target || !target->IsAlive) return;
  Movable* body = BodyOf(target);
  if (!body || !body->Animatable) {
    platform::Log::Warning("A grabbed unit without a body stays where it is");
    return;
  }
  target->IsGrabbedBy(grabbingUnit);
  platform::SceneObject* held = body->Animatable->Object();
  UnitAnimator = platform::Ref<platform::Animator>(target->Animator());
  UnitAnimatable = platform::Ref<platform::SceneObject>(held);
  AnimatableParent = platform::Ref<platform::SceneObject>(held->Parent());
  // The pose has to be noted before SetParent, because local values are relative to the parent.
  // ReleaseUnit uses the scale, and the thrown unit's HitTheGround reads the position and rotation
  // from here.
  LocalPosition = held->LocalPosition();
  LocalScale = held->LocalScale();
  LocalRotation = held->GetTransform().localRotation;
  held->SetParent(Object(), true);
  held->SetPosition(Object()->Position());
  // The target's animator is stopped so that it does not pose the body while the grabber carries
  // it.
  if (platform::Animator* animator = target->Animator()) animator->SetEnabled(false);
  Object()->SetActive(true);
  _holding = true;
}

void Grabbable::ReleaseUnit() {
  // A second release, or one without a grab, ends here. The flag is cleared before the calls
  // below, so a release that came back in through them would do nothing.
  if (!_holding) return;
  _holding = false;
  platform::SceneObject* held = UnitAnimatable.Get();
  Unit* target = unit.Get();
  // The body and the unit are held by reference and checked separately, since either may be gone
  // by now. Only the scale is put back; the position stays where the grabber let go, so the fall
  // starts there.
  if (held) {
    held->SetParent(AnimatableParent.Get(), true);
    held->SetLocalScale(LocalScale);
  }
  if (target) {
    Unit::Seams::FollowUnit.Invoke(*target);
    // The fall belongs to the thrown unit, so its own Movable is told and not the grabber's.
    if (Movable* body = BodyOf(target)) body->DropUnit();
  }
  Object()->SetActive(false);
}

// Without an owner both the team and the kind read as 0: the left-hand team, and a kind that does
// not turn while running.
int32_t Movable::Team() const { return unit ? unit->TeamId : 0; }
int32_t Movable::UnitKind() const { return unit ? static_cast<int32_t>(unit->UnitType) : 0; }

// The order matters: the Animatable is found first, because the scale, the physics body and the
// hold point are all taken from it. Without one the scale falls back to (1, 1) and the unit has
// neither physics nor hold point.
void Movable::Init(Unit* owner) {
  unit = owner;
  Animatable = Object()->GetComponentInChildren<::Animatable>(true);
  if (Animatable) {
    Animatable->Init(owner);
    AnimatableInitialPosition = Animatable->Position();
  }
  const platform::Vector2 bodyScale = Animatable ? Animatable->Object()->LocalScale() : platform::Vector2{1, 1};
  // The right-hand team faces left; drawings made facing left flip the other way round.
  const bool right = Team() == RIGHT_TEAM;
  const DirectionType drawn = unit ? unit->_defaultFacingDirection : DirectionType::Right;
  CurrentDirection = right ? DirectionType::Left : DirectionType::Right;
  // With a body scale of 1.2 on the right-hand team, a drawing made facing right gets -1.2, and
  // one made facing left gets -(-1.2) = 1.2. Both end up facing left on screen.
  const float signedScale = right ? -bodyScale.x : bodyScale.x;
  const float x = drawn == DirectionType::Right ? signedScale : -signedScale;
  Object()->SetLocalScale({x, bodyScale.y});
  InitialScale = Object()->LocalScale();
  if (Animatable) {
    // An existing physics body is reused, otherwise one is added. It stays static, so gravity does
    // not move the unit until DropUnit makes it dynamic.
    PhysicsBody = Animatable->Object()->GetComponent<platform::Rigidbody2D>();
    if (!PhysicsBody) PhysicsBody = Animatable->Object()->AddComponent<platform::Rigidbody2D>();
    PhysicsBody->SetBodyType(platform::BodyType::Static);
  }
  Grabbable = Animatable ? Animatable->Object()->GetComponentInChildren<::Grabbable>(true) : nullptr;
  if (Grabbable) Grabbable->Init();
}

platform::Vector2 Movable::Position() const {
  const platform::Vector3 p = Object()->Position();
  return {p.x, p.y};
}

void Movable::SetPosition(platform::Vector2 p) {
  // Compares with the last value written here, not with where the object is now. A move made in
  // some other way is therefore not undone by writing the same position again.
  if (p.x == latestPosition.x && p.y == latestPosition.y) return;
  latestPosition = p;
  // Depth is put back to 0 by each write that gets this far.
  Object()->SetPosition({p.x, p.y, 0});
}

// Turning means changing the sign of the x scale, which works whichever way the drawing was made.
// It also means that a repeated direction must return early, and that callers may pass only Left
// or Right, since another value would flip the body too.
void Movable::LookInDirection(DirectionType direction) {
  if (direction == CurrentDirection) return;
  CurrentDirection = direction;
  const platform::Vector2 s = Object()->LocalScale();
  Object()->SetLocalScale({-s.x, s.y});
}

// Turns a running creature towards its goal. For example, at x = 3 with the goal at 8, d is -5 and
// the body looks right. If d is exactly 0 away from home, the facing stays as it was.
void Movable::AdjustRunningFacingDirection(float targetX) {
  const int32_t kind = UnitKind();
  // Only kinds from 100 to 499 turn; the others keep the facing Init gave them.
  if (kind < 100 || kind > 499) return;
  const float x = Position().x;
  const float d = x - targetX;
  // Both distances must be within 0.01. A left-hand unit at home with its goal 0.005 to the left
  // gives d = 0.005, which would turn it left; this branch keeps it facing right.
  if (std::fabs(d) <= 0.01f && std::fabs(x - (unit ? unit->InitialPosition.x : 0.f)) <= 0.01f) {
    LookInDirection(Team() == RIGHT_TEAM ? DirectionType::Left : DirectionType::Right);
    return;
  }
  if (d > 0) LookInDirection(DirectionType::Left);
  else if (d < 0) LookInDirection(DirectionType::Right);
}

void Movable::ResetAnimatablePosition() {
  if (Animatable) Animatable->Object()->SetLocalPosition({0, 0, 0});
}

// Brings the root to where the animation has carried the body, without a visible jump. With the
// root at 2 and the body at 5, moving the root to 5 takes the body along to 8, so the body is
// written back to 5. The world position must be read before the root moves.
void Movable::SetAsNewPosition() {
  if (!Animatable) return;
  const platform::Vector3 body = Animatable->Position();
  Object()->SetPosition(body);
  Animatable->SetPosition(body);
  AnimatableInitialPosition = Animatable->Position();
}

void Movable::SetTrail(platform::TrailRenderer* trail) {
  // A new trail starts silent, and a null pointer turns the trail events into no-ops.
  TrailRenderer = trail;
  if (trail) trail->SetEmitting(false);
}

void Movable::SetMotionTrail_ON() {
  // hasTrail remembers the state, so a repeated event does not touch the trail again.
  if (!TrailRenderer || hasTrail) return;
  hasTrail = true;
  TrailRenderer->SetEmitting(true);
}

void Movable::SetMotionTrail_OFF() {
  if (!TrailRenderer || !hasTrail) return;
  hasTrail = false;
  TrailRenderer->SetEmitting(false);
}

void Movable::OnWaitStateEntered() {
  // A trail left on by the previous clip is ended here, so clips need not each switch it off.
  SetMotionTrail_OFF();
  IsMoving = true;
}

// These three set the global time scale for the whole game, not just for this unit, and it holds
// until the next of these events changes it.
void Movable::StartSlowMotion() { platform::Time::SetTimeScale(SLOW_MOTION); }
void Movable::EndSlowMotion() { platform::Time::SetTimeScale(1.f); }
void Movable::SpeedUpTime() { platform::Time::SetTimeScale(SPEED_UP); }

// The strings are the names stored in the animation clips and must match them exactly; a method
// can be renamed freely, its string cannot. Methods without arguments are bound directly, and the
// lambdas unpack the event's number for the others.
void Movable::Initialise() {
  using E = platform::AnimationEvent;
  OnAnimationEvent("OnSubEventCompleted", &Movable::OnSubEventCompleted);
  OnAnimationEvent("Wait", &Movable::Wait);
  OnAnimationEvent("OnFinishAppearing", &Movable::OnFinishAppearing);
  OnAnimationEvent("SetTransition_ON", &Movable::SetTransition_ON);
  OnAnimationEvent("SetTransition_OFF", &Movable::SetTransition_OFF);
  OnAnimationEvent("SetOnTriggerAnimation", [this](const E& e) { SetOnTriggerAnimation(e.intParameter != 0); });
  OnAnimationEvent("StartAnimating", &Movable::StartAnimating);
  OnAnimationEvent("StopAnimating", &Movable::StopAnimating);
  OnAnimationEvent("FinishAnimating", &Movable::FinishAnimating);
  OnAnimationEvent("SetMoving", [this](const E& e) { SetMoving(e.intParameter); });
  OnAnimationEvent("OnWaitStateEntered", &Movable::OnWaitStateEntered);
  OnAnimationEvent("StartSlowMotion", &Movable::StartSlowMotion);
  OnAnimationEvent("EndSlowMotion", &Movable::EndSlowMotion);
  OnAnimationEvent("SpeedUpTime", &Movable::SpeedUpTime);
  OnAnimationEvent("SoftZoom", &Movable::SoftZoom);
  OnAnimationEvent("HardZoom", &Movable::HardZoom);
  OnAnimationEvent("ZoomToOrigin", &Movable::ZoomToOrigin);
  OnAnimationEvent("PlayFootstep", &Movable::PlayFootstep);
  OnAnimationEvent("SetAsNewPosition", &Movable::SetAsNewPosition);
  OnAnimationEvent("SetMotionTrail_ON", &Movable::SetMotionTrail_ON);
  OnAnimationEvent("SetMotionTrail_OFF", &Movable::SetMotionTrail_OFF);
  OnAnimationEvent("GrabTarget", &Movable::GrabTarget);
  OnAnimationEvent("ReleaseTarget", &Movable::ReleaseTarget);
  OnAnimationEvent("MakeTargetScream", &Movable::MakeTargetScream);
  OnAnimationEvent("MakeTargetOnHitSound", &Movable::MakeTargetOnHitSound);
  // The clip's number is cast without a range check. PlaySound passes values it has no case for to
  // the shared player.
  OnAnimationEvent("PlaySoundOnTarget", [this](const E& e) { PlaySoundOnTarget(static_cast<SoundType>(e.intParameter)); });
  OnAnimationEvent("PlaySound", [this](const E& e) { PlaySound(static_cast<SoundType>(e.intParameter)); });
  OnAnimationEvent("CreateSplashAtGrabable",
                   [this](const E& e) { CreateSplashAtGrabable(static_cast<SplashEffectName>(e.intParameter)); });
  OnAnimationEvent("CreateDust", &Movable::CreateDust);
  OnAnimationEvent("CreateDustx2", &Movable::CreateDustx2);
  // This is the one event here that reads the float parameter, as a duration in seconds.
  OnAnimationEvent("AddParticlesForATime", [this](const E& e) { AddParticlesForATime(e.floatParameter); });
  OnAnimationEvent("OnDeath", &Movable::OnDeath);
  OnAnimationEvent("DimScreen", &Movable::DimScreen);
  OnAnimationEvent("UnDimScreen", &Movable::UnDimScreen);
  OnAnimationEvent("FlickerNormal", &Movable::FlickerNormal);
  OnAnimationEvent("ShakeCameraUp", &Movable::ShakeCameraUp);
  OnAnimationEvent("ShakeCamera_Down", &Movable::ShakeCamera_Down);
  OnAnimationEvent("ShakeCamera_Left", &Movable::ShakeCamera_Left);
  OnAnimationEvent("ShakeCamera_Right", &Movable::ShakeCamera_Right);
  OnAnimationEvent("ShakeCamera_Horizontal", &Movable::ShakeCamera_Horizontal);
  OnAnimationEvent("ShakeCamera_Vertical", &Movable::ShakeCamera_Vertical);
  OnAnimationEvent("ZoomJumpToOrigin", &Movable::ZoomJumpToOrigin);
  OnAnimationEvent("OnUIUpdate", &Movable::OnUIUpdate);
  OnAnimationEvent("SetDirection", [this](const E& e) {
    // Only the two facings mirror the body; anything else would flip it by mistake.
    const auto d = static_cast<DirectionType>(e.intParameter);
    if (d == DirectionType::Left || d == DirectionType::Right) SetDirection(d);
  });
}

// Like the forwarding methods below, this does nothing before Init has set the unit.
void Movable::OnSubEventCompleted() {
  if (unit) unit->OnSubEventCompleted();
}
void Movable::Wait() {
  if (unit) unit->OnWait();
}
void Movable::OnFinishAppearing() {
  if (unit) unit->OnAppearingCompleted();
}
void Movable::SetTransition_ON() {
  if (unit) unit->SetTransitionState(true);
}
void Movable::SetTransition_OFF() {
  if (unit) unit->SetTransitionState(false);
}
void Movable::SetOnTriggerAnimation(bool value) {
  if (unit) unit->SetOnTriggerAnimation(value);
}
void Movable::StartAnimating() {
  if (unit) unit->SetIsAnimating(true);
}
void Movable::StopAnimating() {
  if (unit) unit->SetIsAnimating(false);
}
void Movable::SoftZoom() {
  // The clip sends no factor; it is fixed at 0.7 here and at 0.5 for the hard zoom.
  if (unit) Unit::Seams::ZoomInOnUnit.Invoke(*unit, 0.7f);
}
void Movable::HardZoom() {
  if (unit) Unit::Seams::HardZoomInOnUnit.Invoke(*unit, 0.5f);
}
void Movable::ZoomToOrigin() { Unit::Seams::ReturnToOrigin.Invoke(); }

void Movable::ActivateAnimatable(bool on) {
  // The animator sits on this object, not on the Animatable child. Switching it off leaves the
  // child free to be moved by physics.
  if (auto* animator = Object()->GetComponent<platform::Animator>()) animator->SetEnabled(on);
}

void Movable::PlayFootstep() {
  // An ethereal unit makes no footsteps, even if it is a giant or a boss, because this check comes
  // first.
  if (!unit || unit->IsEthereal) return;
  if (UnitInfo::IsGiant(unit->UnitType) || UnitInfo::IsBoss(unit->UnitType) || unit->HasEffect(EffectName::Grow)) {
    SoundPlayer::PlayClip(SoundPlayer::GetClip("boss_footstep"), 1);
    return;
  }
  static const char* const steps[] = {"stepdirt_1", "stepdirt_2", "stepdirt_3"};
  // The bound of 3 matches the number of step names above, so the two have to change together.
  SoundPlayer::PlayClip(SoundPlayer::GetClip(steps[platform::Random::Range(0, 3)]), 1);
}

// ---- grab and throw ----

bool Movable::IsActingUnit() const {
  // The same clip events can reach any body, so grabbing and releasing are limited to the unit
  // whose turn the mediator holds. Without a mediator nobody is acting.
  BattleMediator* mediator = BattleMediator::Instance();
  return unit && mediator && mediator->CurrentUnit.Get() == unit;
}

Shaddow* Movable::UnitShaddow() const { return unit ? unit->Object()->GetComponentInChildren<Shaddow>(true) : nullptr; }

void Movable::SetBodyBox(bool on) {
  if (Animatable && Animatable->BodyBox) Animatable->BodyBox->SetEnabled(on);
}

void Movable::GrabTarget() {
  if (!IsActingUnit() || !Grabbable) return;
  Unit* target = unit->TargetUnit();
  if (!target) return;
  // The hit animation is started before the grab because GrabUnit switches the target's animator
  // off.
  target->PlayTakeDamageAnimation();
  Grabbable->GrabUnit(target, unit);
}

void Movable::ReleaseTarget() {
  if (IsActingUnit() && Grabbable) Grabbable->ReleaseUnit();
}

// Runs on the thrown unit's own body. Without a physics body it returns before anything is
// changed; otherwise the unit would count as falling with nothing to bring it down.
void Movable::DropUnit() {
  if (!PhysicsBody) {
    if (platform::Log::IsDebugBuild()) platform::Log::Error("Error - missing rigid body");
    return;
  }
  if (unit && unit->SoundManager) unit->SoundManager->PlayOnDeath();
  // The box and the animator are both off during the fall, and HitTheGround turns both on again. A
  // running animator could write its pose over the movement from physics.
  SetBodyBox(false);
  ActivateAnimatable(false);
  if (unit) {
    unit->IsFreefalling = true;
    unit->SetIsGrabbed(false);
  }
  // The body has to be dynamic before the torque is added, since a static body does not react to
  // forces.
  PhysicsBody->SetBodyType(platform::BodyType::Dynamic);
  PhysicsBody->SetGravityScale(gravity_scale);
  PhysicsBody->SetSimulated(true);
  PhysicsBody->AddTorque(THROW_TORQUE);
}

// Checks by height and not by collision, as the box is off during the fall. With the shadow at y =
// -1, a body at -0.4 is still falling and one at -1.05 has landed. Without a shadow the root's own
// height serves as the ground.
void Movable::UpdateMovable(float /*seconds*/) {
  if (!unit || !unit->IsFreefalling || !PhysicsBody) return;
  Shaddow* shadow = UnitShaddow();
  const float ground = shadow ? shadow->Position().y : Position().y;
  if (PhysicsBody->Object()->Position().y <= ground) HitTheGround();
}

// Ends the fall in steps that build on each other: physics stops, the pose is restored, the
// animator runs again, and only then does the state change.
void Movable::HitTheGround() {
  SetBodyBox(true);
  // Cleared early, so the next UpdateMovable does not land the unit a second time.
  if (unit) unit->IsFreefalling = false;
  if (PhysicsBody) {
    PhysicsBody->SetVelocity({0, 0});
    PhysicsBody->SetAngularVelocity(0);
    PhysicsBody->SetBodyType(platform::BodyType::Static);
  }
  SoftZoom();
  // The pose before the grab, as the grabber's hold point noted it.
  Movable* grabber = unit ? BodyOf(unit->GrabbingUnit.Get()) : nullptr;
  // If the grabber or its hold point is gone, the body keeps the pose in which it landed.
  if (Animatable && grabber && grabber->Grabbable) {
    Animatable->Object()->SetLocalPosition(grabber->Grabbable->LocalPosition);
    Animatable->Object()->GetTransform().localRotation = grabber->Grabbable->LocalRotation;
  }
  // The animator must be on before SetState below, so that the new state meets a running machine.
  ActivateAnimatable(true);
  // A state that came while the body was held (its machine off) takes effect now, a death above all.
  if (unit && unit->CachedState() != UnitState::Null) unit->SetState(unit->CachedState());
  // Checked after the cached state has been applied, so a unit that died in the grip is not sent
  // back to waiting.
  if (unit && unit->State() != UnitState::Dieing && unit->State() != UnitState::DieingFallback) unit->OnWait();
  ShakeCamera_Down();
  FlickerNormal();
  if (unit) {
    unit->PlayTakeDamageAnimation();
    unit->OnHitTheGround();
  }
}

void Movable::MakeTargetScream() {
  // The hold point still remembers its target after the release, so this event can also come while
  // the target is falling.
  Unit* target = Grabbable ? Grabbable->unit.Get() : nullptr;
  if (target && target->SoundManager) target->SoundManager->PlayScream();
}

void Movable::MakeTargetOnHitSound() {
  Unit* target = Grabbable ? Grabbable->unit.Get() : nullptr;
  if (target && target->SoundManager) target->SoundManager->PlayOnHit();
}

void Movable::PlaySoundOnTarget(SoundType type) {
  Unit* target = Grabbable ? Grabbable->unit.Get() : nullptr;
  // The target's own Movable plays the sound, so voice sounds come in the target's voice and not
  // in the grabber's.
  if (Movable* body = BodyOf(target)) body->PlaySound(type);
}

// Five kinds belong to the unit's own voice and stay silent when it has no sound manager. The rest
// go to the shared player. Death_Scream uses the death sound, while Scream has a call of its own.
void Movable::PlaySound(SoundType type) {
  UnitSoundManager* voice = unit ? unit->SoundManager.get() : nullptr;
  switch (type) {
    case SoundType::On_Effect:
      if (voice) voice->PlayOnEffect();
      return;
    case SoundType::Death_Scream:
      if (voice) voice->PlayOnDeath();
      return;
    case SoundType::On_Hit:
      if (voice) voice->PlayOnHit();
      return;
    case SoundType::On_Attack:
      if (voice) voice->PlayOnAttack();
      return;
    case SoundType::Scream:
      if (voice) voice->PlayScream();
      return;
    default:
      if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot(type);
  }
}

void Movable::CreateSplashAtGrabable(SplashEffectName name) {
  kit::ObjectPooler* pool = kit::ObjectPooler::Instance();
  if (!pool || !Grabbable) return;
  // The splash appears at the hold point, which is where the held body is.
  pool->CreateSplashEffect(Grabbable->Object()->Position(), nullptr, name, kit::DirectionType::Right,
                           kit::SplashEffect::SplashEffectStartLocation::OnUnit);
}

void Movable::CreateDust() {
  if (unit) unit->CreateDust(DirectionType::Center);
}
void Movable::CreateDustx2() {
  if (unit) unit->CreateDustx2();
}

void Movable::AddParticlesForATime(float seconds) {
  UnitEffectManager* effects = unit ? unit->Object()->GetComponentInChildren<UnitEffectManager>(true) : nullptr;
  if (!effects) return;
  // The effect manager may return no splash, so the result is checked before it is given its
  // duration.
  if (kit::SplashEffect* splash =
          effects->AddSplashEffect(SplashEffectName::Particles, true, false, kit::SplashEffect::SplashEffectStartLocation::OnUnit))
    splash->PlayFor(seconds);
}

void Movable::OnDeath() {
  // The dimming is lifted first, so a clip that dimmed the screen does not leave it dark after the
  // death.
  UnDimScreen();
  if (kit::ObjectPooler* pool = kit::ObjectPooler::Instance())
    if (unit)
      pool->CreateSplashEffect(unit->AnimatablePosition(), nullptr, SplashEffectName::Boss_Explosion_Green,
                               kit::DirectionType::Right, kit::SplashEffect::SplashEffectStartLocation::OnUnit);
  FlickerNormal();
  ShakeCamera_Vertical();
  if (Shaddow* shadow = UnitShaddow()) shadow->CreateGroundSplatter();
  // Stays last, because the explosion and the ground splatter above still read the unit and its
  // shadow.
  if (unit) unit->DelayedDeath();
}

void Movable::DimScreen() {
  // Without a dimmer in the scene, dimming and flicker are simply left out.
  if (kit::EffectDimmer* dimmer = kit::EffectDimmer::Instance()) dimmer->SetDim(true);
}
void Movable::UnDimScreen() {
  if (kit::EffectDimmer* dimmer = kit::EffectDimmer::Instance()) dimmer->SetDim(false);
}
void Movable::FlickerNormal() {
  if (kit::EffectDimmer* dimmer = kit::EffectDimmer::Instance()) dimmer->ShowFlicker();
}

// The shakes go through a hook, so the body needs no pointer to the camera; each method only picks
// the motion.
void Movable::ShakeCameraUp() { Unit::Seams::SetShaking.Invoke(CameraShackable::CameraShakingMotions::Up_Jump); }
void Movable::ShakeCamera_Down() { Unit::Seams::SetShaking.Invoke(CameraShackable::CameraShakingMotions::Down_Jump); }
void Movable::ShakeCamera_Left() { Unit::Seams::SetShaking.Invoke(CameraShackable::CameraShakingMotions::Left_Jump); }
void Movable::ShakeCamera_Right() { Unit::Seams::SetShaking.Invoke(CameraShackable::CameraShakingMotions::Right_Jump); }
void Movable::ShakeCamera_Horizontal() {
  Unit::Seams::SetShaking.Invoke(CameraShackable::CameraShakingMotions::Horizontal_Shake);
}
void Movable::ShakeCamera_Vertical() {
  Unit::Seams::SetShaking.Invoke(CameraShackable::CameraShakingMotions::Vertical_Shake);
}
void Movable::ZoomJumpToOrigin() { Unit::Seams::JumpToOrigin.Invoke(); }

void Movable::OnUIUpdate() {
  PlayerData* store = PlayerData::Instance();
  // About one event in three starts the fall, so it does not happen on each update. The draw comes
  // first in the condition, so a random number is used up even when there is no player data.
  if (platform::Random::Range(0, 3) != 0 || !store || !store->PlayerStatsData()) return;
  if (auto* animator = Object()->GetComponent<platform::Animator>()) animator->SetTrigger("UI_fall");
}
