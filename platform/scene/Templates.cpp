/*
 * Keeps builder functions in a map sorted by path and makes object trees from them. Instantiate
 * finds the builder, creates the root and lets the builder fill it inside a BuildScope, so
 * Initialise waits until the fields are set.
 */
#include "platform/scene/Templates.h"

#include <algorithm>
#include <map>

#include "platform/base/Log.h"

namespace platform {
namespace {

// The transparent std::less<> lets find take a string_view without making a string.
std::map<std::string, Templates::Builder, std::less<>>& Registry() {
  static std::map<std::string, Templates::Builder, std::less<>> r;
  return r;
}

}  // namespace

void Templates::Register(std::string path, Builder builder) { Registry()[std::move(path)] = std::move(builder); }

bool Templates::Exists(std::string_view path) { return Registry().find(path) != Registry().end(); }

SceneObject* Templates::Instantiate(std::string_view path, SceneObject* parent) {
  auto it = Registry().find(path);
  if (it == Registry().end()) {
    Log::Warning("template not found: " + std::string(path));
    return nullptr;
  }
  BuildScope scope;
  // The last part of the path: "MiniGamePrefabs/Shop" gives "Shop"; a path without a slash is used
  // whole.
  std::string name(path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1));
  SceneObject* root = SceneObject::Create(name, parent);
  try {
    it->second(*root);
  } catch (const std::exception& e) {
    Log::Error("template " + std::string(path) + " failed: " + e.what());
  } catch (...) {
    Log::Error("template " + std::string(path) + " failed: unknown failure");
  }
  // Returned after a failed builder too, with whatever it had added.
  return root;
}

std::vector<std::string> Templates::ListFolder(std::string_view folder) {
  std::vector<std::string> out;
  // The slash keeps "MiniGamePrefabs" from matching "MiniGamePrefabsOld/A".
  std::string prefix = std::string(folder) + "/";
  for (auto& [path, b] : Registry()) {
    if (path.compare(0, prefix.size(), prefix) != 0) continue;
    if (path.find('/', prefix.size()) != std::string::npos) continue;
    out.push_back(path);
  }
  return out;  // the map keeps name order
}

void Templates::Clear() { Registry().clear(); }

}  // namespace platform
