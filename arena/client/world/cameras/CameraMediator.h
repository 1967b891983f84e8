#pragma once
// The one way other screens drive the hub camera: GoTo opens the menus (gliding first to the world
// and survival), the moves, the chapter map and the hand-over to the tile world's camera. The authoring tool pairs the camera with EmptyCameraMediator, which never
// moves it.
#include <cstdint>
#include <functional>

#include "arena/client/kit/ports/WorldPort.h"
#include "arena/client/world/cameras/CameraView.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Event.h"
#include "platform/binding/Mediator.h"

class CameraMediator : public platform::MediatorOf<CameraView> {
 public:
  static CameraMediator* Instance() { return s_instance.Get(); }
  static constexpr float kWorldCameraSize = 8;

  CameraView* View() const { return GetView(); }
  float cachedCamSize = 0;

  virtual void JumpTo(BackgroundTarget target);
  virtual void MoveTo(BackgroundTarget target);
  BackgroundTarget CurrentBackgroundTarget() const;
  // Opens a destination once the camera is there: the menu places at once, the world and survival
  // after a glide under a fade. Without onArrived the destination's own page opens.
  void GoTo(WorldPort::Destination where, std::function<void()> onArrived = nullptr);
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
  static inline platform::SingleInstance<CameraMediator> s_instance;
};

// The authoring tool's camera: the same mediator, standing still.
class EmptyCameraMediator : public CameraMediator {
 public:
  void JumpTo(BackgroundTarget) override {}
  void MoveTo(BackgroundTarget) override {}
};
