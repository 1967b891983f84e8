/*
 * Keeps a registry of scene builders and turns load and unload requests into calls on World.
 * Immediate loads go straight to Build, which clears old scenes for a single load, makes the new
 * one, runs its builder and raises the loaded event. Asynchronous requests only queue an entry
 * with an operation; Update, run once per frame, works through the queues and ends in the same
 * Build and UnloadScene. Registry, queues, listeners and the frame setting share one State.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>

#include "platform/application/Application.h"
#include "platform/base/AppState.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/core/World.h"

namespace platform {
namespace {

struct Entry {
  int32_t index;
  std::string name;
  SceneManager::Builder builder;
};

// By build number, not by entry: registering a scene meanwhile may move the entries.
struct PendingLoad {
  int32_t index;
  LoadSceneMode mode;
  std::shared_ptr<AsyncOperation> op;
  int framesDone = 0;
};

struct PendingUnload {
  Ref<Scene> scene;  // a scene freed meanwhile tests false, even if another takes its address
  std::shared_ptr<AsyncOperation> op;
};

struct State {
  std::vector<Entry> entries;
  std::vector<PendingLoad> loads;
  std::vector<PendingUnload> unloads;
  int asyncFrames = 4;
  Event<Scene*, LoadSceneMode> loaded;
  Event<std::string> unloaded;
};

State& S() { return AppState<State>(); }

const Entry* FindEntry(std::string_view name) {
  for (auto& e : S().entries)
    if (e.name == name) return &e;
  return nullptr;
}
const Entry* FindEntry(int32_t index) {
  for (auto& e : S().entries)
    if (e.index == index) return &e;
  return nullptr;
}

void NotifyUnloaded(const std::string& name) { S().unloaded.Invoke(name); }

// A builder that throws is logged, and the scene is still kept, announced and returned with
// whatever was built so far.
Scene* Build(const Entry& e, LoadSceneMode mode) {
  World& w = World::Get();
  if (mode == LoadSceneMode::Single) {
    for (Scene* s : w.Scenes()) {
      if (s == w.KeepAliveScene()) continue;
      // Copied first, since the name is still needed after the scene has gone.
      std::string name = s->Name();
      w.UnloadScene(s);
      NotifyUnloaded(name);
    }
    // Before the builder runs, so a scale that the builder sets stays in force.
    Time::SetTimeScale(1);
  }
  Scene* scene = w.CreateScene(e.name, e.index);
  // An additive load becomes the active scene only when none is active or just the keep-alive one;
  // otherwise the present one stays.
  if (mode == LoadSceneMode::Single || !w.ActiveScene() || w.ActiveScene() == w.KeepAliveScene())
    w.SetActiveScene(scene);
  {
    // The builder's objects go into the new scene; Initialise runs once it is complete.
    Scene* previous = w.ActiveScene();
    w.SetActiveScene(scene);
    BuildScope scope;
    try {
      e.builder(*scene);
    } catch (const std::exception& ex) {
      Log::Error("scene " + e.name + " failed to build: " + ex.what());
    } catch (...) {
      Log::Error("scene " + e.name + " failed to build: unknown failure");
    }
    // Back to the scene chosen above. This comes before the scope closes at the brace below, so
    // the delayed Initialise calls run with that scene active.
    w.SetActiveScene(previous);
  }
  S().loaded.Invoke(scene, mode);
  return scene;
}

std::shared_ptr<AsyncOperation> StartAsync(const Entry* e, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  S().loads.push_back(PendingLoad{e->index, mode, op});
  return op;
}

}  // namespace

void SceneManager::Register(int32_t index, std::string name, Builder builder) {
  auto& entries = S().entries;
  // One call can drop two entries: with 1 "A" and 2 "B" registered, registering 1 "B" removes
  // both, so numbers and names each stay unique.
  std::erase_if(entries, [&](const Entry& e) { return e.index == index || e.name == name; });
  entries.push_back(Entry{index, std::move(name), std::move(builder)});
}

bool SceneManager::IsRegistered(std::string_view name) { return FindEntry(name) != nullptr; }
bool SceneManager::IsRegistered(int32_t index) { return FindEntry(index) != nullptr; }
std::string SceneManager::NameOf(int32_t index) {
  const Entry* e = FindEntry(index);
  return e ? e->name : std::string{};
}

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  const Entry* e = FindEntry(name);
  if (!e) {
    Log::Error("scene not registered: " + std::string(name));
    return nullptr;
  }
  return Build(*e, mode);
}

Scene* SceneManager::LoadScene(int32_t index, LoadSceneMode mode) {
  const Entry* e = FindEntry(index);
  if (!e) {
    Log::Error("scene not registered: " + std::to_string(index));
    return nullptr;
  }
  return Build(*e, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  const Entry* e = FindEntry(name);
  if (!e) {
    Log::Error("scene not registered: " + std::string(name));
    return nullptr;
  }
  return StartAsync(e, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int32_t index, LoadSceneMode mode) {
  const Entry* e = FindEntry(index);
  if (!e) {
    Log::Error("scene not registered: " + std::to_string(index));
    return nullptr;
  }
  return StartAsync(e, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
  auto op = std::make_shared<AsyncOperation>();
  if (!scene) {
    // There is nothing to wait for, so the caller gets an operation that is already finished, not
    // null.
    op->Complete();
    return op;
  }
  S().unloads.push_back(PendingUnload{scene, op});
  return op;
}

void SceneManager::UnloadScene(Scene* scene) {
  if (!scene) return;
  std::string name = scene->Name();
  World::Get().UnloadScene(scene);
  NotifyUnloaded(name);
}

Scene* SceneManager::GetActiveScene() { return World::Get().ActiveScene(); }
void SceneManager::SetActiveScene(Scene* scene) { World::Get().SetActiveScene(scene); }

int SceneManager::SceneCount() {
  int n = 0;
  World& w = World::Get();
  for (Scene* s : w.Scenes())
    if (s->Name() != "DontDestroyOnLoad") ++n;
  return n;
}

Scene* SceneManager::GetSceneAt(int index) {
  int n = 0;
  for (Scene* s : World::Get().Scenes()) {
    if (s->Name() == "DontDestroyOnLoad") continue;
    // Counts only scenes that were not skipped: with keep-alive, Hub and Shop in the list, index 1
    // gives Shop. A negative or too large index ends in null.
    if (n++ == index) return s;
  }
  return nullptr;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (Scene* s : World::Get().Scenes())
    if (s->Name() == name) return s;
  return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int32_t index) {
  for (Scene* s : World::Get().Scenes())
    if (s->BuildIndex() == index && s->Name() != "DontDestroyOnLoad") return s;
  return nullptr;
}

void SceneManager::DontDestroyOnLoad(SceneObject* object) { World::Get().KeepAlive(object); }

Event<Scene*, LoadSceneMode>& SceneManager::SceneLoaded() { return S().loaded; }
Event<std::string>& SceneManager::SceneUnloaded() { return S().unloaded; }

// At least one frame, so that progress shows 0.9 before the scene is built; with 0 the first
// Update would build at once.
void SceneManager::SetAsyncLoadFrames(int frames) { S().asyncFrames = frames < 1 ? 1 : frames; }

void SceneManager::Update() {
  State& s = S();
  // Loads run one after another, in the order they were asked for.
  if (!s.loads.empty()) {
    PendingLoad& p = s.loads.front();
    if (p.framesDone < s.asyncFrames) {
      ++p.framesDone;
      // With the default 4 frames the updates report 0.225, 0.45, 0.675 and 0.9; the fifth one
      // builds.
      p.op->progress = 0.9f * static_cast<float>(p.framesDone) / static_cast<float>(s.asyncFrames);
    } else if (p.op->allowSceneActivation) {
      // Taken off the queue before Build, because a builder or listener may queue another load,
      // and growing the vector would leave p dangling.
      PendingLoad done = std::move(p);
      s.loads.erase(s.loads.begin());
      if (const Entry* e = FindEntry(done.index))
        Build(*e, done.mode);
      else
        Log::Error("scene " + std::to_string(done.index) + " was unregistered while it loaded");
      // Also reached when the scene was unregistered, so nobody waits for it forever.
      done.op->Complete();
    }
  }
  // Moved out first, as unloading raises an event whose listeners may ask for more unloads; those
  // wait for the next Update.
  auto unloads = std::move(s.unloads);
  s.unloads.clear();
  for (auto& u : unloads) {
    // A scene already gone, perhaps replaced by a single load just above, is skipped, yet its
    // operation still completes.
    if (Scene* scene = u.scene.Get(); scene && scene->IsLoaded()) UnloadScene(scene);
    u.op->Complete();
  }
}

void SceneManager::Reset() {
  S().loads.clear();
  S().unloads.clear();
  S().entries.clear();
  S().loaded.Clear();
  S().unloaded.Clear();
  S().asyncFrames = 4;
}

void InstallScenes(Application& app) { app.AddSystem(Phase::Scenes, [] { SceneManager::Update(); }); }

}  // namespace platform
