/*
 * Steers a unit by moving a box to a goal and keeping the unit a signed horizontal distance behind
 * it. A target setter fixes the goal first, then AdjustTargetBoxPosition works out the distance,
 * puts the box in front of the unit and prepares the jump values. After that Step, run from Tick,
 * advances the box according to the unit's current sub-event until OnTargetReached snaps both into
 * place and ends the move. The numeric values of ActionSubEvent decide the kind of movement and
 * the dust, so renumbering that enum would change both.
 */
#include "arena/client/battle/hud/UnitTargetBox.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "arena/client/battle/units/Movable.h"
#include "arena/client/battle/units/Trajectory.h"
#include "arena/client/battle/units/Unit.h"
#include "foundation/SoundPlayer.h"
#include "platform/base/Time.h"

using platform::Vector2;

namespace {
// A thousandth of a unit, squared, so that distances can be compared without a square root.
constexpr float REACHED_SQUARED = 0.001f * 0.001f;
constexpr int32_t RIGHT_TEAM = 1;

// The tolerance grows with the values: near 100 it is about 0.0001. The tiny floor lets two zeros
// compare as equal, since the test is strict.
bool Approximately(float a, float b) {
  return std::fabs(a - b) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                     8 * std::numeric_limits<float>::min());
}
float SquaredDistance(Vector2 a, Vector2 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }
// Never overshoots: from 0 to 10 with a step of 3 it gives 3, and with 2 left it returns the goal
// itself. The test for zero keeps the division below defined.
Vector2 MoveTowards(Vector2 from, Vector2 to, float step) {
  const float d = std::sqrt(SquaredDistance(from, to));
  if (d <= step || d == 0) return to;
  return {from.x + (to.x - from.x) / d * step, from.y + (to.y - from.y) / d * step};
}
int Value(ActionSubEvent e) { return static_cast<int>(e); }
}  // namespace

Vector2 UnitTargetBox::UnitPosition() const {
  if (!Unit) return {};
  const platform::Vector3 p = Unit->Position();
  return {p.x, p.y};
}

void UnitTargetBox::PlaceUnit(float x, float y) {
  if (!Unit) return;
  // The box hangs below the unit it moves: it keeps its own place while its unit moves.
  const Vector2 keep = Position();
  Unit->UpdateUnitPosition(x, y, 0);
  SetPosition(keep);
}

Vector2 UnitTargetBox::Position() const {
  const platform::Vector3 p = Object()->Position();
  return {p.x, p.y};
}

void UnitTargetBox::SetPosition(Vector2 p) { Object()->SetPosition({p.x, p.y, 0}); }

// The box must already stand at its reach from the unit, because the offset measured here is the
// base of all later ranges. A box at 1 with its unit at 0 gives a reach of 1 and direction 1; a
// box level with the unit also counts as direction 1.
void UnitTargetBox::Init(::Unit* unit) {
  Unit = unit;
  const Vector2 box = Position(), at = UnitPosition();
  DistanceFromUnit = {box.x - at.x, box.y - at.y};
  InitialPosition = box;
  LinearPathToTarget = {0, 0};
  InitialMovableDirection = box.x >= at.x ? 1 : -1;
  for (platform::SceneObject* child : Object()->Children()) child->SetActive(false);
}

void UnitTargetBox::ClearTargets() {
  Targets.clear();
  TargetUnit = {};
}

// Without a target the goal becomes the unit's home point. The Targets list is left alone.
void UnitTargetBox::SetTarget(::Unit* targetUnit) {
  TargetUnit = platform::Ref<::Unit>(targetUnit);
  if (targetUnit) {
    const platform::Vector3 p = targetUnit->Position();
    TargetPosition = {p.x, p.y};
  } else if (Unit) {
    TargetPosition = {Unit->PositionZero.x, Unit->PositionZero.y};
  }
}

