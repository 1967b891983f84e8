#pragma once
// The hub's one orthographic camera: glides and zooms between the named places of the backdrop for
// the present screen shape, keeps inside the backdrop's bounds, moves the parallax layers with it,
// switches to the chapter map, dims the screen on some moves and turns taps on the hub's figures
// into their presses. Other screens reach it only through its mediator (CameraMediator).
#include <cstdint>
#include <functional>
#include <string>

#include "arena/client/world/cameras/BackgroundTarget.h"
#include "platform/base/Math.h"
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/base/Time.h"
#include "platform/binding/View.h"

namespace platform {
class Camera;
}
class BackgroundParallax;

class CameraView : public platform::View {
 public:
#define CAMERA_STATE(X) \
  X(nothing, 0) X(moving, 1) X(movingSoft, 2) X(following, 3) X(shaking_vertically, 4) X(shaking_horizontally, 5)
  NAMED_MEMBER_ENUM(CameraState, int32_t, CAMERA_STATE)
#define CAMERA_ZOOM_STATE(X) X(nothing, 0) X(zoomIn, 1) X(zoomOut, 2)
  NAMED_MEMBER_ENUM(CameraZoomState, int32_t, CAMERA_ZOOM_STATE)
  using OnStopMethod = std::function<void()>;

  // Squared distances: a stop callback runs within this of the goal; the glide snaps within the second.
  static constexpr float kArrivalSq = 0.002f;
  static constexpr float kSnapSq = 1e-6f;
  static constexpr float kStall = 1e-4f;
  // Taps on the hub's figures count only on the ground band.
  static constexpr float kTapMinY = -1.5f, kTapMaxY = -0.7f;

  platform::Ref<platform::SceneObject> _backgroundParent;
  platform::Ref<platform::Camera> Camera;
  platform::Ref<::BackgroundParallax> LobbyBackground, ChapterBackground;
  platform::Vector3 current_position;
  platform::Ref<::BackgroundParallax> BackgroundParallax;
  CameraState state = CameraState::nothing;
  CameraZoomState ZoomState = CameraZoomState::nothing;
  BackgroundTarget currentBackgroundTarget = BackgroundTarget::Sky;
  platform::Vector2 LastPosition;
  platform::Vector2 TargetPosition;
  float lobby_speed = 1, arena_speed = 6, shop_speed = 4;
  float ArenaCameraOriginalSize = -1;
  float zoom_speed_default = 1;
  OnStopMethod OnStopMthd;
  bool Dim = false;
  float distanceToTravel = 0, totalTimeToTravel = 0, timeToAlpha = 0, timeTraveled = 0;
  bool IsOnChapterSelction = false;
  float CameraAspectRatio = 0;

  CameraState State() const { return state; }
  BackgroundTarget CurrentBackgroundTarget() const { return currentBackgroundTarget; }
  float CurrentSpeed() const { return _currentSpeed; }
  void SetCurrentSpeed(float v);
  float TargetZoom() const { return _targetZoom; }
  void SetTargetZoom(float z);
  static int32_t CurrentArenaIndex();
  static void SetCurrentArenaIndex(int32_t index);

  void Init();
  void GoToLobbyScreen(BackgroundTarget startingPosition);
  void JumpTo(BackgroundTarget target, bool updateMusic);
  // False when the place has no position (the camera then stands at 0, 0).
  bool MoveTo(BackgroundTarget target);
  void JumpToPosition(float x, float y, bool pinToBounds, bool ignoreLast);
  void MoveToPosition(float x, float y);
  platform::Vector3 PinToBounds(platform::Vector3 position) const;
  void InitDim_Black(float alphaStart);
  void InitDim_White(float alphaStart);
  void SetVisible(bool on);
  // Runs the armed stop callback once (a callback may arm the next).
  void OnReached();

  // The chapter map.
  void SwitchToArenaSelection();
  bool MoveToNextArena();
  bool MoveToPreviousArena();
  int MoveToArena(int32_t index);
  int JumpToArena(int32_t index);
  bool IsArenaButtonVisible(int32_t id) const;

  // One frame of the glide and zoom with this frame time (LateTick runs it with the frame's).
  void Step(float dt);
  // A press at this screen point (pixels): the hub figure under it is pressed.
  void HandleTap(platform::Vector2 screenPoint);

 protected:
  void Tick() override;
  void LateTick() override { Step(platform::Time::DeltaTime()); }
  void OnFocusChanged(bool hasFocus) override;

 private:
  void BackgroundChanged(BackgroundTarget target);
  void ShowBackdrop(bool chapter);
  void PlaceCamera(platform::Vector3 p);
  platform::Vector3 CameraAt() const;
  float Size() const;
  void SetSize(float size);

  float _currentSpeed = 1;
  float _targetZoom = 0;
};
