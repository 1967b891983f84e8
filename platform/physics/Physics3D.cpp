/*
 * Casts rays against a plain list of colliders, with no simulation behind it. Colliders join the
 * list when shown and leave it when hidden or destroyed. Physics::Raycast normalises the
 * direction, filters the list by layer and asks each remaining collider's Intersect for a
 * distance, where a negative value means a miss, keeping the nearest. Layer names sit in a
 * separate static table that lookups can extend.
 */
#include "platform/physics/Physics3D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace platform {

namespace {

std::array<std::string, LayerMask::kLayerCount>& LayerNames() {
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    std::array<std::string, LayerMask::kLayerCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}

std::vector<Collider3D*>& Shown() {
  static std::vector<Collider3D*> colliders;
  return colliders;
}

void Forget(Collider3D* c) {
  auto& all = Shown();
  all.erase(std::remove(all.begin(), all.end(), c), all.end());
}

float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The scale has only x and y, so the z of the centre is added unscaled.
Vector3 WorldCenter(const Collider3D& c) {
  const SceneObject* o = c.Object();
  const Vector2 s = o->LossyScale();
  const Vector3 p = o->Position();
  return {p.x + c.center.x * s.x, p.y + c.center.y * s.y, p.z + c.center.z};
}

}  // namespace

// Looking up an unknown name also registers it in the first free slot from 8 up, so the first new
// name gets 8 and the next 9. The result is -1 for an empty name or a full table.
int32_t LayerMask::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  auto& names = LayerNames();
  for (int32_t i = 0; i < kLayerCount; ++i)
    if (names[i] == name) return i;
  // Layers 0 to 7 are the fixed ones; user layers start at 8.
  for (int32_t i = 8; i < kLayerCount; ++i)
    if (names[i].empty()) {
      names[i] = std::string(name);
      return i;
    }
  return -1;
}

std::string LayerMask::LayerToName(int32_t layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return LayerNames()[layer];
}

void Collider3D::OnShown() {
  // Removing first keeps a collider from being listed twice if it is shown again.
  Forget(this);
  Shown().push_back(this);
}
void Collider3D::OnHidden() { Forget(this); }
void Collider3D::OnDestroyed() { Forget(this); }

float BoxCollider3D::Intersect(Vector3 origin, Vector3 d) const {
  const Vector2 s = Object()->LossyScale();
  const Vector3 c = WorldCenter(*this);
  const Vector3 half{std::fabs(size.x * s.x) / 2, std::fabs(size.y * s.y) / 2, std::fabs(size.z) / 2};
  float near = -std::numeric_limits<float>::infinity(), far = std::numeric_limits<float>::infinity();
  const float o[3] = {origin.x, origin.y, origin.z}, dir[3] = {d.x, d.y, d.z};
  const float lo[3] = {c.x - half.x, c.y - half.y, c.z - half.z}, hi[3] = {c.x + half.x, c.y + half.y, c.z + half.z};
  // Narrows the stretch of ray inside the box one axis at a time. For a box from z = 4 to 6 and a
  // ray from the origin along z, near becomes 4 and far 6; if near passes far, the ray misses.
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to this pair of faces would divide by almost zero; it can only hit if it
    // starts between them.
    if (std::fabs(dir[axis]) < 1e-9f) {
      if (o[axis] < lo[axis] || o[axis] > hi[axis]) return -1;
      continue;
    }
    float t0 = (lo[axis] - o[axis]) / dir[axis], t1 = (hi[axis] - o[axis]) / dir[axis];
    if (t0 > t1) std::swap(t0, t1);
    near = std::max(near, t0);
    far = std::min(far, t1);
    if (near > far) return -1;
  }
  // The whole box lies behind the origin.
  if (far < 0) return -1;
  // A ray starting inside the box hits it at once.
  return std::max(near, 0.f);
}

float PlaneCollider3D::Intersect(Vector3 origin, Vector3 d) const {
  // The normal turns with the object about z.
  const float r = Object()->Rotation() * math::Deg2Rad;
  // At 90 degrees, a normal of (0, 1, 0) becomes (-1, 0, 0).
  const Vector3 n{normal.x * std::cos(r) - normal.y * std::sin(r), normal.x * std::sin(r) + normal.y * std::cos(r), normal.z};
  const float along = Dot(n, d);
  if (std::fabs(along) < 1e-9f) return -1;
  const Vector3 c = WorldCenter(*this);
  const float t = Dot(n, c - origin) / along;
  // Written this way round, the test rejects NaN as well as planes behind the origin.
  if (!(t >= 0)) return -1;
  const Vector3 hit = origin + d * t;
  // A half size of 0 or less leaves that axis unbounded.
  if (halfSize.x > 0 && std::fabs(hit.x - c.x) > halfSize.x) return -1;
  if (halfSize.y > 0 && std::fabs(hit.y - c.y) > halfSize.y) return -1;
  return t;
}

RaycastHit Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask) {
  RaycastHit best;
  const float length = direction.Magnitude();
  if (!(length > 1e-9f)) return best;
  const Vector3 d = direction / length;
  // Starting at the maximum distance lets one comparison enforce both range and nearness. On a
  // tie, the collider later in the list wins.
  float nearest = maxDistance > 0 ? maxDistance : std::numeric_limits<float>::infinity();
  for (Collider3D* c : Shown()) {
    const int32_t layer = c->Object()->Layer();
    if (layer < 0 || layer >= LayerMask::kLayerCount || !(layerMask & (1 << layer))) continue;
    const float t = c->Intersect(origin, d);
    if (t < 0 || t > nearest) continue;
    nearest = t;
    best = {c, origin + d * t, t};
  }
  return best;
}

}  // namespace platform