void UnitTargetBox::SetTargetAway() {
  TargetUnit = {};
  if (!Unit) return;
  const platform::Vector3 home = Unit->PositionZero;
  // The goal lies 100 beyond home on the team's own side: a home x of 5 becomes 105 for team 1 and
  // -95 for the others.
  TargetPosition = {home.x + (Unit->TeamId == RIGHT_TEAM ? 100.f : -100.f), home.y};
}

// Null entries are skipped, and the goal is the average of the remaining positions. Units at (6,
// 0), (9, 3) and (12, -3) give (9, 0), while the first of them becomes TargetUnit. With nobody
// left it falls back to home.
void UnitTargetBox::SetTargets(const std::vector<::Unit*>& units) {
  Targets.clear();
  for (::Unit* u : units)
    if (u) Targets.emplace_back(u);
  if (Targets.empty()) {
    SetTarget(nullptr);
    return;
  }
  TargetUnit = Targets.front();
  Vector2 sum{};
  for (const platform::Ref<::Unit>& u : Targets) {
    const platform::Vector3 p = u->Position();
    sum.x += p.x, sum.y += p.y;
  }
  const float n = static_cast<float>(Targets.size());
  TargetPosition = {sum.x / n, sum.y / n};
}

void UnitTargetBox::SetPositionAwayFromScreen() {
  const float shift = 6 * std::fabs(DistanceFromUnit.x) * (Unit && Unit->TeamId == RIGHT_TEAM ? 1.f : -1.f);
  const Vector2 box = Position(), at = UnitPosition();
  // The box moves first, since PlaceUnit then holds it at its new place while the unit follows by
  // the same shift.
  SetPosition({box.x + shift, box.y});
  PlaceUnit(at.x + shift, at.y);
}

float UnitTargetBox::GetDistanceFromUnit(UnitRange location) const {
  const float reach = std::fabs(DistanceFromUnit.x);
  switch (location) {
    case UnitRange::CloseRange: return reach;
    case UnitRange::MidRange: return 2 * reach;
    case UnitRange::LongRange: return 6 * reach;
    default: return 0;
  }
}

UnitTargetBox::UnitRange UnitTargetBox::OwnRange() const {
  if (!Unit) return UnitRange::CloseRange;
  switch (Unit->GetUnitRange()) {
    case ::UnitRange::ZeroRange: return UnitRange::ZeroRange;
    case ::UnitRange::MidRange: return UnitRange::MidRange;
    default: return UnitRange::CloseRange;
  }
}

// Expects the goal to be set already, except for the moves back, where LockOnTarget sets it to
// home. With the unit at 0, a target at 10 and a reach of 1, the distance is 1 and the box starts
// at 1; when the box arrives at 10 the unit stands at 9.
void UnitTargetBox::AdjustTargetBoxPosition(ActionSubEvent subEvent) {
  TargetDistanceFromUnit = 0;
  AdjustingActionSubEvent = subEvent;
  using S = ActionSubEvent;
  UnitRange range = OwnRange();
  switch (subEvent) {
    case S::TeleportToTarget:
    case S::RunToTarget:
    case S::JumpToTarget: {
      const ActionEventName action = Unit ? Unit->CurrentActionName : ActionEventName::Nothing;
      // These two actions override the unit's own range, but only while it is moving to the
      // target.
      if (action == ActionEventName::Saturnus_Pummel) range = UnitRange::CloseRange;
      else if (action == ActionEventName::DrkAng_Drop) range = UnitRange::ZeroRange;
      break;
    }
    case S::TeleportBack:
    case S::RunBack:
    case S::JumpBack: range = UnitRange::Home; break;
    case S::JumpToAbilityPosition:
    case S::RunToAbilityPosition:
    case S::TeleportToAbilityPosition: range = UnitRange::LongRange; break;
    default: break;
  }
  LockOnTarget(range);
  const Vector2 at = UnitPosition();
  SetPosition({at.x + TargetDistanceFromUnit, at.y});
  // The jump arc is measured from this point, so it is stored after the box has moved.
  InitialPosition = Position();
  if (Unit)
    if (auto* movable = Unit->Object()->GetComponentInChildren<Movable>(true))
      movable->AdjustRunningFacingDirection(TargetPosition.x);
  PrepareForJump();
}

