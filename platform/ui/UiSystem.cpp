/*
 * Lays out the canvases and walks their graphics in drawing order, passing each one to a callback
 * with the alpha, raycast blocking, clip and camera its ancestors impose. Draw refreshes the
 * layout first, then uses that walk to set the clip and draw each graphic. InstallUi hooks event
 * processing into the input phase and Draw into an overlay pass.
 */
#include "platform/ui/UiSystem.h"

#include <SDL.h>

#include <algorithm>

#include "platform/application/Application.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiInternal.h"
#include "platform/base/Saturate.h"

namespace platform {
namespace {

Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Rects that do not overlap give a zero size, never a negative one: spans 0..100 and 150..200
  // meet at x 150 with width 0.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

struct WalkState {
  float alpha = 1;
  bool blocks = true;
  bool clipped = false;
  Rect clip;
  const Camera* camera = nullptr;
};

void ApplyObject(const SceneObject* o, WalkState& s) {
  detail::ForEach<CanvasGroup>(o, [&](const CanvasGroup* g) {
    if (!g->Enabled()) return;
    // Alphas multiply down the tree, so 0.5 under 0.5 gives 0.25; a group that ignores its parents
    // starts again from its own values.
    s.alpha = g->IgnoreParentGroups() ? g->Alpha() : s.alpha * g->Alpha();
    s.blocks = g->IgnoreParentGroups() ? g->BlocksRaycasts() : (s.blocks && g->BlocksRaycasts());
  });
  // Masks clip in screen pixels: overlay canvases only.
  if (auto* m = detail::Find<RectMask2D>(o); m && m->Enabled() && !s.camera) {
    Rect r = RectTransform::Get(const_cast<SceneObject*>(o))->ScreenRect();
    s.clip = s.clipped ? Intersect(s.clip, r) : r;
    s.clipped = true;
  }
}

// The state is passed by value, so what one object adds reaches its descendants but not its
// siblings.
void Walk(const SceneObject* o, const Canvas* layer, WalkState s, const std::function<void(const detail::UiVisit&)>& visit) {
  if (!o->ActiveSelf() || o->IsDestroying()) return;
  if (auto* c = detail::Find<Canvas>(o); c && c != layer && c->Enabled() && c->OverrideSorting()) return;  // own layer
  ApplyObject(o, s);
  // Collected first: drawing may add components (a rect transform) to the object. Most objects hold
  // one graphic at most, kept without a list.
  std::pair<Graphic*, Lifetime> first;
  // Each graphic is kept with its lifetime because drawing one may destroy another; an expired one
  // is skipped.
  std::vector<std::pair<Graphic*, Lifetime>> more;
  for (auto& comp : o->Components())
    if (auto* g = detail::IsA<Graphic>(*comp) ? static_cast<Graphic*>(comp.get()) : nullptr; g && g->Enabled() && !g->IsDestroying()) {
      if (!first.first)
        first = {g, g->GetLifetime()};
      else
        more.emplace_back(g, g->GetLifetime());
    }
  if (first.first) {
    if (!first.second.expired()) visit({first.first, s.alpha, s.blocks, s.clipped, s.clip, s.camera});
    for (auto& [g, life] : more)
      if (!life.expired()) visit({g, s.alpha, s.blocks, s.clipped, s.clip, s.camera});
  }
  for (SceneObject* child : o->Children()) Walk(child, layer, s, visit);
}

// `parent` is o's parent's LocalRect(). Nothing below an object changes that object's rect, so each
// rect is worked out once, after the object's own fitter and group, and handed to its children.
void LayoutTree(SceneObject* o, const Rect& parent) {
  if (!o->ActiveSelf() || o->IsDestroying()) return;
  // The fitter runs before the rect is worked out because it can change the size, and the group
  // places the children before the recursion reads their rects.
  if (auto* fitter = detail::Find<ContentSizeFitter>(o); fitter && fitter->Enabled()) fitter->Fit();
  auto* rt = detail::Find<RectTransform>(o);
  if (rt) rt->ApplyLayoutIn(parent);
  if (auto* group = detail::Find<LayoutGroup>(o); group && group->Enabled()) group->SetLayout();
  const Rect own = rt ? rt->LocalRectIn(parent) : Rect{};
  for (SceneObject* child : o->Children()) LayoutTree(child, own);
}

void LayoutTree(SceneObject* o) {
  const SceneObject* up = o->Parent();
  const RectTransform* rt = up ? detail::Find<RectTransform>(up) : nullptr;
  LayoutTree(o, rt ? rt->LocalRect() : Rect{});
}

}  // namespace

void detail::VisitGraphics(const std::function<void(const UiVisit&)>& visit) {
  for (Canvas* layer : Canvas::DrawLayers()) {
    // A nested layer starts with what its ancestors impose.
    WalkState s;
    if (layer->IsWorldSpace()) {
      // Must be set before ApplyObject runs, which skips masks when there is a camera.
      s.camera = layer->RootCanvas()->WorldCamera();
      if (!s.camera) continue;  // nothing to see it through
    }
    std::vector<const SceneObject*> above;
    for (const SceneObject* p = layer->Object()->Parent(); p; p = p->Parent()) above.push_back(p);
    // Applied from the root down, since a group that ignores its parents discards what came
    // before: 0.5 above an ignoring 0.8 gives 0.8, where the reverse order would give 0.4. The
    // layer's own object is left to Walk, or its alpha would count twice.
    for (auto it = above.rbegin(); it != above.rend(); ++it) ApplyObject(*it, s);
    Walk(layer->Object(), layer, s, visit);
  }
}

void UiSystem::UpdateLayout() {
  int w = Screen::Width(), h = Screen::Height();
  for (Canvas* c : Canvas::DrawLayers()) {
    // Nested canvases are laid out as part of their root's tree.
    if (!c->IsRootCanvas()) continue;
    c->FitToScreen(w, h);
    LayoutTree(c->Object());
  }
}

void UiSystem::Draw(SDL_Renderer* renderer) {
  if (!renderer) return;
  UpdateLayout();
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer, &outW, &outH);
  UiDrawContext ctx;
  ctx.renderer = renderer;
  ctx.screenHeight = Screen::Height() > 0 ? Screen::Height() : outH;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  bool clipOn = false;
  detail::VisitGraphics([&](const detail::UiVisit& v) {
    if (v.clipped) {
      // Clips are measured from the bottom and SDL from the top: on a 1080 high screen, a clip at
      // y 100 with height 200 starts at 1080 - 100 - 200 = 780.
      SDL_Rect r{SaturateCast<int>(v.clip.x), SaturateCast<int>(static_cast<float>(ctx.screenHeight) - v.clip.y - v.clip.height),
                 SaturateCast<int>(v.clip.width + 0.5f), SaturateCast<int>(v.clip.height + 0.5f)};
      if (r.w <= 0 || r.h <= 0) return;
      SDL_RenderSetClipRect(renderer, &r);
      clipOn = true;
    } else if (clipOn) {
      SDL_RenderSetClipRect(renderer, nullptr);
      clipOn = false;
    }
    ctx.alpha = v.alpha;
    ctx.camera = v.camera;
    // A graphic that throws is logged and the remaining ones still get drawn.
    try {
      v.graphic->Draw(ctx);
    } catch (const std::exception& e) {
      Log::Error(std::string("interface drawing failed: ") + e.what());
    } catch (...) {
      Log::Error("interface drawing failed: unknown failure");
    }
  });
  // The clip is renderer state and would otherwise cut off whatever is drawn after this pass.
  if (clipOn) SDL_RenderSetClipRect(renderer, nullptr);
}

void InstallUi(Application& app) {
  EventSystem::Reset();
  app.AddSystem(Phase::Input, [] { EventSystem::Process(); });
  RenderSystem::AddOverlayPass(app, UiSystem::kOverlayOrder, [](SDL_Renderer* r) { UiSystem::Draw(r); }, true);
}

}  // namespace platform
