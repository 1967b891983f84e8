#pragma once
// The arena game's scene switcher: one permanent manager scene with one content scene over it.
// Every switch resets the time scale, cancels pending delayed calls, empties the sequential-window
// registry, shows the loading screen while the new scene loads additively, then unloads the
// content scenes that were there before.
#include <deque>
#include <memory>

#include "foundation/records/SceneCode.h"
#include "platform/base/CurrentInstance.h"
#include "platform/binding/Mediator.h"
#include "platform/binding/View.h"
#include "platform/base/Event.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/Routine.h"

class SceneLoaderView : public platform::View {
 public:
  bool _auto_startGame = false;
  bool isAsync = true;
  SceneCode CurrentScene = SceneCode::None;
  std::shared_ptr<platform::AsyncOperation> async;

  // Start-up of the manager scene (the mediator calls it on its first frame).
  void Initialize();
  void LoadScene(SceneCode code);
  bool IsSwitching() const { return _switching; }

  // The course of a switch, followed by the game's loading screen and windows (which sit above
  // this floor). A switch loads at once, without LoadingStarted, when nothing follows LoadingStarted.
  static inline platform::Event<SceneCode> SwitchStarted;
  static inline platform::Event<SceneCode> LoadingStarted;
  static inline platform::Event<float> SwitchProgress;  // 0 to 1
  static inline platform::Event<SceneCode> SwitchDone;

 private:
  void ClearContentScenes();
  void StartSwitch(SceneCode code);
  void FinishSwitch();
  static platform::Routine LoadingRoutine(platform::Ref<SceneLoaderView> self, SceneCode code);
  bool _switching = false;
  std::deque<SceneCode> _queued;  // switches asked for while one was loading
};

class SceneLoaderMediator : public platform::MediatorOf<SceneLoaderView> {
 public:
  static SceneLoaderMediator* Instance() { return s_instance.Get(); }
  static inline platform::SingleInstance<SceneLoaderMediator> s_instance;
  static SceneCode PrivousScene;

  // The one way the arena game switches its content scene.
  static void LoadScene(SceneCode sceneCode);
  static SceneCode CurrentScene();

 protected:
  void OnRegister() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;
};
