/*
 * Switches content scenes over the manager scene at index 0. A request enters through the
 * mediator, which resets the time scale and hands it to the view; the view drops it, queues it or
 * starts it. An asynchronous switch runs in LoadingRoutine, which ends in FinishSwitch, where the
 * next queued request begins.
 */
#include "foundation/SceneLoaderView.h"

#include "foundation/core/Updater.h"
#include "platform/audio/Audio.h"
#include "platform/application/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"

using namespace platform;

SceneCode SceneLoaderMediator::PrivousScene = SceneCode::None;

namespace {

std::string NameOf(SceneCode code) { return EnumToString(code); }

}  // namespace

// Start-up depends on how many scenes are already loaded. With only the manager, Main is loaded;
// with one content scene, that scene stays unless _auto_startGame is set and it is neither Main
// nor AssetMaker. With three or more, the content is unloaded and no load is requested.
void SceneLoaderView::Initialize() {
  if (Application* app = Application::Instance()) app->SetTargetFrameRate(60);
  int loaded = SceneManager::SceneCount();
  if (loaded >= 3) {
    ClearContentScenes();
    return;
  }
  if (loaded == 2) {
    CurrentScene = static_cast<SceneCode>(SceneManager::GetSceneAt(1)->BuildIndex());
    if (!_auto_startGame || CurrentScene == SceneCode::Main || CurrentScene == SceneCode::AssetMaker) return;
    Log::Debug("<color=purple>Clearing ScENES</color>");
    ClearContentScenes();
  }
  LoadScene(SceneCode::Main);
}

void SceneLoaderView::ClearContentScenes() {
  int loaded = SceneManager::SceneCount();
  Log::Debug("Loaded Scenes: " + std::to_string(loaded));
  // Pointers are gathered before the first unload, so the loop does not depend on indices that
  // unloading may shift.
  std::vector<Scene*> content;
  for (int i = 1; i < loaded; ++i) content.push_back(SceneManager::GetSceneAt(i));
  for (Scene* s : content) {
    Log::Debug("Clearing scene " + s->Name());
    CurrentScene = SceneCode::None;
    SceneManager::UnloadSceneAsync(s);
  }
}

void SceneLoaderView::LoadScene(SceneCode code) {
  Log::Debug("Loading Scene: " + NameOf(code));
  // A request is compared with the last scene asked for, not the one on screen. While A loads with
  // B queued, another B is ignored but A is queued again.
  SceneCode target = _queued.empty() ? CurrentScene : _queued.back();
  if (code == target) {
    Log::Debug("Trying to load same scene.....");
    return;
  }
  if (_switching) {
    // A switch is loading: the next one waits for it, so two loads never race.
    _queued.push_back(code);
    return;
  }
  StartSwitch(code);
}

void SceneLoaderView::StartSwitch(SceneCode code) {
  Log::Debug("<color=purple>LOADING SCENE </color>" + NameOf(code));
  if (Updater* u = Updater::Instance()) u->OnNewScene();
  // Listeners run before CurrentScene changes, so they can still read the scene being left.
  SwitchStarted.Invoke(code);
  CurrentScene = code;
  if (!isAsync || LoadingStarted.Count() == 0) {
    SceneManager::LoadScene(static_cast<int32_t>(code), LoadSceneMode::Additive);
    SwitchDone.Invoke(code);
    return;
  }
  Log::Debug("Starting Scene: " + NameOf(code));
  // Set before the routine starts: if it finishes early, FinishSwitch clears the flag, and setting
  // it afterwards would leave later requests queued.
  _switching = true;
  StartRoutine(LoadingRoutine(this, code));
}

void SceneLoaderView::FinishSwitch() {
  _switching = false;
  if (_queued.empty()) return;
  SceneCode next = _queued.front();
  _queued.pop_front();
  if (next != CurrentScene) StartSwitch(next);
}

// The view is passed as a Ref because it may be destroyed while the routine waits for a frame; it
// is checked after each wait before further use.
Routine SceneLoaderView::LoadingRoutine(Ref<SceneLoaderView> self, SceneCode code) {
  Log::Debug("LOADING SCENE: " + NameOf(code));
  // Listeners of the cameras there now go quiet; the new scene brings its own.
  for (int i = 0; i < SceneManager::SceneCount(); ++i)
    for (SceneObject* root : SceneManager::GetSceneAt(i)->RootObjects())
      for (Camera* cam : root->GetComponentsInChildren<Camera>(true))
        if (auto* listener = cam->Object()->GetComponent<AudioListener>()) listener->SetEnabled(false);
  LoadingStarted.Invoke(code);
  self->async = SceneManager::LoadSceneAsync(static_cast<int32_t>(code), LoadSceneMode::Additive);
  // Without an operation the switch is still reported as done and finished, so listeners and the
  // queue are not left waiting.
  if (!self->async) {
    SwitchDone.Invoke(code);
    self->FinishSwitch();
    co_return;
  }
  std::shared_ptr<AsyncOperation> op = self->async;
  while (!op->isDone) {
    // Dividing by 0.9 reports a progress of 0.45 as 0.5 and 0.9 as 1.
    SwitchProgress.Invoke(op->progress / 0.9f);
    co_await NextFrame();
    if (!self) co_return;
  }
  int loaded = SceneManager::SceneCount();
  if (loaded >= 3) {
    std::vector<Scene*> old;
    // The new scene is expected last and the manager first, so both ends are spared: of four
    // scenes, indices 2 and 1 are unloaded.
    for (int i = loaded - 2; i >= 1; --i) old.push_back(SceneManager::GetSceneAt(i));
    for (Scene* s : old) {
      Log::Debug("Unloading Scene: " + s->Name());
      SceneManager::UnloadSceneAsync(s);
    }
  }
  Log::Debug("Remove current scene");
  // Invoked while _switching is still set, so a scene requested by a listener is queued and then
  // picked up by FinishSwitch.
  SwitchDone.Invoke(code);
  self->FinishSwitch();
}

void SceneLoaderMediator::OnRegister() {
  s_instance.Claim(this);
  // The static value outlives a mediator, so each registration starts it afresh.
  PrivousScene = SceneCode::None;
}

void SceneLoaderMediator::OnFirstFrame() {
  if (SceneLoaderView* v = GetView()) v->Initialize();
}

void SceneLoaderMediator::OnDestroyed() {
  s_instance.Release(this);
}

void SceneLoaderMediator::LoadScene(SceneCode sceneCode) {
  if (!Instance() || !Instance()->GetView()) return;
  // The authoring tool writes data files: a developer run only.
  if (sceneCode == SceneCode::AssetMaker && !Log::IsDebugBuild()) {
    Log::Warning("the authoring tool opens only in a developer run (--debug); not loaded");
    return;
  }
  Time::SetTimeScale(1);
  // Noted before the view decides, so a request that is then dropped or queued updates it too.
  PrivousScene = CurrentScene();
  Instance()->GetView()->LoadScene(sceneCode);
}

SceneCode SceneLoaderMediator::CurrentScene() {
  if (!Instance() || !Instance()->GetView()) return SceneCode::None;
  return Instance()->GetView()->CurrentScene;
}
