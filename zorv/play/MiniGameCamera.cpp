/*
 * Finds the rig's cameras once, sets them up for each loaded screen and then moves them frame by
 * frame. A load goes through OnNewMiniGame, which clears the state and any zoom, places the rig,
 * picks the projection and then sets size, colour and bloom on the chosen camera. Requests such as
 * MoveTo, Zoom and the shakes only store a target, a state or an animator flag, and Tick carries
 * them out over the next frames. Moves and sway act on the rig's own object, while shakes write
 * the orthographic camera's local position.
 */
#include "zorv/play/MiniGameCamera.h"

#include <cmath>

#include "foundation/Option.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "zorv/run/MiniGame.h"
#include "zorv/run/MiniGameTapScreen.h"

using platform::Vector3;

// The load and bloom hooks are registered here, ahead of Init, so their handlers must cope with
// cameras that have not been found yet.
void MiniGameCamera::Initialise() {
  OnAnimationEvent("OnReturnToIdle", &MiniGameCamera::OnReturnToIdle);
  OnAnimationEvent("OnReached", &MiniGameCamera::OnReached);
  MiniGameTapScreen::OnScreenLoaded.Add(this, [this](MiniGame* screen) { OnNewMiniGame(screen); });
  Option::hooks.SetCameraBloom.Set(this, [](bool on) { SetBloom(on); });
}

void MiniGameCamera::OnFirstFrame() {
  // Init may already have been called with a picture; this is the fallback, and without a tap
  // screen the picture is null.
  if (_initialised) return;
  MiniGameTapScreen* tap = MiniGameTapScreen::Instance();
  Init(tap ? tap->GetComponent<platform::Graphic>() : nullptr);
}

void MiniGameCamera::OnDestroyed() {
  s_instance.Release(this);
}

void MiniGameCamera::Init(platform::Graphic* picture) {
  if (_initialised) return;
  _initialised = true;
  _parent = Object()->Parent();
  RawImg = picture;
  // Until this claim the static calls do not reach this rig.
  s_instance.Claim(this);
  // The order of the cameras found decides their roles: the first is the orthographic one, the
  // second the perspective one. Either may be null.
  std::vector<platform::Camera*> cameras = Object()->GetComponentsInChildren<platform::Camera>(true);
  _camera_orth = cameras.size() > 0 ? cameras[0] : nullptr;
  _camera_pers = cameras.size() > 1 ? cameras[1] : nullptr;
  _animator = Object()->GetComponent<platform::Animator>();
  _audio = Object()->GetComponent<platform::AudioSource>();
  _initialPosition = Object()->Position();
  LatestCamPosition = _initialPosition;
  // This offset is the rest position that each shake is added to, so it must be read before a
  // shake has moved the camera.
  if (_camera_orth) _initialCameraOffset = _camera_orth->Object()->LocalPosition();
  // Brings the roll into 0 to below 360, also when it is negative: -30 stays -30 after the inner
  // fmod, becomes 330 with 360 added, and the outer fmod keeps 330.
  _initialRoll = std::fmod(std::fmod(Object()->Rotation(), 360.f) + 360.f, 360.f);
  SetIsOrthographic(true);
}

platform::Camera* MiniGameCamera::CurrentCamera() { return Instance() ? Instance()->_current.Get() : nullptr; }

platform::AudioSource* MiniGameCamera::AudioSource() { return Instance() ? Instance()->_audio.Get() : nullptr; }

void MiniGameCamera::SetIsOrthographic(bool on) {
  _isOrthographic = on;
  if (_camera_orth) _camera_orth->Object()->SetActive(on);
  if (_camera_pers) _camera_pers->Object()->SetActive(!on);
  _current = on ? _camera_orth : _camera_pers;
  // With a camera missing, the other one stands in, so _current is null only when the rig has no
  // camera at all.
  if (!_current) _current = _camera_orth ? _camera_orth : _camera_pers;
  // Touches map through whichever camera shows the screen.
  if (MiniGameTapScreen* tap = MiniGameTapScreen::Instance()) tap->_miniGameCamera = _current.Get();
}

// Only the continuous shake has an animator flag, so entering Shaking sets it and leaving for
// another state clears it. A MoveTo during a shake therefore ends the shake. The state is stored
// even without an animator, and setting the current state again does nothing.
void MiniGameCamera::SetState(CameraState state) {
  if (state == _state) return;
  const bool wasShaking = _state == CameraState::Shaking;
  _state = state;
  if (!_animator) return;
  if (state == CameraState::Shaking) _animator->SetBool(IS_SHAKING, true);
  else if (wasShaking) _animator->SetBool(IS_SHAKING, false);
}

