/*
 * Places and mirrors a unit's body root and carries the keyframe events of its clips to the unit,
 * the camera signals, the sound player and the time scale. Initialise binds the event names to
 * methods, while Init ties the body to its unit and sets the first facing. Until Init has run
 * there is no unit, and the events that need one do nothing. CurrentDirection and the sign of the
 * root's x scale change together, so facing must go through LookInDirection.
 */
#include "arena/client/battle/Movable.h"

#include <cmath>

#include "arena/client/battle/Unit.h"
#include "arena/rules/UnitInfo.h"
#include "foundation/SoundPlayer.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/render/LineRenderer.h"

namespace {
// Units of this team start out facing left; those of any other team, and a body without a unit,
// face right.
constexpr int32_t RIGHT_TEAM = 1;
}

int32_t Movable::Team() const { return unit ? unit->TeamId : 0; }
int32_t Movable::UnitKind() const { return unit ? static_cast<int32_t>(unit->UnitType) : 0; }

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
  const float signedScale = right ? -bodyScale.x : bodyScale.x;
  // The sign depends on both the team and the drawing. With a body scale of 1, a right-hand unit
  // drawn facing right gets -1, and one drawn facing left gets 1 because it already looks the
  // right way.
  const float x = drawn == DirectionType::Right ? signedScale : -signedScale;
  Object()->SetLocalScale({x, bodyScale.y});
  InitialScale = Object()->LocalScale();
  // The hold point is looked up below the animated body, so a unit without that body has none.
  Grabbable = Animatable ? Animatable->Object()->GetComponentInChildren<::Grabbable>(true) : nullptr;
  if (Grabbable) Grabbable->Init();
}

platform::Vector2 Movable::Position() const {
  const platform::Vector3 p = Object()->Position();
  return {p.x, p.y};
}

void Movable::SetPosition(platform::Vector2 p) {
  // Compares with the last position asked for here, not with where the object stands now.
  if (p.x == latestPosition.x && p.y == latestPosition.y) return;
  latestPosition = p;
  Object()->SetPosition({p.x, p.y, 0});
}

// Turning negates the x scale, so a repeated request for the same facing must return early or it
// would turn the body back.
void Movable::LookInDirection(DirectionType direction) {
  if (direction == CurrentDirection) return;
  CurrentDirection = direction;
  const platform::Vector2 s = Object()->LocalScale();
  Object()->SetLocalScale({-s.x, s.y});
}

void Movable::AdjustRunningFacingDirection(float targetX) {
  const int32_t kind = UnitKind();
  // Only kinds 100 to 499 turn; a body without a unit counts as kind 0 and stops here too.
  if (kind < 100 || kind > 499) return;
  const float x = Position().x;
  const float d = x - targetX;
  // A unit that has arrived back at its starting place takes its team's facing again. At x 5 with
  // home 5 and target 5.005, both distances are within 0.01; with target 3 the difference is 2 and
  // it turns left. Exactly on a target away from home, it keeps its facing.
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

// Makes the place the clip has moved the body to the root's own. Moving the root carries the body
// along, so the body's position is read first and set again afterwards: with the root at 2 and the
// body at 5, the body would otherwise land at 8.
void Movable::SetAsNewPosition() {
  if (!Animatable) return;
  const platform::Vector3 body = Animatable->Position();
  Object()->SetPosition(body);
  Animatable->SetPosition(body);
  AnimatableInitialPosition = Animatable->Position();
}

// A new trail stays silent until a clip switches it on. Null is accepted and turns both switches
// into no-ops.
void Movable::SetTrail(platform::TrailRenderer* trail) {
  TrailRenderer = trail;
  if (trail) trail->SetEmitting(false);
}

void Movable::SetMotionTrail_ON() {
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
  // Ends a trail that an earlier clip left on.
  SetMotionTrail_OFF();
  IsMoving = true;
}

// The time scale is global, so this slows everything that runs on game time, not just this unit.
// At 0.25 one game second lasts four real ones, until EndSlowMotion sets the scale to 1, which
// also ends SpeedUpTime.
void Movable::StartSlowMotion() { platform::Time::SetTimeScale(SLOW_MOTION); }
void Movable::EndSlowMotion() { platform::Time::SetTimeScale(1.f); }
void Movable::SpeedUpTime() { platform::Time::SetTimeScale(SPEED_UP); }

void Movable::Initialise() {
  using E = platform::AnimationEvent;
  OnAnimationEvent("OnSubEventCompleted", &Movable::OnSubEventCompleted);
  OnAnimationEvent("Wait", &Movable::Wait);
  OnAnimationEvent("OnFinishAppearing", &Movable::OnFinishAppearing);
  OnAnimationEvent("SetTransition_ON", &Movable::SetTransition_ON);
  OnAnimationEvent("SetTransition_OFF", &Movable::SetTransition_OFF);
  // Any number but 0 counts as true here, whereas SetMoving takes only 1 as true.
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
  OnAnimationEvent("SetDirection", [this](const E& e) {
    // Only the two facings mirror the body; anything else would flip it by mistake.
    const auto d = static_cast<DirectionType>(e.intParameter);
    if (d == DirectionType::Left || d == DirectionType::Right) SetDirection(d);
  });
}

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
  if (unit) Unit::Seams::ZoomInOnUnit.Invoke(*unit, 0.7f);
}
void Movable::HardZoom() {
  if (unit) Unit::Seams::HardZoomInOnUnit.Invoke(*unit, 0.5f);
}
// Names no unit, so unlike the two zooms it also works before Init.
void Movable::ZoomToOrigin() { Unit::Seams::ReturnToOrigin.Invoke(); }

void Movable::ActivateAnimatable(bool on) {
  // Looks for the animator on the root object itself, not on the animated body below it.
  if (auto* animator = Object()->GetComponent<platform::Animator>()) animator->SetEnabled(on);
}

void Movable::PlayFootstep() {
  if (!unit || unit->IsEthereal) return;
  // Tested before the ordinary steps, so a small unit under the Grow effect gets the heavy sound
  // as well.
  if (UnitInfo::IsGiant(unit->UnitType) || UnitInfo::IsBoss(unit->UnitType) || unit->HasEffect(EffectName::Grow)) {
    SoundPlayer::PlayClip(SoundPlayer::GetClip("boss_footstep"), 1);
    return;
  }
  static const char* const steps[] = {"stepdirt_1", "stepdirt_2", "stepdirt_3"};
  // The index must stay within the three names, so the bound has to change with the list.
  SoundPlayer::PlayClip(SoundPlayer::GetClip(steps[platform::Random::Range(0, 3)]), 1);
}
