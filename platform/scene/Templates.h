#pragma once
// Templates ("prefabs"): builder functions registered under the resource path they are loaded by
// ("MiniGamePrefabs/Shop"). The builder creates the objects and sets the fields a scene editor
// would have set; Initialise of every component runs inside Instantiate, after the builder.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SceneObject.h"

namespace platform {

class Templates {
 public:
  using Builder = std::function<void(SceneObject& root)>;

  static void Register(std::string path, Builder builder);
  static bool Exists(std::string_view path);
  // A new copy under `parent` (or as a root of the active scene). Nothing, and a log line, when unknown.
  static SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);
  // The template paths in a folder ("MiniGamePrefabs"), in name order; not those of subfolders.
  static std::vector<std::string> ListFolder(std::string_view folder);
  static void Clear();
};

}  // namespace platform
