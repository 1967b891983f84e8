#pragma once
// Named layers and a small 3D ray query for scenes drawn in 2D that still need depth: boxes and
// planes standing in the world, hit by a ray from any point. Colliders take their object's world
// position and scale; the box is axis-aligned, the plane's normal turns with the object.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"

namespace platform {

// Layers 0 to 31 by name. A few are fixed; others are given the first free number when first asked.
class LayerMask {
 public:
  static constexpr int32_t kLayerCount = 32;
  // The layer of that name, or -1 for an empty name or when all 32 are taken.
  static int32_t NameToLayer(std::string_view name);
  // Empty for a layer without a name.
  static std::string LayerToName(int32_t layer);
  // The mask with the bit of each named layer set; unknown names add nothing.
  template <class... N>
  static int32_t GetMask(N... names) {
    int32_t mask = 0;
    for (std::string_view n : {std::string_view(names)...})
      if (int32_t l = NameToLayer(n); l >= 0) mask |= (1 << l);
    return mask;
  }
};

class Collider3D : public Component {
 public:
  Vector3 center;  // local offset, scaled with the object

  // Distance along the ray (direction of length 1) to the shape, or a negative value when missed.
  virtual float Intersect(Vector3 origin, Vector3 direction) const = 0;

 protected:
  void OnShown() override;
  void OnHidden() override;
  void OnDestroyed() override;
};

// An axis-aligned box of `size` (x and y scaled with the object).
class BoxCollider3D : public Collider3D {
 public:
  Vector3 size{1, 1, 1};
  float Intersect(Vector3 origin, Vector3 direction) const override;
};

// A plane through its centre with `normal`; with a half size above 0 on an axis it ends there
// (measured in world x and y from the centre), which leaves gaps a ray can miss.
class PlaneCollider3D : public Collider3D {
 public:
  Vector3 normal{0, 0, -1};
  Vector2 halfSize;
  float Intersect(Vector3 origin, Vector3 direction) const override;
};

struct RaycastHit {
  Collider3D* collider = nullptr;
  Vector3 point;
  float distance = 0;
  explicit operator bool() const { return collider != nullptr; }
};

class Physics {
 public:
  static constexpr int32_t AllLayers = -1;
  // The nearest shown collider on the mask's layers along the ray; a distance of 0 or less is
  // unlimited. A zero direction hits nothing.
  static RaycastHit Raycast(Vector3 origin, Vector3 direction, float maxDistance = 0, int32_t layerMask = AllLayers);
};

}  // namespace platform
