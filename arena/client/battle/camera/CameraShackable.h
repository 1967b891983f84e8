#pragma once
// The battle camera's shakes: the units' clips ask for a motion, the animator plays it on this
// component, and every frame the picture is kept inside the arena's foreground and the backdrop
// follows the camera.
#include <cstdint>
#include <string_view>

#include "platform/base/Math.h"
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Animator;
class Camera;
}  // namespace platform
class BattleCameraView;

class CameraShackable : public platform::Component {
 public:
#define CAMERA_SHAKING_MOTIONS(X) \
  X(Up_Jump, 0) X(Down_Jump, 1) X(Left_Jump, 2) X(Right_Jump, 3) X(Horizontal_Shake, 4) X(Vertical_Shake, 5)
  NAMED_MEMBER_ENUM(CameraShakingMotions, int32_t, CAMERA_SHAKING_MOTIONS)

  static constexpr const char* kController = "BattleCameraShake";
  // How far a shake moves the picture at most, in world units.
  static constexpr float kShakeAmplitude = 0.3f;

  platform::Vector3 InitialPosition;
  platform::Vector2 PreviousRecordedPosition;
  platform::Ref<platform::Animator> Animator;
  platform::Ref<BattleCameraView> View;
  platform::Ref<platform::SceneObject> Background;
  float ForegroundVerticalExtent = 0;
  float ForegroundHorizontalExtent = 0;
  platform::Ref<platform::SceneObject> ForegroundTransform;
  platform::Ref<platform::Camera> Camera;
  platform::Ref<platform::SceneObject> CameraTransform;
  platform::Vector3 CameraLastRecordedPosition;
  float CachedCameraSize = 0;

  void Init(BattleCameraView* view, platform::Camera* camera, platform::SceneObject* backdrop);
  void SetShake(CameraShakingMotions motion);
  // One frame: the shake's offset, the foreground clamp, the backdrop's parallax.
  void Step();

  // The offset a shake clip gives at a normalised time (0 to 1); none for any other state.
  static platform::Vector2 ShakeOffset(std::string_view state, float normalizedTime);
  // The shift that brings a view of half size (halfWidth, halfHeight) around `camera` inside the
  // foreground's left, right and bottom edges; the top is free.
  static platform::Vector2 ClampShift(platform::Vector2 camera, float halfWidth, float halfHeight,
                                      platform::Vector2 foreground, float foregroundHalfWidth, float foregroundHalfHeight);

 private:
  bool _hasForeground = false;
  platform::Vector3 _base;  // the local place the clips shake around
};
