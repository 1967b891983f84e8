/*
 * Offers static calls that forward to the one claimed rig, and do nothing or return null while
 * there is none, next to instance methods for code that holds the rig. Init has to run before the
 * cameras and the animator can be used. State, zoom and sway are kept apart, so a zoom or a sway
 * can run during a move.
 */
#pragma once
// The one camera rig every Zorv screen is seen through: an orthographic and a perspective camera of
// which one is active, the screen's placement, projection, size and colour for each load, shakes and
// a punch reaction through its animator, a continuous sway, smooth zooms and an automatic move.
#include "platform/anim/Animator.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class AudioSource;
class Camera;
class Graphic;
}  // namespace platform
class MiniGame;

class MiniGameCamera : public platform::Component, public platform::AnimationEventReceiver {
 public:
  // The names must match the animator controller. Punched, ShakeDown and ShakeSide each serve both
  // as trigger and as the state name that RefreshShake looks for, while IsShaking is a flag whose
  // state is called "Shaking".
  static constexpr const char* PUNCHED = "Punched";
  static constexpr const char* PUNCH_DIRECTION = "PunchDirection";
  static constexpr const char* IS_SHAKING = "IsShaking";
  static constexpr const char* SHAKE_DOWN = "ShakeDown";
  static constexpr const char* SHAKE_SIDE = "ShakeSide";
  // In units per second, used by the automatic move only.
  static constexpr float moveSpeed = 30;
  // The rig's animator controller ("Animators/<name>").
  static constexpr const char* Controller = "MiniGameCamera";

  enum class CameraState : int32_t { Null = 0, Shaking = 1, MovingAuto = 2, Decelerating = 3, MovingPlayer = 4 };

  // In radians per second of game time, so at 3 one full sway takes about 2.1 seconds.
  float rotationSpeed = 3;
  // In degrees to either side of the initial roll.
  float rotationAmplitude = 10;
  platform::Vector3 MinBound{}, MaxBound{};
  bool HasBounds = false;
  // The position that MoveBy builds on; screen loads and automatic moves keep it up to date.
  platform::Vector3 LatestCamPosition{};

  static MiniGameCamera* Instance() { return s_instance.Get(); }
  static platform::Camera* CurrentCamera();
  static platform::AudioSource* AudioSource();

  // Only the first call has an effect; later ones return at once, even with another picture.
  void Init(platform::Graphic* picture);
  bool IsInitialised() const { return _initialised; }
  void OnNewMiniGame(MiniGame* screen);

  bool IsOrthographic() const { return _isOrthographic; }
  void SetIsOrthographic(bool on);
  CameraState State() const { return _state; }
  void SetState(CameraState state);
  platform::Animator* GetAnimator() const { return _animator.Get(); }
  platform::Camera* OrthographicCamera() const { return _camera_orth.Get(); }
  platform::Camera* PerspectiveCamera() const { return _camera_pers.Get(); }
  bool IsZooming() const { return _zooming; }
  bool IsSwaying() const { return _swaying; }

  static void SetShaking(bool on);
  static void ShakeDown();
  static void ShakeSide();
  static void OnPlayerPunched(int32_t direction);
  void Zoom(float percent, float speed);
  static void ZoomCamera(float percent, float speed);
  static void SetSwaying(bool on);
  static void SetCameraBackgroundColor(platform::Color colour);
  static void SetBloom(bool on);
  void MoveTo(platform::Vector3 target);
  void MoveBy(platform::Vector3 offset);
  void OnReached();
  void OnReturnToIdle();
  void SetBounds(platform::Vector3 min, platform::Vector3 max);
  void ClearBounds() { HasBounds = false; }

 protected:
  void Initialise() override;
  void OnFirstFrame() override;
  void Tick() override;
  void OnDestroyed() override;

 private:
  void RefreshZoom(float dt);
  void RefreshShake();

  bool _initialised = false;
  bool _isOrthographic = true;
  CameraState _state = CameraState::Null;
  bool _swaying = false;
  bool _zooming = false;
  // The speed is in size units per second and the target is an absolute size or field of view, not
  // a factor.
  float _zoomSpeed = 0, _targetZoom = 0;
  float _initialRoll = 0;
  platform::Vector3 _initialPosition{}, _initialCameraOffset{}, _targetPosition{};
  // _current is one of the other two, chosen by SetIsOrthographic.
  platform::Ref<platform::Camera> _camera_orth, _camera_pers, _current;
  platform::Ref<platform::Animator> _animator;
  platform::Ref<platform::AudioSource> _audio;
  platform::Ref<platform::Graphic> RawImg;
  platform::Ref<platform::SceneObject> _parent;
  static inline platform::SingleInstance<MiniGameCamera> s_instance;
};
