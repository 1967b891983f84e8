#pragma once
// The one way other screens drive the hub camera: the GoTo operations open the menus (gliding
// first where the Part of the hub asks it), the moves, the chapter map and the hand-over to the
// tile world's camera. The authoring tool pairs the camera with EmptyCameraMediator, which never
// moves it.
#include <cstdint>

#include "arena/client/world/cameras/CameraView.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Event.h"
#include "platform/binding/Mediator.h"

class CameraMediator : public platform::MediatorOf<CameraView> {
 public:
  static CameraMediator* Instance() { return s_instance.Get(); }
  static constexpr float kWorldCameraSize = 8;

  // Installed by the tile world while it exists: its grid shown, its camera controller enabled.
  static inline platform::Provider<void(bool)> WorldGridVisible;
  static inline platform::Provider<void(bool)> WorldCameraControllerEnabled;

  CameraView* View() const { return GetView(); }
  float cachedCamSize = 0;

  virtual void JumpTo(BackgroundTarget target);
  virtual void MoveTo(BackgroundTarget target);
  BackgroundTarget CurrentBackgroundTarget() const;
  void GoToCharacter();
  void GoToForge();
  void GoToSpells();
  void GoToShop();
  void GoToLeaderboards();
  void GoToOnline();
  void GoToWorld();
  void GoToSurvival();
  void MoveToMainBase();
  void ReturnToLobby();
  void ReturnToSky();
  void OpenArenaMap();
  bool IsArenaButtonVisible(int32_t id) const;
  bool MoveToNextArena();
  bool MoveToPreviousArena();
  int MoveToArenaIndex(int32_t index);
  int JumpToArena(int32_t index);
  void ZoomOnArena(float) {}
  static void SwitchToWorldCamera(bool on);
  void ClearInstance();

 protected:
  void OnRegister() override;
  void OnRemove() override { s_instance.Release(this); }
  void OnDestroyed() override;

 private:
  // Arms the callback and runs it at once (the menus open without a glide).
  void OpenAtOnce(const char* line, CameraView::OnStopMethod callback);
  void GlideThenOpen(CameraView::OnStopMethod callback);
  void InstallSeams();
  static inline platform::SingleInstance<CameraMediator> s_instance;
};

// The authoring tool's camera: the same mediator, standing still.
class EmptyCameraMediator : public CameraMediator {
 public:
  void JumpTo(BackgroundTarget) override {}
  void MoveTo(BackgroundTarget) override {}
};
