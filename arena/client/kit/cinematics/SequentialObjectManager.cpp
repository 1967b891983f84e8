/*
 * Keeps a list of windows sorted by priority and offers the screen down that list until one window
 * accepts it. Windows enter and leave through the static helpers, which forward to the single
 * manager if there is one. Neither change shows anything directly: each schedules a Refresh, which
 * does the showing and hiding.
 */
#include "arena/client/kit/cinematics/SequentialObjectManager.h"

#include <algorithm>

#include "foundation/core/Updater.h"
#include "platform/base/Log.h"

namespace {
// ISequentialObject has no tie to Lifetimed, so the link is looked up at run time on the concrete
// window.
platform::Lifetime LifeOf(ISequentialObject* window) {
  auto* owned = dynamic_cast<platform::Lifetimed*>(window);
  return owned ? owned->GetLifetime() : platform::Lifetime{};
}
}  // namespace

void SequentialObjectManager::Initialise() {
  platform::Log::Debug("<color=lime>INIT SEQUENTIAL MANAGER!</color>");
  s_instance.Claim(this);
  ClearAll();
  SceneLoaderView::SwitchStarted.Add(this, [this](SceneCode) { ClearAll(); });
}

void SequentialObjectManager::ClearAll() {
  platform::Log::Debug((Object() ? Object()->Name() : std::string()) + "<color=lime> CLEARING ALL!</color>");
  SequentialObjects = {};
}

void SequentialObjectManager::Register(ISequentialObject* window) {
  if (!window) return;
  window->SetIsRegistered(true);
  // Requiring a live entry matters when a new window sits at the address of a destroyed one: the
  // stale entry doesn't count as a duplicate, and the new window is added.
  auto held = std::find_if(SequentialObjects.begin(), SequentialObjects.end(),
                           [&](const Entry& e) { return e.window == window && e.Alive(); });
  if (held == SequentialObjects.end()) {
    SequentialObjects.push_back({window, LifeOf(window)});
    // A dead entry ranks lowest, so Priority() isn't called on a destroyed window. Adding a 5 to a
    // list of 5, 3 gives old 5, new 5, 3. Priorities are compared only here, so a later change of
    // priority doesn't reorder the list by itself.
    std::stable_sort(SequentialObjects.begin(), SequentialObjects.end(), [](const Entry& a, const Entry& b) {
      const int32_t pa = a.Alive() ? a.window->Priority() : INT32_MIN;
      const int32_t pb = b.Alive() ? b.window->Priority() : INT32_MIN;
      return pa > pb;
    });
  }
  RefreshLater();
}

void SequentialObjectManager::UnRegister(ISequentialObject* window) {
  if (!window) return;
  window->SetIsRegistered(false);
  auto held = std::find_if(SequentialObjects.begin(), SequentialObjects.end(),
                           [&](const Entry& e) { return e.window == window; });
  if (held != SequentialObjects.end()) SequentialObjects.erase(held);
  RefreshLater();
}

void SequentialObjectManager::RefreshLater() {
  // Two windows registered 0.05 s apart are both in the list by the time the first pass runs.
  Updater::InvokeOnDelay([this] { Refresh(); }, 0.1f, this);
}

void SequentialObjectManager::Refresh() {
  platform::Log::Debug("<color=aqua>REFRESHING SEQUENTIAL OBJECTS!</color>");
  std::erase_if(SequentialObjects, [](const Entry& e) { return !e.Alive(); });
  // A window's answer may change the list; walk a copy.
  const std::vector<Entry> walk = SequentialObjects;
  // The first window that takes its turn is shown; one that declines (out of view) passes it on.
  bool first = true;
  for (const Entry& e : walk) {
    if (!e.Alive()) continue;
    // The call stands before the test of first, so windows after the winner are still called, with
    // false, and hide. If A declines and B accepts, A and B get true and C gets false.
    if (e.window->ActivateSequence(first) && first) first = false;
  }
}

bool SequentialObjectManager::RegisterWithManager(ISequentialObject* window) {
  SequentialObjectManager* manager = Instance();
  if (!manager) {
    platform::Log::Debug("SeqManager is nULL return");
    return false;
  }
  manager->Register(window);
  return true;
}

bool SequentialObjectManager::UnregisterFromManager(ISequentialObject* window) {
  SequentialObjectManager* manager = Instance();
  if (!manager) {
    platform::Log::Debug("SeqManager is nULL return");
    return false;
  }
  manager->UnRegister(window);
  return true;
}