void MiniGameCamera::OnNewMiniGame(MiniGame* screen) {
  // This sets the state to Null, which also drops an automatic move that would otherwise pull the
  // rig away from its new placement.
  SetShaking(false);
  _zooming = false;
  if (screen && screen->CameraPreset) {
    platform::SceneObject* marker = screen->CameraPreset->Object();
    Object()->SetPosition(marker->Position());
    Object()->SetLocalPosition(marker->LocalPosition());
    Object()->SetRotation(marker->Rotation());
  } else {
    Object()->SetPosition({0, 0, 0});
    Object()->SetRotation(0);
    Object()->SetLocalScale({1, 1});
  }
  // MoveBy adds to this value and not to the object's position, so it has to follow the new
  // placement.
  LatestCamPosition = Object()->Position();
  // Has to come before the settings below, since it chooses the camera they are applied to.
  SetIsOrthographic(screen ? screen->IsOrthographic() : true);
  const float size = screen ? screen->CameraSize() : 5.f;
  if (platform::Camera* cam = _current.Get()) {
    // The one size serves as orthographic size or as field of view, depending on the projection.
    // Without a perspective camera the projection stays orthographic.
    cam->SetOrthographicSize(size);
    cam->SetFieldOfView(size);
    cam->SetOrthographic(_isOrthographic || !_camera_pers);
    cam->Object()->SetRotation(0);
  }
  if (_camera_orth) _camera_orth->SetOrthographicSize(size);
  if (screen) SetCameraBackgroundColor(screen->CameraColor());
  SetBloom(Option::Bloom());
}

void MiniGameCamera::SetShaking(bool on) {
  if (MiniGameCamera* rig = Instance()) rig->SetState(on ? CameraState::Shaking : CameraState::Null);
}

void MiniGameCamera::ShakeDown() {
  if (Instance() && Instance()->_animator) Instance()->_animator->SetTrigger(SHAKE_DOWN);
}

void MiniGameCamera::ShakeSide() {
  if (Instance() && Instance()->_animator) Instance()->_animator->SetTrigger(SHAKE_SIDE);
}

// A direction of 0 wobbles the camera vertically, a negative one starts along -x and a positive
// one along +x; RefreshShake reads it back from the animator.
void MiniGameCamera::OnPlayerPunched(int32_t direction) {
  if (!Instance() || !Instance()->_animator) return;
  Instance()->_animator->SetTrigger(PUNCHED);
  Instance()->_animator->SetInteger(PUNCH_DIRECTION, direction);
}

// The percent is a factor on the present size, so repeated zooms multiply. The time taken is the
// target size divided by speed: from 5 with percent 0.8 and speed 2 the target is 4, the rate 1 /
// 4 * 2 = 0.5 per second, and the zoom lasts 2 seconds.
void MiniGameCamera::Zoom(float percent, float speed) {
  platform::Camera* cam = _current.Get();
  if (!cam) return;
  const float current = _isOrthographic ? cam->OrthographicSize() : cam->FieldOfView();
  _targetZoom = current * percent;
  // A zoom to nothing would divide by zero; it ends at once instead.
  _zoomSpeed = _targetZoom != 0 ? std::fabs(_targetZoom - current) / _targetZoom * speed : 0;
  _zooming = true;
}

void MiniGameCamera::ZoomCamera(float percent, float speed) {
  if (MiniGameCamera* rig = Instance()) rig->Zoom(percent, speed);
}

void MiniGameCamera::SetSwaying(bool on) {
  MiniGameCamera* rig = Instance();
  if (!rig) return;
  rig->_swaying = on;
  if (!on) rig->Object()->SetRotation(0);
}

void MiniGameCamera::SetCameraBackgroundColor(platform::Color colour) {
  if (platform::Camera* cam = CurrentCamera()) cam->SetBackgroundColor(colour);
}

void MiniGameCamera::SetBloom(bool on) {
  if (platform::Camera* cam = CurrentCamera()) cam->SetBloom(on);
}

// Calling this during an automatic move just swaps the target, and the rig heads for the new one
// from where it is.
void MiniGameCamera::MoveTo(Vector3 target) {
  SetState(CameraState::MovingAuto);
  _targetPosition = target;
}

// Moves at once and replaces the MovingAuto state, so a running automatic move stops here.
void MiniGameCamera::MoveBy(Vector3 offset) {
  SetState(CameraState::MovingPlayer);
  LatestCamPosition = LatestCamPosition + offset;
  Object()->SetPosition(LatestCamPosition);
}

