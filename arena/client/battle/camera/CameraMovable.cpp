/*
 * Runs the battle camera's motions from a queue whose front entry is in force. The public requests
 * rebuild the queue, and Step then advances the zoom, reads the front entry and moves this object
 * toward its aim. Init must come before the first Step, because it records the resting place,
 * depth and zoom that the return motions use. A finished close-up is popped, so the follow or
 * return kept behind it takes over.
 */
#include "arena/client/battle/camera/CameraMovable.h"

#include "arena/client/battle/camera/BattleCameraView.h"

#include <algorithm>
#include <cmath>

#include "arena/client/battle/units/Movable.h"
#include "arena/client/battle/units/Unit.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"

using platform::Vector2;

namespace {

constexpr float kArrived = 0.001f;

// Where the camera looks for a unit: its animated body, which jumps and flies.
std::optional<Vector2> AimOf(const CameraMotionAction& action) {
  // A unit on its way out no longer counts as an aim. The scene object is tried next, and with
  // neither Step replaces the queue by a return to the origin.
  if (Unit* unit = action.TargetUnit.Get(); unit && !unit->IsDestroyed && !unit->IsDestroying()) {
    if (auto* body = unit->Object()->GetComponentInChildren<Animatable>(true)) return body->Position().XY();
    return unit->Object()->Position().XY();
  }
  if (platform::SceneObject* t = action.Transform.Get(); t && !t->IsDestroying()) return t->Position().XY();
  return std::nullopt;
}

// NaN or an infinite length would never be reached by LifeTime and would hold the camera for good.
// Such lengths and negative ones become 0, which ends the close-up on its first Step.
float SafeLength(float seconds) {
  if (std::isfinite(seconds) && seconds >= 0) return seconds;
  platform::Log::Warning("Battle camera: a close-up of " + std::to_string(seconds) + " s ends at once");
  return 0;
}

}  // namespace

void CameraMovable::SetCurrentZoom(float zoom) {
  currentZoom = zoom;
  if (Camera) Camera->SetOrthographicSize(zoom);
}

void CameraMovable::Init(BattleCameraView* view, platform::Camera* camera) {
  platform::Log::Debug("<color=aqua>INITIATING BATTLE CAMERA VIEW</color>");
  View = view;
  Camera = camera;
  CameraTransform = camera ? camera->Object() : nullptr;
  // Creates an empty queue, not an absent one: Step leaves an empty queue alone but fills an
  // absent one with a return to the origin.
  CameraActions.emplace();
  const platform::Vector3 p = Object()->Position();
  InitialPosition = p.XY();
  // Motions work in x and y; Step writes this depth back with every move.
  ZComponent = p.z;
  InitialZoom = currentZoom = camera ? camera->OrthographicSize() : 5.f;
  TargetZoom = InitialZoom;
}

void CameraMovable::ReplaceQueue(::CameraMotionType type, Unit* unit) {
  CameraActions.emplace();
  CameraActions->emplace_back(type, unit, 0.f);
}

void CameraMovable::FollowUnit(Unit* unit) { ReplaceQueue(::CameraMotionType::FollowUnit, unit); }

void CameraMovable::JumpToOrigin() { ReplaceQueue(::CameraMotionType::JumpToOrigin); }

// Drops follows and earlier returns but lets a close-up play out first: a close-up with a follow
// behind it becomes a close-up with MoveToOrigin behind it. The comparison relies on the enum's
// numbers, where close-ups and the jump come after FollowUnit.
void CameraMovable::ReturnToOrigin() {
  std::list<CameraMotionAction> kept;
  if (CameraActions)
    for (const CameraMotionAction& a : *CameraActions)
      if (a.CameraMotionType > ::CameraMotionType::FollowUnit) kept.push_front(a);
  kept.emplace_back(::CameraMotionType::MoveToOrigin, nullptr, 0.f);
  CameraActions = std::move(kept);
}

// The new close-up replaces a running one and a waiting jump, and goes in front of the follow or
// return already queued, which resumes when the close-up is popped.
void CameraMovable::AddCloseUp(CameraMotionAction action) {
  std::list<CameraMotionAction> kept;
  if (CameraActions)
    for (const CameraMotionAction& a : *CameraActions)
      if (a.CameraMotionType == ::CameraMotionType::MoveToOrigin || a.CameraMotionType == ::CameraMotionType::FollowUnit)
        kept.push_front(a);
  kept.push_front(std::move(action));
  CameraActions = std::move(kept);
}

