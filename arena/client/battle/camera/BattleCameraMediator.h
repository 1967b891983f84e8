#pragma once
// What the battle asks of its camera: follow a unit, close in on a unit or an object for a while
// (only with the player's camera-motion setting on), go back to the origin, shake, and the depth of
// the ground under a point. While registered it answers the units' camera calls.
#include "arena/client/battle/camera/BattleCameraView.h"
#include "platform/base/CurrentInstance.h"
#include "platform/binding/Mediator.h"

class BattleCameraMediator : public platform::MediatorOf<BattleCameraView> {
 public:
  static BattleCameraMediator* Instance() { return s_instance.Get(); }
  BattleCameraView* View() const { return GetView(); }
  ::PublicManager* PublicManager() const;

  void FollowUnit(Unit* unit);
  void ReturnToOrigin();
  void JumpToOrigin();
  void ZoomInOnUnit(Unit* unit, float timeInSeconds);
  void HardZoomInOnUnit(Unit* unit, float timeInSeconds);
  void HardZoomInOnTransform(platform::SceneObject* transform, float timeInSeconds);
  void SetShaking(CameraShackable::CameraShakingMotions motion);
  float GetZComponent(float x, float y) const;
  float GetZComponent(platform::Vector2 p) const { return GetZComponent(p.x, p.y); }

 protected:
  void OnRegister() override;
  void OnRemove() override;

 private:
  static bool CameraMotionOn();
  static inline platform::SingleInstance<BattleCameraMediator> s_instance;
};
