/*
 * Fits root canvases to the screen, puts the canvases that draw as layers in order, and works out
 * what the groups and masks above an object impose on it. Each canvas joins one shared list when
 * constructed and leaves it when destroyed, and the layer ordering starts from that list. Roots,
 * groups and world-space status are found by walking up the parents at each call, so a changed
 * hierarchy counts at once. The scale is instead stored on the root by the fitting step, and
 * nested canvases read it from there.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/application/Application.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

// Every canvas alive: the layers are found among these rather than by a walk of every object of
// every scene, several times a frame.
std::vector<Canvas*>& LiveCanvases() {
  static auto* all = new std::vector<Canvas*>();  // outlives static destructors of objects
  return *all;
}

}  // namespace

Canvas::Canvas() { LiveCanvases().push_back(this); }

Canvas::~Canvas() {
  auto& all = LiveCanvases();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void Canvas::Initialise() { RectTransform::Get(Object()); }

// The walk starts at the parent, so other components on the same object do not matter, and a
// canvas with no object counts as a root. A disabled canvas above is not treated differently from
// an enabled one.
bool Canvas::IsRootCanvas() const {
  for (SceneObject* o = Object() ? Object()->Parent() : nullptr; o; o = o->Parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::RootCanvas() {
  Canvas* root = this;
  // Does not stop at the first canvas found: each one higher up replaces the last, so the topmost
  // wins.
  for (SceneObject* o = Object() ? Object()->Parent() : nullptr; o; o = o->Parent())
    if (auto* c = o->GetComponent<Canvas>()) root = c;
  return root;
}

float Canvas::ScaleFactor() const {
  if (IsRootCanvas()) return _scale;
  return const_cast<Canvas*>(this)->RootCanvas()->_scale;
}

Camera* Canvas::WorldCamera() const {
  if (Camera* c = _camera.Get()) return c;
  return Camera::Main();
}

void Canvas::SetWorldCamera(Camera* camera) { _camera = camera; }

bool Canvas::IsWorldSpace() const {
  return const_cast<Canvas*>(this)->RootCanvas()->_mode == RenderMode::WorldSpace;
}

void Canvas::FitToScreen(int width, int height) {
  if (!Object() || !IsRootCanvas()) return;
  if (_mode == RenderMode::WorldSpace) {
    _scale = 1;
    // At 100 pixels per unit the scale is 0.01. The setter keeps the divisor at 0.001 or more, so
    // it is never zero.
    Object()->SetLocalScale({1 / _pixelsPerUnit, 1 / _pixelsPerUnit});
    return;
  }
  // Sizes below 1 are raised to 1, which keeps the logarithms finite and the scale above zero for
  // the divisions below.
  float w = static_cast<float>(std::max(width, 1)), h = static_cast<float>(std::max(height, 1));
  float rw = std::max(_reference.x, 1.f), rh = std::max(_reference.y, 1.f);
  float logW = std::log2(w / rw), logH = std::log2(h / rh);
  // With a 1920x1080 reference on a 1920x540 screen the logs are 0 and -1; a match of 0.5 gives
  // 2^-0.5, about 0.707, and a rectangle of about 2715x764 reference pixels.
  _scale = _fixedScale > 0 ? _fixedScale : std::exp2(logW + (logH - logW) * _match);
  auto* rt = RectTransform::Get(Object());
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta({w / _scale, h / _scale});
  Object()->SetLocalScale({_scale, _scale});
  Object()->SetRotation(0);
  Object()->SetPosition({w / 2, h / 2, Object()->Position().z});
  rt->ApplyLayout();
}

std::vector<Canvas*> Canvas::DrawLayers() {
  // Each layer with where a walk of the loaded scenes would meet it: the scene, then the position
  // among its siblings of each object from the root down, then among the object's components.
  struct Found {
    Canvas* canvas;
    bool world;
    std::vector<uint64_t> at;
  };
  std::vector<Found> found;
  const std::vector<Scene*> scenes = World::Get().Scenes();
  for (Canvas* c : LiveCanvases()) {
    SceneObject* o = c->Object();
    if (!o || !c->Enabled() || !o->ActiveInHierarchy() || c->IsDestroying()) continue;
    if (!c->IsRootCanvas() && !c->_overrideSorting) continue;
    Scene* scene = o->GetScene();
    const auto s = std::find(scenes.begin(), scenes.end(), scene);
    if (!scene || s == scenes.end() || !scene->IsLoaded()) continue;
    // Filled from the component up to the scene, then reversed. Component 1 on the third child of
    // the first root in scene 0 ends as 0, kChild+0, kChild+2, 1.
    std::vector<uint64_t> at;
    const auto& components = o->Components();
    for (size_t i = 0; i < components.size(); ++i)
      if (components[i].get() == c) at.push_back(i);
    // An object's own components come before its children.
    constexpr uint64_t kChild = uint64_t{1} << 32;
    for (const SceneObject* up = o; up; up = up->Parent()) at.push_back(kChild + up->SiblingIndex());
    at.push_back(static_cast<uint64_t>(s - scenes.begin()));
    std::reverse(at.begin(), at.end());
    found.push_back({c, c->IsWorldSpace(), std::move(at)});
  }
  // A walk meets an object before its children: a shorter path that begins another goes first.
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.at < b.at; });
  // Has to be stable, so equal sorting orders keep the hierarchy order just made. World-space
  // canvases go first whatever their number: one at 50 still precedes an overlay at -5.
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    if (a.world != b.world) return a.world;
    return a.canvas->_sortingOrder < b.canvas->_sortingOrder;
  });
  std::vector<Canvas*> out;
  out.reserve(found.size());
  for (const Found& f : found) out.push_back(f.canvas);
  return out;
}

float CanvasGroup::AlphaOf(const SceneObject* object) {
  float a = 1;
  for (const SceneObject* o = object; o; o = o->Parent()) {
    bool stop = false;
    for (auto* g : o->GetComponents<CanvasGroup>())
      if (g->Enabled()) {
        a *= g->_alpha;
        // Only noted here, so the other groups on this same object still multiply in before the
        // walk ends. Two nested groups at 0.5 give 0.25.
        stop = stop || g->_ignoreParents;
      }
    if (stop) break;
  }
  return a;
}

bool CanvasGroup::InteractableAt(const SceneObject* object) {
  for (const SceneObject* o = object; o; o = o->Parent()) {
    bool stop = false;
    for (auto* g : o->GetComponents<CanvasGroup>())
      if (g->Enabled()) {
        // A refusal is tested before the parents are cut off, so a group that ignores its parents
        // can still refuse for itself. With no enabled group the answer is true.
        if (!g->_interactable) return false;
        stop = stop || g->_ignoreParents;
      }
    if (stop) break;
  }
  return true;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject* object) {
  for (const SceneObject* o = object; o; o = o->Parent()) {
    bool stop = false;
    for (auto* g : o->GetComponents<CanvasGroup>())
      if (g->Enabled()) {
        if (!g->_blocksRaycasts) return false;
        stop = stop || g->_ignoreParents;
      }
    if (stop) break;
  }
  return true;
}

Rect RectMask2D::VisibleScreenRect() const {
  SceneObject* o = Object();
  if (!o) return {};
  if (const Canvas* canvas = o->GetComponentInParent<Canvas>(); canvas && canvas->IsWorldSpace())
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  return RectTransform::Get(o)->ScreenRect();
}

}  // namespace platform