void CameraMovable::ZoomInOnUnit(Unit* unit, float timeInSeconds, ::CameraMotionType type) {
  AddCloseUp(CameraMotionAction(type, unit, SafeLength(timeInSeconds)));
}

void CameraMovable::ZoomInOnTransform(platform::SceneObject* transform, float timeInSeconds, ::CameraMotionType type) {
  AddCloseUp(CameraMotionAction(type, nullptr, SafeLength(timeInSeconds), transform));
}

// Approximates exponential damping by a polynomial and carries no speed between frames. With
// smoothTime 0.2 and dt 0.02, x is 0.2 and about 98.3% of the distance remains. The lower bound on
// t avoids a division by zero.
Vector2 CameraMovable::SmoothStep(Vector2 current, Vector2 aim, float smoothTime, float dt) {
  const float t = std::max(0.0001f, smoothTime);
  const float x = 2 * dt / t;
  const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  return aim + (current - aim) * ((1 + x) * e);
}

void CameraMovable::Step(float dt) {
  if (IsZooming) {
    const float step = CurrentZoomSpeed * dt;
    float next = currentZoom < TargetZoom ? currentZoom + step : currentZoom - step;
    // Landing exactly on the target stops the zoom from swinging around it. From 5 toward 4 at
    // speed 2 and dt 0.1 the next size is 4.8; a step past 4 gives 4.
    const bool reached = currentZoom < TargetZoom ? next >= TargetZoom : next <= TargetZoom;
    if (reached) {
      next = TargetZoom;
      IsZooming = false;
    }
    SetCurrentZoom(next);
  }
  if (!CameraActions) ReplaceQueue(::CameraMotionType::MoveToOrigin);
  if (CameraActions->empty()) return;
  CameraMotionAction& head = CameraActions->front();
  // The zoom is set up when the kind of motion changes, not on every frame. It is applied from the
  // next Step on, since the zoom part has already run.
  if (head.CameraMotionType != CurrentCameraMotion) {
    CurrentCameraMotion = head.CameraMotionType;
    TargetZoom = InitialZoom * head.ZoomAmount;
    CurrentZoomSpeed = head.ZoomSpeed;
    IsZooming = true;
  }
  Vector2 at = Object()->Position().XY();
  switch (head.CameraMotionType) {
    case ::CameraMotionType::FollowUnit:
    case ::CameraMotionType::UnitCloseUp:
    case ::CameraMotionType::UnitHardCloseUp: {
      if (head.IsTemp) {
        head.LifeTime += dt;
        if (head.LifeTime >= head.LifeTimeMax) {
          // head refers to the popped entry and is dangling from here on, so the method must
          // return without touching it.
          CameraActions->pop_front();
          if (CameraActions->empty()) ReturnToOrigin();
          return;
        }
      }
      const std::optional<Vector2> aim = AimOf(head);
      if (!aim) {
        // The unit or object is gone: back to the origin.
        ReplaceQueue(::CameraMotionType::MoveToOrigin);
        return;
      }
      // The entry stays queued after arrival, so a follow moves again as soon as the unit does.
      if (Vector2::Distance(at, *aim) < kArrived) return;
      at = SmoothStep(at, *aim, head.MoveSpeed, dt);
      break;
    }
    case ::CameraMotionType::MoveToOrigin:
      at = SmoothStep(at, InitialPosition, head.MoveSpeed, dt);
      if (Vector2::Distance(at, InitialPosition) < kArrived) {
        platform::Log::Debug("<color=blue>ORIGINE REACHED</color>");
        // Snapping removes the small remainder that damping would leave.
        at = InitialPosition;
        CameraActions->pop_front();
      }
      break;
    case ::CameraMotionType::JumpToOrigin:
      // The position jumps in one frame, while the zoom set up above still glides back over the
      // following ones.
      at = InitialPosition;
      CameraActions->pop_front();
      break;
    default: return;
  }
  Object()->SetPosition({at.x, at.y, ZComponent});
}
