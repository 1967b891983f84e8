#pragma once
// Scenes registered by number and name with a builder; loaded singly or additively, at once or over
// several frames with progress; unloaded. A single load keeps the keep-alive objects and resets the
// time scale to 1.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/base/Event.h"
#include "platform/core/SceneObject.h"

namespace platform {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  static void Register(int32_t buildIndex, std::string name, Builder builder);
  static bool IsRegistered(std::string_view name);
  static bool IsRegistered(int32_t buildIndex);
  static std::string NameOf(int32_t buildIndex);

  // At once: the scene's builder runs inside the call. Nothing (and a log line) for an unknown scene.
  static Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static Scene* LoadScene(int32_t buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Over several frames: progress climbs to 0.9, then the scene is built (when activation is
  // allowed) and the operation completes. Nothing for an unknown scene.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int32_t buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Unloads at the end of the frame; the operation completes then.
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
  static void UnloadScene(Scene* scene);

  static Scene* GetActiveScene();
  static void SetActiveScene(Scene* scene);
  static int SceneCount();  // loaded scenes, not counting the keep-alive one
  static Scene* GetSceneAt(int index);
  static Scene* GetSceneByName(std::string_view name);
  static Scene* GetSceneByBuildIndex(int32_t buildIndex);
  static void DontDestroyOnLoad(SceneObject* object);

  // Raised after a scene was built, and after one was unloaded.
  static Event<Scene*, LoadSceneMode>& SceneLoaded();
  static Event<std::string>& SceneUnloaded();

  // Frames an async load takes before it reaches 0.9 (tests may shorten or lengthen it).
  static void SetAsyncLoadFrames(int frames);
  // Advances pending async loads; called once per frame (installed by InstallScenes).
  static void Update();
  static void Reset();
};

class Application;
void InstallScenes(Application& app);

}  // namespace platform
