#pragma once
// The battle camera's motions: a queue whose head is the motion in force (follow a unit, close in
// on a unit or an object for a while, glide or jump back to the origin), with the zoom it asks.
#include <list>
#include <optional>

#include "arena/client/battle/camera/CameraMotionAction.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Camera;
}
class BattleCameraView;

class CameraMovable : public platform::Component {
 public:
  platform::Vector2 InitialPosition;
  // Empty until set-up; an empty queue stays still.
  std::optional<std::list<CameraMotionAction>> CameraActions;
  platform::Ref<BattleCameraView> View;
  float TargetZoom = 0;
  float InitialZoom = 0;
  bool IsZooming = false;
  ::CameraMotionType CurrentCameraMotion = ::CameraMotionType::MoveToOrigin;
  float CurrentZoomSpeed = 0;
  platform::Ref<platform::Camera> Camera;
  platform::Ref<platform::SceneObject> CameraTransform;
  float ZComponent = 0;

  float CurrentZoom() const { return currentZoom; }
  void SetCurrentZoom(float zoom);

  void Init(BattleCameraView* view, platform::Camera* camera);
  void FollowUnit(Unit* unit);
  void JumpToOrigin();
  void ReturnToOrigin();
  void ZoomInOnUnit(Unit* unit, float timeInSeconds, ::CameraMotionType type);
  void ZoomInOnTransform(platform::SceneObject* transform, float timeInSeconds, ::CameraMotionType type);
  void CloseUpOnUnit(Unit* unit, float time) { ZoomInOnUnit(unit, time, ::CameraMotionType::UnitCloseUp); }
  void HardCloseUpOnUnit(Unit* unit, float time) { ZoomInOnUnit(unit, time, ::CameraMotionType::UnitHardCloseUp); }
  void HardCloseUpOnTransform(platform::SceneObject* transform, float time) {
    if (transform) ZoomInOnTransform(transform, time, ::CameraMotionType::UnitHardCloseUp);
  }
  // One frame of the queue.
  void Step(float dt);

  // The critically damped step from rest toward the aim, with smooth time `smoothTime`.
  static platform::Vector2 SmoothStep(platform::Vector2 current, platform::Vector2 aim, float smoothTime, float dt);

 private:
  // The queue holds only this motion from now on.
  void ReplaceQueue(::CameraMotionType type, Unit* unit = nullptr);
  void AddCloseUp(CameraMotionAction action);
  float currentZoom = 0;
};
