/*
 * Passes the battle's camera requests on to the view and decides which of them the player's
 * camera-motion setting lets through. Requests come by direct call or through the static hooks on
 * Unit, which are connected in OnRegister and disconnected in OnRemove. With no view a request
 * does nothing, and a query gives null or 0.
 */
#include "arena/client/battle/camera/BattleCameraMediator.h"

#include "arena/client/battle/units/PublicManager.h"
#include "arena/client/battle/units/Unit.h"
#include "foundation/Option.h"

::PublicManager* BattleCameraMediator::PublicManager() const {
  BattleCameraView* view = View();
  return view ? view->PublicManager.Get() : nullptr;
}

// Without an Option instance motion counts as off.
bool BattleCameraMediator::CameraMotionOn() {
  Option* option = Option::Instance();
  return option && option->CameraMotion();
}

// Not subject to the setting: a follow moves the camera even with camera motion off.
void BattleCameraMediator::FollowUnit(Unit* unit) {
  if (BattleCameraView* view = View()) view->FollowUnit(unit);
}

void BattleCameraMediator::ReturnToOrigin() {
  // With motion off the camera must still get home, so the gliding return becomes a jump and is
  // not dropped as the close-ups are.
  if (!CameraMotionOn()) return JumpToOrigin();
  if (BattleCameraView* view = View()) view->ReturnToOrigin();
}

void BattleCameraMediator::JumpToOrigin() {
  if (BattleCameraView* view = View()) view->JumpToOrigin();
}

void BattleCameraMediator::ZoomInOnUnit(Unit* unit, float timeInSeconds) {
  if (!CameraMotionOn()) return;
  if (BattleCameraView* view = View()) view->ZoomInOnUnit(unit, timeInSeconds);
}

void BattleCameraMediator::HardZoomInOnUnit(Unit* unit, float timeInSeconds) {
  if (!CameraMotionOn()) return;
  if (BattleCameraView* view = View()) view->HardZoomInOnUnit(unit, timeInSeconds);
}

void BattleCameraMediator::HardZoomInOnTransform(platform::SceneObject* transform, float timeInSeconds) {
  if (!transform || !CameraMotionOn()) return;
  if (BattleCameraView* view = View()) view->HardZoomInOnTransform(transform, timeInSeconds);
}

void BattleCameraMediator::SetShaking(CameraShackable::CameraShakingMotions motion) {
  if (BattleCameraView* view = View()) view->ShakeCamera(motion);
}

float BattleCameraMediator::GetZComponent(float x, float y) const {
  BattleCameraView* view = View();
  return view ? view->GetZComponent(x, y) : 0.f;
}

// The view is initialised before the hooks are connected, so that a unit's first call finds the
// camera parts already looked up.
void BattleCameraMediator::OnRegister() {
  s_instance.Claim(this);
  if (BattleCameraView* view = View()) view->Init();
  // The units and the effects ask the camera through their seams while it is registered.
  Unit::Seams::FollowUnit.Add(this, [this](Unit& u) { FollowUnit(&u); });
  Unit::Seams::ReturnToOrigin.Add(this, [this] { ReturnToOrigin(); });
  Unit::Seams::JumpToOrigin.Add(this, [this] { JumpToOrigin(); });
  Unit::Seams::ZoomInOnUnit.Add(this, [this](Unit& u, float s) { ZoomInOnUnit(&u, s); });
  Unit::Seams::HardZoomInOnUnit.Add(this, [this](Unit& u, float s) { HardZoomInOnUnit(&u, s); });
  Unit::Seams::SetShaking.Add(this, [this](CameraShackable::CameraShakingMotions m) { SetShaking(m); });
}

// Mirrors OnRegister. The handlers capture this, so a hook added there needs its removal here, or
// it could call a mediator that is gone.
void BattleCameraMediator::OnRemove() {
  s_instance.Release(this);
  Unit::Seams::FollowUnit.RemoveAll(this);
  Unit::Seams::ReturnToOrigin.RemoveAll(this);
  Unit::Seams::JumpToOrigin.RemoveAll(this);
  Unit::Seams::ZoomInOnUnit.RemoveAll(this);
  Unit::Seams::HardZoomInOnUnit.RemoveAll(this);
  Unit::Seams::SetShaking.RemoveAll(this);
}
