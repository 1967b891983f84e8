/*
 * Hides the bar's parent object at startup, then runs one routine that waits, shows the parent
 * again, starts the scene load and copies its progress into the bar once a frame until the load
 * reports done.
 */
#include "foundation/ZorvSceneLoader.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Cursor.h"
#include "platform/ui/Graphic.h"

using namespace platform;

float ZorvSceneLoader::BarFill(float progress) { return std::clamp(progress / 0.9f, 0.f, 1.f); }

void ZorvSceneLoader::Initialise() {
  if (Image* bar = _loadingBar.Get()) {
    bar->SetFillAmount(0);
    if (SceneObject* parent = bar->Object()->Parent()) parent->SetActive(false);
  }
}

void ZorvSceneLoader::OnFirstFrame() {
  LoadNextSceneAsync();
  Cursor::Instance().SetVisible(false);
}

void ZorvSceneLoader::LoadNextSceneAsync() {
  if (_started) return;  // one load: a second request would start a second replacement
  _started = true;
  StartRoutine(LoadRoutine(this));
}

Routine ZorvSceneLoader::LoadRoutine(Ref<ZorvSceneLoader> self) {
  co_await WaitSeconds(0.5f);
  // The component may be gone after the wait, so self is tested before its members are read.
  if (!self) co_return;
  // A copy of the reference lets the loop run without touching self; it is tested on each pass
  // because the bar may vanish during the switch.
  Ref<Image> bar = self->_loadingBar;
  if (bar)
    if (SceneObject* parent = bar->Object()->Parent()) parent->SetActive(true);
  std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(self->_nextSceneName, LoadSceneMode::Single);
  if (!op) {
    Log::Error("boot: the next scene '" + self->_nextSceneName + "' is not in the build");
    co_return;
  }
  while (!op->isDone) {
    if (bar) bar->SetFillAmount(BarFill(op->progress));
    co_await NextFrame();
  }
}
