#pragma once
// What every drawn world component shares: sorting layer and order, and the material.
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"

struct SDL_Renderer;

namespace platform {

class Camera;
class RenderView;

// Named sorting layers, drawn in list order. The default list is
// "Background", "Hidden", "Default", "Foreground", "UI-Description".
class SortingLayers {
 public:
  static void Define(std::vector<std::string> names);
  static const std::vector<std::string>& Names();
  // The layer's position in the list; an unknown name counts as "Default" (logged once).
  static int IdOf(std::string_view name);
};

// How a sprite's pixels combine with what is behind them.
enum class MaterialKind {
  Default,   // alpha blend, colour multiplied
  Tinted,    // as Default, then blended toward `tint` by the tint's alpha (frozen look, hit flash)
  Additive,  // added to what is behind (glows, sparks)
  Blur,      // interface images: what is behind is blurred first, then the image is laid over it. Where
             // the drawn pixels cannot be read back (a GPU window) it draws as Default.
};

// For example a frozen look is Tinted({0.55f, 0.8f, 1, 0.55f}) and a hit flash Tinted({1, 1, 1, 0.8f}).
struct Material {
  MaterialKind kind = MaterialKind::Default;
  Color tint = Color::White();
  static Material Default() { return {}; }
  static Material Tinted(Color tint) { return {MaterialKind::Tinted, tint}; }
  static Material Additive() { return {MaterialKind::Additive, Color::White()}; }
  static Material Blur() { return {MaterialKind::Blur, Color::White()}; }
  bool operator==(const Material&) const = default;
};

class Renderer : public Component {
 public:
  const std::string& SortingLayerName() const { return _layerName; }
  void SetSortingLayerName(std::string name);
  int SortingLayerID() const { return SortingLayers::IdOf(_layerName); }
  int SortingOrder() const { return _order; }
  void SetSortingOrder(int order) { _order = order; }
  const Material& GetMaterial() const { return _material; }
  void SetMaterial(const Material& material) { _material = material; }

  // Draws into the view; called by the render system for each camera that sees the object.
  virtual void Draw(RenderView& view) = 0;

 protected:
  Material _material;

 private:
  std::string _layerName = "Default";
  int _layerId = -1;  // resolved lazily so layers may be defined after components exist
  int _order = 0;
  friend class SortingLayers;
  friend class RenderView;
  int ResolvedLayer();
};

}  // namespace platform