void UnitTargetBox::LockOnTarget(UnitRange location) {
  if (location == UnitRange::Home && Unit) TargetPosition = {Unit->PositionZero.x, Unit->PositionZero.y};
  // The sign tells which side the target is on, so subtracting the distance from the box's x
  // always leaves the unit short of the goal. A target at the unit's own x counts as being to the
  // right.
  const float s = TargetPosition.x < UnitPosition().x ? -1.f : 1.f;
  TargetDistanceFromUnit = GetDistanceFromUnit(location) * s;
  const Vector2 box = Position();
  // AdjustTargetBoxPosition has not moved the box yet at this point, so the test uses its place
  // from before the move.
  if (Approximately(box.x, TargetPosition.x) && Approximately(box.y, TargetPosition.y)) return;
  const int e = Value(AdjustingActionSubEvent);
  Dust dust = Dust::None;
  if (e < 30) {
    if (e == 12 || e == 13 || e == 14 || e == 18 || e == 19 || e == 20 || e == 21 || e == 23 || e == 29)
      dust = Dust::Double;
    else if (e == 15 || e == 16 || e == 17 || e == 22)
      dust = static_cast<int>(s) == InitialMovableDirection ? Dust::Forwards : Dust::Backwards;
  }
  if (dust == Dust::None) return;
  LastDust = dust;
  if (OnDust) {
    OnDust(dust);
  } else if (Unit) {
    // Dust of the first kind behind a unit moving forwards, of the second when it backs away.
    if (dust == Dust::Double) Unit->CreateDustx2();
    else Unit->CreateDust(dust == Dust::Forwards ? DirectionType::Left : DirectionType::Right);
  }
}

// The speed equals the whole distance, so a jump takes at most a second. A distance of 9 gives
// speed 9 and an arc 4.5 high. The straight path runs from the unit to where the unit, not the
// box, will stop.
void UnitTargetBox::PrepareForJump() {
  const float d = std::sqrt(SquaredDistance(Position(), TargetPosition));
  JumpSpeed = d;
  ArcHeight = d * 0.5f;
  LinearPathToTarget =
      Trajectory::GetLinearTrajectory(UnitPosition(), {TargetPosition.x - TargetDistanceFromUnit, TargetPosition.y});
}

// Takes the height of the straight path at the unit's x, which leaves out the arc while the unit
// is in the air.
Vector2 UnitTargetBox::GroundPosition() const {
  const Vector2 at = UnitPosition();
  return {at.x, Trajectory::GetLinearY(LinearPathToTarget, at.x)};
}

bool UnitTargetBox::IsAtTarget() const { return SquaredDistance(Position(), TargetPosition) <= REACHED_SQUARED; }

void UnitTargetBox::Finish() {
  if (OnMoveFinished) {
    OnMoveFinished();
  } else if (Unit) {
    Unit->OnWait();
    Unit->OnSubEventCompleted();
  }
}

// Snapping removes the remainder the tolerance allowed. Finish comes last, so its handler finds
// the box and the unit in their final places.
void UnitTargetBox::OnTargetReached(bool finishTurnOnReached) {
  SetPosition(TargetPosition);
  PlaceUnit(TargetPosition.x - TargetDistanceFromUnit, TargetPosition.y);
  if (Unit)
    if (auto* movable = Unit->Object()->GetComponentInChildren<Movable>(true))
      movable->AdjustRunningFacingDirection(TargetPosition.x);
  if (finishTurnOnReached) Finish();
}

// Locking on home makes the distance zero, so box and unit both land exactly on the home point,
// without ending the sub-event.
void UnitTargetBox::PlaceUnitAtOrigine() {
  LockOnTarget(UnitRange::Home);
  OnTargetReached(false);
}

void UnitTargetBox::SetAsNewPosition() {
  LockOnTarget(UnitRange::Home);
  SetPosition(UnitPosition());
}

