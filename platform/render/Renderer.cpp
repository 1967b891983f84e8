/*
 * Keeps one process-wide list of sorting layer names and turns a name into its position there. A
 * renderer looks its name up on first need and keeps the number until the name is set again.
 */
#include "platform/render/Renderer.h"

#include <set>

#include "platform/base/Log.h"

namespace platform {
namespace {

struct Layers {
  std::vector<std::string> names{"Background", "Hidden", "Default", "Foreground", "UI-Description"};
  uint64_t version = 1;
  std::set<std::string> warned;
};

// Never deleted, so it can still be used while other static objects are destroyed.
Layers& TheLayers() {
  static auto* l = new Layers();
  return *l;
}

int DefaultIndex() {
  auto& n = TheLayers().names;
  for (size_t i = 0; i < n.size(); ++i)
    if (n[i] == "Default") return static_cast<int>(i);
  return 0;
}

}  // namespace

void SortingLayers::Define(std::vector<std::string> names) {
  auto& l = TheLayers();
  l.names = std::move(names);
  ++l.version;
}

const std::vector<std::string>& SortingLayers::Names() { return TheLayers().names; }

int SortingLayers::IdOf(std::string_view name) {
  auto& l = TheLayers();
  for (size_t i = 0; i < l.names.size(); ++i)
    if (l.names[i] == name) return static_cast<int>(i);
  // No warning for an empty name.
  if (name.empty()) return DefaultIndex();
  // The insert succeeds once per name, which limits the log to one warning for each.
  if (l.warned.insert(std::string(name)).second) Log::Warning("unknown sorting layer \"" + std::string(name) + "\", drawn as Default");
  return DefaultIndex();
}

void Renderer::SetSortingLayerName(std::string name) {
  _layerName = name.empty() ? "Default" : std::move(name);
  _layerId = -1;
}

int Renderer::ResolvedLayer() {
  if (_layerId < 0) _layerId = SortingLayers::IdOf(_layerName);
  return _layerId;
}

}  // namespace platform
