/*
 * Converts points between world, camera, viewport and screen space, builds rays from screen
 * points, and lists the cameras in use. Screen conversions go through the viewport ones, which
 * rely on WorldToCamera and CameraToWorld, so position, roll and tilt are applied in one pair of
 * methods. The constructor and destructor keep a list of living cameras; AllCameras filters and
 * orders it anew on each call, and Main picks from the result.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/application/Application.h"
#include "platform/core/World.h"

namespace platform {
namespace {

// Rotation of camera space into world space: roll about z, then yaw about y, then pitch about x.
struct Basis {
  Vector3 right, up, forward;
};

// Turns the three unit axes by roll, then pitch, then yaw; the order matters as soon as two angles
// are set. A yaw of 90 takes forward from (0, 0, 1) to (1, 0, 0), and a small positive pitch makes
// forward point downwards.
Basis MakeBasis(float rollDeg, Vector2 tilt) {
  float r = rollDeg * math::Deg2Rad, p = tilt.x * math::Deg2Rad, y = tilt.y * math::Deg2Rad;
  float cr = std::cos(r), sr = std::sin(r), cp = std::cos(p), sp = std::sin(p), cy = std::cos(y), sy = std::sin(y);
  // M = Ry(y) * Rx(p) * Rz(r), columns are the camera axes in world space.
  auto apply = [&](Vector3 v) {
    Vector3 a{v.x * cr - v.y * sr, v.x * sr + v.y * cr, v.z};      // roll
    Vector3 b{a.x, a.y * cp - a.z * sp, a.y * sp + a.z * cp};      // pitch
    return Vector3{b.x * cy + b.z * sy, b.y, -b.x * sy + b.z * cy};  // yaw
  };
  return {apply({1, 0, 0}), apply({0, 1, 0}), apply({0, 0, 1})};
}

float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Every camera alive: finding them by walking the whole scene cost more than a frame's drawing on
// busy screens, and many components ask for the main camera each frame.
std::vector<Camera*>& Live() {
  static auto* live = new std::vector<Camera*>();  // outlives static destructors of scenes
  return *live;
}

}  // namespace

Camera::Camera() { Live().push_back(this); }
Camera::~Camera() { std::erase(Live(), this); }

std::optional<Vector3> Ray::IntersectPlaneZ(float z) const {
  if (std::fabs(direction.z) < 1e-6f) return std::nullopt;
  float t = (z - origin.z) / direction.z;
  // A ray that starts on the plane gives t = 0 and counts as a hit; a negative t lies behind the
  // origin.
  if (t < 0) return std::nullopt;
  return GetPoint(t);
}

float Camera::PixelWidth() const {
  // A target texture is used whole. The viewport rectangle counts only on the screen, where 320
  // pixels and a width of 0.5 give 160.
  return _target ? static_cast<float>(_target->Width()) : static_cast<float>(Screen::Width()) * _viewport.width;
}
float Camera::PixelHeight() const {
  return _target ? static_cast<float>(_target->Height()) : static_cast<float>(Screen::Height()) * _viewport.height;
}
float Camera::Aspect() const {
  float h = PixelHeight();
  return h > 0 ? PixelWidth() / h : 1.f;
}

Vector3 Camera::WorldToCamera(Vector3 world) const {
  Vector3 pos = Object() ? Object()->Position() : Vector3{};
  Basis b = MakeBasis(Object() ? Object()->Rotation() : 0, _orthographic ? Vector2{} : _tilt);
  Vector3 d = world - pos;
  // The axes have unit length and stand at right angles, so a dot product with each undoes the
  // rotation without inverting a matrix.
  return {Dot(d, b.right), Dot(d, b.up), Dot(d, b.forward)};
}

Vector3 Camera::CameraToWorld(Vector3 local) const {
  Vector3 pos = Object() ? Object()->Position() : Vector3{};
  Basis b = MakeBasis(Object() ? Object()->Rotation() : 0, _orthographic ? Vector2{} : _tilt);
  return pos + b.right * local.x + b.up * local.y + b.forward * local.z;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 c = WorldToCamera(world);
  float a = Aspect();
  float nx, ny;
  if (_orthographic) {
    nx = c.x / (_size * a);
    ny = c.y / _size;
  } else {
    float t = std::tan(_fov * 0.5f * math::Deg2Rad);
    // Keeps the division finite for a point in the camera's own plane. Further behind the camera z
    // stays negative, which mirrors x and y, so callers must look at the returned z.
    float z = std::fabs(c.z) < 1e-6f ? 1e-6f : c.z;
    nx = c.x / (z * t * a);
    ny = c.y / (z * t);
  }
  return {(nx + 1) * 0.5f, (ny + 1) * 0.5f, c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  float nx = v.x * 2 - 1, ny = v.y * 2 - 1, a = Aspect();
  if (_orthographic) return CameraToWorld({nx * _size * a, ny * _size, v.z});
  float t = std::tan(_fov * 0.5f * math::Deg2Rad);
  return CameraToWorld({nx * t * a * v.z, ny * t * v.z, v.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 v = WorldToViewportPoint(world);
  float ox = _target ? 0 : _viewport.x * static_cast<float>(Screen::Width());
  float oy = _target ? 0 : _viewport.y * static_cast<float>(Screen::Height());
  return {ox + v.x * PixelWidth(), oy + v.y * PixelHeight(), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
  float ox = _target ? 0 : _viewport.x * static_cast<float>(Screen::Width());
  float oy = _target ? 0 : _viewport.y * static_cast<float>(Screen::Height());
  float w = PixelWidth(), h = PixelHeight();
  // An output without width or height maps to 0, the left or bottom edge, instead of dividing by
  // zero.
  return ViewportToWorldPoint({w > 0 ? (s.x - ox) / w : 0, h > 0 ? (s.y - oy) / h : 0, s.z});
}

Ray Camera::ViewportPointToRay(Vector2 v) const {
  float nx = v.x * 2 - 1, ny = v.y * 2 - 1, a = Aspect();
  if (_orthographic) {
    Vector3 origin = CameraToWorld({nx * _size * a, ny * _size, _near});
    // Subtracting the two points cancels the camera's position and leaves only its rotation.
    Vector3 dir = CameraToWorld({0, 0, 1}) - CameraToWorld({0, 0, 0});
    return {origin, dir / dir.Magnitude()};
  }
  float t = std::tan(_fov * 0.5f * math::Deg2Rad);
  Vector3 local{nx * t * a, ny * t, 1};
  Vector3 dir = CameraToWorld(local) - CameraToWorld({0, 0, 0});
  dir = dir / dir.Magnitude();
  // The local point has z = 1, so scaling it by the near distance puts the origin on the near
  // plane; distances along the ray count from there, not from the camera.
  return {CameraToWorld(local * _near), dir};
}

Ray Camera::ScreenPointToRay(Vector2 s) const {
  float ox = _target ? 0 : _viewport.x * static_cast<float>(Screen::Width());
  float oy = _target ? 0 : _viewport.y * static_cast<float>(Screen::Height());
  float w = PixelWidth(), h = PixelHeight();
  return ViewportPointToRay({w > 0 ? (s.x - ox) / w : 0, h > 0 ? (s.y - oy) / h : 0});
}

std::vector<Camera*> Camera::AllCameras() {
  // In hierarchy order (scene, then each ancestor's place among its siblings), then by depth.
  std::vector<std::pair<std::vector<size_t>, Camera*>> found;
  std::vector<Scene*> scenes;
  for (Camera* c : Live()) {
    SceneObject* o = c->Object();
    if (!o || !c->Enabled() || c->IsDestroying() || !o->ActiveInHierarchy()) continue;
    Scene* scene = o->GetScene();
    if (!scene || !scene->IsLoaded()) continue;
    if (scenes.empty()) scenes = World::Get().Scenes();
    const auto at = std::find(scenes.begin(), scenes.end(), scene);
    if (at == scenes.end()) continue;
    // An object's own components come before its children's: below the root a child's place
    // counts from 1, and 0 then the camera's place among the components ends the path.
    std::vector<size_t> path;
    // A child at place 0 of a root at place 1 in scene 0 ends up with the path 0, 1, 1, 0 and its
    // component's place; a camera on the root itself starts 0, 1, 0 and so sorts first.
    for (const SceneObject* up = o; up; up = up->Parent()) path.push_back(up->SiblingIndex() + (up->Parent() ? 1 : 0));
    path.push_back(static_cast<size_t>(at - scenes.begin()));
    std::reverse(path.begin(), path.end());
    path.push_back(0);
    const auto& parts = o->Components();
    for (size_t i = 0; i < parts.size(); ++i)
      if (parts[i].get() == c) path.push_back(i);
    found.emplace_back(std::move(path), c);
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Camera*> out;
  out.reserve(found.size());
  for (auto& f : found) out.push_back(f.second);
  // Has to be stable, so that cameras of equal depth keep the hierarchy order made above.
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
  return out;
}

Camera* Camera::Main() {
  auto all = AllCameras();
  // The list is in depth order, so of several tagged cameras the one with the lowest depth wins.
  // AllCameras has already left out cameras without an object.
  for (Camera* c : all)
    if (c->Object()->CompareTag("MainCamera")) return c;
  return all.empty() ? nullptr : all.front();
}

}  // namespace platform
