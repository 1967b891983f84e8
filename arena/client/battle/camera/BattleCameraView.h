#pragma once
// The battle scene's camera: it frames the arena at its recorded start, builds the backdrop and the
// crowd, and each frame runs its motions and shakes; it answers the ground's depth at a point and
// passes taps on units on. Its mediator is what the battle asks.
#include <cstdint>

#include "arena/client/battle/camera/CameraMotionAction.h"
#include "arena/client/battle/camera/CameraShackable.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/binding/View.h"

namespace platform {
class Camera;
}
class CameraMovable;
class PublicManager;
class Unit;

class BattleCameraView : public platform::View {
 public:
  static constexpr const char* kGroundLayer = "GroundPlane";

  platform::Ref<platform::Camera> _camera;
  // The object the backdrop is made under.
  platform::Ref<platform::SceneObject> _BattleBackgroundManager;
  platform::Ref<::PublicManager> PublicManager;
  platform::Ref<::CameraMovable> CameraMovable;
  platform::Ref<CameraShackable> CameraShakable;
  platform::Ref<platform::SceneObject> BattleBackgroundParallax;

  // The camera's objects under `parent`: the view, and below it the movable, the shakable with its
  // animator and the camera itself.
  static BattleCameraView* Build(platform::SceneObject& parent);

  void Init();
  void FollowUnit(Unit* unit);
  void ReturnToOrigin();
  void JumpToOrigin();
  void ZoomInOnUnit(Unit* unit, float timeInSeconds);
  void HardZoomInOnUnit(Unit* unit, float timeInSeconds);
  void HardZoomInOnTransform(platform::SceneObject* transform, float timeInSeconds);
  void ShakeCamera(CameraShackable::CameraShakingMotions motion);
  // The ground plane's depth under a point (0 off the ground).
  float GetZComponent(float x, float y) const;
  // One frame: a tap, the motions, the shakes.
  void Step(float dt);
  // A tap at a screen point: a unit's body selects the unit, else a story character is pressed.
  void HandleTap(platform::Vector2 screenPoint);

 protected:
  void LateTick() override;
};
