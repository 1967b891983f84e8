#include "arena/client/battle/Movable.h"

#include <cmath>

#include "arena/client/battle/Unit.h"
#include "platform/base/Time.h"
#include "platform/render/LineRenderer.h"

namespace {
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
  const float x = drawn == DirectionType::Right ? signedScale : -signedScale;
  Object()->SetLocalScale({x, bodyScale.y});
  InitialScale = Object()->LocalScale();
  Grabbable = Animatable ? Animatable->Object()->GetComponentInChildren<::Grabbable>(true) : nullptr;
  if (Grabbable) Grabbable->Init();
}

platform::Vector2 Movable::Position() const {
  const platform::Vector3 p = Object()->Position();
  return {p.x, p.y};
}

void Movable::SetPosition(platform::Vector2 p) {
  if (p.x == latestPosition.x && p.y == latestPosition.y) return;
  latestPosition = p;
  Object()->SetPosition({p.x, p.y, 0});
}

void Movable::LookInDirection(DirectionType direction) {
  if (direction == CurrentDirection) return;
  CurrentDirection = direction;
  const platform::Vector2 s = Object()->LocalScale();
  Object()->SetLocalScale({-s.x, s.y});
}

void Movable::AdjustRunningFacingDirection(float targetX) {
  const int32_t kind = UnitKind();
  if (kind < 100 || kind > 499) return;
  const float x = Position().x;
  const float d = x - targetX;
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

void Movable::SetAsNewPosition() {
  if (!Animatable) return;
  const platform::Vector3 body = Animatable->Position();
  Object()->SetPosition(body);
  Animatable->SetPosition(body);
  AnimatableInitialPosition = Animatable->Position();
}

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
  SetMotionTrail_OFF();
  IsMoving = true;
}

void Movable::StartSlowMotion() { platform::Time::SetTimeScale(SLOW_MOTION); }
void Movable::EndSlowMotion() { platform::Time::SetTimeScale(1.f); }
void Movable::SpeedUpTime() { platform::Time::SetTimeScale(SPEED_UP); }
