#pragma once
// The full-screen input surface of the play area: maps each pointer event into the world of the
// current mini-game camera and hands it to the manager; on its first frame it wires the framework
// together, and it decides whether a new screen starts with its tutorial.
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Event.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "zorv/run/MiniGame.h"

namespace platform {
class Camera;
}
class MiniGameManager;

class MiniGameTapScreen : public platform::Component,
                          public platform::IPointerDownHandler,
                          public platform::IPointerUpHandler,
                          public platform::IPointerClickHandler,
                          public platform::IBeginDragHandler,
                          public platform::IDragHandler,
                          public platform::IEndDragHandler {
 public:
  static constexpr float RayFallbackDistance = 11;

  platform::Ref<MiniGameManager> _miniGameManager;
  // The camera the screens are seen through; none maps screen points unchanged.
  platform::Ref<platform::Camera> _miniGameCamera;
  // The end screen's template path; created once under the tap screen.
  std::string _endScreenTemplate;
  platform::Ref<platform::SceneObject> EndGameScreen;
  // A mouse is present (hover every frame); tests and the desktop set it.
  bool _mousePresent = false;

  static MiniGameTapScreen* Instance() { return s_instance.Get(); }
  // Every screen load, before the screen's overlay: the camera rig takes the screen's placement.
  static inline platform::Event<MiniGame*> OnScreenLoaded;

  // The tutorial window, created under the tap screen's parent for a screen that needs one; true
  // when one was created. The window layer installs it.
  static inline platform::Provider<bool(platform::SceneObject* parent, MiniGame* screen)> CreateTutorial;

  platform::Vector3 GetEventWorldMapPosition(platform::Vector2 screen) const;
  void OnNewMiniGame(MiniGame* screen);
  static bool ChecKTutorial(const MiniGame* screen);

  void OnPointerDown(platform::PointerEventData& data) override;
  void OnPointerUp(platform::PointerEventData& data) override;
  void OnPointerClick(platform::PointerEventData& data) override;
  void OnBeginDrag(platform::PointerEventData& data) override;
  void OnDrag(platform::PointerEventData& data) override;
  void OnEndDrag(platform::PointerEventData& data) override;

 protected:
  void Initialise() override;
  void OnFirstFrame() override;
  void Tick() override;
  void OnDestroyed() override;

 private:
  static inline platform::SingleInstance<MiniGameTapScreen> s_instance;
};

// The title screen: a tap starts the walk to the door, the door enters the game.
class TapScreenMiniGame : public MiniGame, public platform::AnimationEventReceiver {
 public:
  std::vector<ClipPtr> _footClips;
  // The doors open: the screen fists listen.
  static inline platform::Event<> OnDoorsOpened;
  void OnGameStart() override;
  void OnPointerDown(platform::Vector2 position) override;
  void OnTapPressed();
  void MakeStepSound();
  void OpenDoors();
  void EnterDoor();

 protected:
  void Initialise() override;
};
