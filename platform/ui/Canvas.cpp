#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/application/Application.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Canvas::Initialise() { RectTransform::Get(Object()); }

bool Canvas::IsRootCanvas() const {
  for (SceneObject* o = Object() ? Object()->Parent() : nullptr; o; o = o->Parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::RootCanvas() {
  Canvas* root = this;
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
    Object()->SetLocalScale({1 / _pixelsPerUnit, 1 / _pixelsPerUnit});
    return;
  }
  float w = static_cast<float>(std::max(width, 1)), h = static_cast<float>(std::max(height, 1));
  float rw = std::max(_reference.x, 1.f), rh = std::max(_reference.y, 1.f);
  float logW = std::log2(w / rw), logH = std::log2(h / rh);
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
  std::vector<Canvas*> out;
  for (Scene* scene : World::Get().Scenes()) {
    if (!scene->IsLoaded()) continue;
    for (SceneObject* root : scene->RootObjects())
      root->VisitDown(false, [&](const SceneObject* o) {
        for (Canvas* c : o->GetComponents<Canvas>())
          if (c->Enabled() && !c->IsDestroying() && (c->IsRootCanvas() || c->_overrideSorting)) out.push_back(c);
        return true;
      });
  }
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
    bool wa = a->IsWorldSpace(), wb = b->IsWorldSpace();
    if (wa != wb) return wa;
    return a->_sortingOrder < b->_sortingOrder;
  });
  return out;
}

float CanvasGroup::AlphaOf(const SceneObject* object) {
  float a = 1;
  for (const SceneObject* o = object; o; o = o->Parent()) {
    bool stop = false;
    for (auto* g : o->GetComponents<CanvasGroup>())
      if (g->Enabled()) {
        a *= g->_alpha;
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