// Called by an animation event; it ends whichever state is set, a continuous shake included.
void MiniGameCamera::OnReached() { SetState(CameraState::Null); }

void MiniGameCamera::OnReturnToIdle() {
  if (_initialised && _camera_orth) _camera_orth->Object()->SetLocalPosition(_initialCameraOffset);
}

void MiniGameCamera::SetBounds(Vector3 min, Vector3 max) {
  MinBound = min;
  MaxBound = max;
  HasBounds = true;
}

void MiniGameCamera::Tick() {
  const float dt = platform::Time::DeltaTime();
  // The angle is computed afresh from the game time, not added up, so it cannot drift. While
  // swaying, it overwrites any other rotation of the rig in each tick.
  if (_swaying)
    Object()->SetRotation(_initialRoll + rotationAmplitude * std::sin(platform::Time::GameTime() * rotationSpeed));
  if (_zooming) RefreshZoom(dt);
  if (_state == CameraState::MovingAuto) {
    const Vector3 from = Object()->Position();
    const Vector3 delta = _targetPosition - from;
    const float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    const float step = dt * moveSpeed;
    // A step that would pass the target lands on it, which also keeps a zero distance out of the
    // division. At a time step of 0.02 the step is 0.6: from 0.65 away the rig gets to 0.05, which
    // is within 0.1 and so snaps to the target.
    Vector3 next = distance <= step || distance <= 0 ? _targetPosition : from + delta * (step / distance);
    const Vector3 rest = _targetPosition - next;
    const bool reached = std::sqrt(rest.x * rest.x + rest.y * rest.y + rest.z * rest.z) <= 0.1f;
    if (reached) next = _targetPosition;
    Object()->SetPosition(next);
    LatestCamPosition = next;
    if (reached) SetState(CameraState::Null);
  }
  RefreshShake();
}

void MiniGameCamera::RefreshZoom(float dt) {
  platform::Camera* cam = _current.Get();
  if (!cam) {
    _zooming = false;
    return;
  }
  float current = _isOrthographic ? cam->OrthographicSize() : cam->FieldOfView();
  // The value is clamped once it crosses the target, so a long frame cannot overshoot and make the
  // zoom swing back and forth.
  if (current < _targetZoom) {
    current += dt * _zoomSpeed;
    if (current >= _targetZoom) {
      current = _targetZoom;
      _zooming = false;
    }
  } else if (current > _targetZoom) {
    current -= dt * _zoomSpeed;
    if (current <= _targetZoom) {
      current = _targetZoom;
      _zooming = false;
    }
  } else {
    _zooming = false;
  }
  if (_isOrthographic) cam->SetOrthographicSize(current);
  else cam->SetFieldOfView(current);
}

// The rig's clips only time the shakes (their events return the camera); the motion itself is a
// damped wobble of the orthographic camera around its resting offset.
void MiniGameCamera::RefreshShake() {
  if (!_animator || !_camera_orth) return;
  const platform::AnimatorStateInfo info = _animator->CurrentState();
  float amplitude = 0;
  Vector3 axis{0, 0, 0};
  // A one-shot shake fades to nothing as its clip reaches the end. A looping clip has no end to
  // fade towards, so it keeps half its amplitude, 0.04 for the continuous shake.
  const float t = info.loop ? 0.5f : std::min(info.normalizedTime, 1.f);
  if (info.IsName(SHAKE_DOWN)) {
    amplitude = 0.25f;
    axis = {0, 1, 0};
  } else if (info.IsName(SHAKE_SIDE)) {
    amplitude = 0.2f;
    axis = {1, 0, 0};
  } else if (info.IsName(PUNCHED)) {
    amplitude = 0.3f;
    const int32_t direction = _animator->GetInteger(PUNCH_DIRECTION);
    axis = direction == 0 ? Vector3{0, 1, 0} : Vector3{direction < 0 ? -1.f : 1.f, 0, 0};
  } else if (info.IsName("Shaking")) {
    amplitude = 0.08f;
    axis = {1, 1, 0};
  } else {
    // In any other state the camera is left alone; the OnReturnToIdle event puts it back at its
    // rest offset.
    return;
  }
  // Normalised time times length gives seconds, so the wobble runs at 40 radians per second
  // whatever the clip's length. Halfway through a 0.5 second ShakeDown the phase is 10 and the
  // offset 0.25 * 0.5 * sin(10), about -0.068.
  const float phase = info.normalizedTime * info.length * 40.f;
  const float offset = amplitude * (1 - t) * std::sin(phase);
  _camera_orth->Object()->SetLocalPosition(_initialCameraOffset + axis * offset);
}