void UnitTargetBox::Shake(bool vertical) {
  if (!Unit || !Unit->IsBossFigure()) return;
  if (OnShake) {
    OnShake(vertical);
    return;
  }
  if (auto* movable = Unit->Object()->GetComponentInChildren<Movable>(true)) {
    if (vertical) movable->ShakeCamera_Vertical();
    else movable->ShakeCamera_Horizontal();
  }
}

void UnitTargetBox::OnJumpedAtTargetEffect() { Shake(true); }
void UnitTargetBox::OnLandedAtTargetEffect() { Shake(true); }
void UnitTargetBox::OnTeleportedToTargetEffect() { Shake(false); }

// The move is finished before the shake and OnLanded, so those two run after the sub-event's
// completion has been handled.
void UnitTargetBox::Land() {
  if (Unit)
    if (auto* movable = Unit->Object()->GetComponentInChildren<Movable>(true)) movable->PlayFootstep();
  OnTargetReached(true);
  OnLandedAtTargetEffect();
  if (OnLanded) OnLanded();
}

void UnitTargetBox::Tick() { Step(platform::Time::DeltaTime()); }

void UnitTargetBox::Step(float dt) {
  if (!Unit) return;
  if (auto* movable = Unit->Object()->GetComponentInChildren<Movable>(true)) movable->UpdateMovable(dt);
  const int e = Value(Unit->CurrentActionSubEvent());
  // Sub-event 17 is the one a dead unit still carries out. For the rest, death or a number above
  // 23 stops the move; numbers below 12 match no branch further down.
  if (e != 17 && (!Unit->IsAlive || e > 23)) return;
  const Vector2 box = Position();
  if (e == 18 || e == 19 || e == 20 || e == 21) {
    const float x0 = InitialPosition.x, x1 = TargetPosition.x, dx = x1 - x0;
    if (dx == 0) {
      // Start and goal on one vertical: there is no arc to follow, the jump lands at once.
      Land();
      return;
    }
    // The x is clamped to the goal, so a long frame cannot pass it. The height is the straight
    // line plus a parabola that is zero at both ends: from 1 to 10 with height 4.5, x = 5.5 gives
    // 4.5 * 4.5 * -4.5 / -20.25 = 4.5.
    const float x = x1 > box.x ? std::min(box.x + dt * JumpSpeed, x1) : std::max(box.x - dt * JumpSpeed, x1);
    const float y = InitialPosition.y + (TargetPosition.y - InitialPosition.y) * std::clamp((x - x0) / dx, 0.f, 1.f) +
                    ArcHeight * (x - x0) * (x - x1) / (-0.25f * dx * dx);
    SetPosition({x, y});
    PlaceUnit(x - TargetDistanceFromUnit, y);
    if (SquaredDistance({x, y}, TargetPosition) <= REACHED_SQUARED) Land();
    return;
  }
  if (e == 12 || e == 13 || e == 14 || e == 23) {
    // A teleport that starts on its goal skips the sound, the shake and the callback but still
    // completes below.
    if (SquaredDistance(box, TargetPosition) > REACHED_SQUARED) {
      if (SoundPlayer* sounds = SoundPlayer::Instance())
        sounds->PlayOneShot("teleport", 1, SoundPitchLevels::PitchLevel::Normal);
      OnTeleportedToTargetEffect();
      if (OnTeleported) OnTeleported();
    }
    OnTargetReached(true);
    return;
  }
  if (e == 15 || e == 16 || e == 17 || e == 22) {
    const Vector2 next = MoveTowards(box, TargetPosition, dt * Unit->SpeedHorizontal);
    // Arrival is tested on the position before this frame's step, so the frame that brings the box
    // onto the goal only moves it, and the next one completes the run.
    if (SquaredDistance(box, TargetPosition) <= REACHED_SQUARED) OnTargetReached(true);
    else SetPosition(next);
    PlaceUnit(Position().x - TargetDistanceFromUnit, next.y);
  }
}
