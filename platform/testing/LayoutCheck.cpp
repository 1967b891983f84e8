#include "platform/testing/LayoutCheck.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#include "platform/application/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform::testing {

namespace {

std::string PathOf(const SceneObject* o) {
  std::string path = o->Name();
  for (const SceneObject* p = o->Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

bool Skipped(const SceneObject* o, const LayoutOptions& options) {
  for (const SceneObject* p = o; p; p = p->Parent())
    if (std::find(options.skip.begin(), options.skip.end(), p->Name()) != options.skip.end()) return true;
  return false;
}

bool Within(const SceneObject* o, const SceneObject* ancestor) {
  for (const SceneObject* p = o; p; p = p->Parent())
    if (p == ancestor) return true;
  return false;
}

Rect Intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Whether a tap at `lower`'s middle would reach it once `upper` took no taps: false when something
// else (the window `upper` stands on) covers it.
bool ReachableBeneath(SceneObject* lower, SceneObject* upper) {
  std::vector<Graphic*> lifted;
  for (Graphic* g : upper->GetComponentsInChildren<Graphic>(true))
    if (g->RaycastTarget()) {
      g->SetRaycastTarget(false);
      lifted.push_back(g);
    }
  Graphic* hit = EventSystem::Raycast(RectTransform::Get(lower)->ScreenRect().Center());
  for (Graphic* g : lifted) g->SetRaycastTarget(true);
  return hit && Within(hit->Object(), lower);
}

bool WholeScreen(SceneObject* o, float slack) {
  const Rect r = RectTransform::Get(o)->ScreenRect();
  return r.width >= static_cast<float>(Screen::Width()) - slack && r.height >= static_cast<float>(Screen::Height()) - slack;
}

// The camera of the mark's scene that draws it, if one is on.
Camera* EyeOn(const SceneObject* o) {
  for (Camera* c : Camera::AllCameras())
    if (c->Object()->GetScene() == o->GetScene() && (c->CullingMask() & (1u << o->Layer()))) return c;
  return nullptr;
}

// A world sprite's extent in screen pixels, or nothing when it is not on the screen.
std::optional<Rect> OnScreen(const SpriteRenderer& sprite) {
  Camera* eye = EyeOn(sprite.Object());
  if (!eye) return std::nullopt;
  const Rect world = sprite.Bounds();
  if (world.width <= 0 || world.height <= 0) return std::nullopt;
  const float z = sprite.Object()->Position().z;
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (Vector2 corner : {Vector2{world.x, world.y}, Vector2{world.x + world.width, world.y + world.height}}) {
    const Vector3 at = eye->WorldToScreenPoint({corner.x, corner.y, z});
    x0 = std::min(x0, at.x);
    y0 = std::min(y0, at.y);
    x1 = std::max(x1, at.x);
    y1 = std::max(y1, at.y);
  }
  const Rect screen = Intersection({x0, y0, x1 - x0, y1 - y0},
                                   {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
  if (screen.width <= 0 || screen.height <= 0) return std::nullopt;
  return screen;
}

// Whether the world shows at that point beneath `upper`: no drawn part of the interface outside it
// is there but see-through veils and texts. An opaque page hides the world whether it takes taps or not.
bool WorldSeenBeneath(Vector2 at, const SceneObject* upper) {
  for (int i = 0; i < SceneManager::SceneCount(); ++i)
    for (SceneObject* root : SceneManager::GetSceneAt(i)->RootObjects()) {
      if (!root->ActiveInHierarchy()) continue;
      for (Graphic* g : root->GetComponentsInChildren<Graphic>(false)) {
        if (!g->IsActiveAndEnabled() || Within(g->Object(), upper) || dynamic_cast<Label*>(g)) continue;
        if (g->GetColor().a * g->Tint().a < 0.5f) continue;
        const RectTransform* box = RectTransform::Get(g->Object());
        if (box && box->ContainsScreenPoint(at)) return false;
      }
    }
  return true;
}

std::string Pixels(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", v);
  return text;
}

}  // namespace

std::vector<std::string> LayoutFaults(const LayoutOptions& options) {
  std::vector<std::string> faults;
  std::vector<Selectable*> live;
  std::vector<Label*> labels;
  std::vector<std::pair<SceneObject*, Rect>> marks;
  for (int i = 0; i < SceneManager::SceneCount(); ++i)
    for (SceneObject* root : SceneManager::GetSceneAt(i)->RootObjects()) {
      if (!root->ActiveInHierarchy()) continue;
      if (!options.marks.empty())
        for (SpriteRenderer* sprite : root->GetComponentsInChildren<SpriteRenderer>(false))
          if (std::find(options.marks.begin(), options.marks.end(), sprite->Object()->Name()) != options.marks.end())
            if (std::optional<Rect> seen = OnScreen(*sprite)) marks.emplace_back(sprite->Object(), *seen);
      for (Selectable* s : root->GetComponentsInChildren<Selectable>(false))
        if (s->IsInteractable() && RectTransform::Get(s->Object()) && !Skipped(s->Object(), options)) live.push_back(s);
      for (Label* l : root->GetComponentsInChildren<Label>(false))
        if (l->Enabled() && !l->Text().empty() && !Skipped(l->Object(), options)) labels.push_back(l);
    }

  for (size_t a = 0; a < live.size(); ++a)
    for (size_t b = a + 1; b < live.size(); ++b) {
      SceneObject* oa = live[a]->Object();
      SceneObject* ob = live[b]->Object();
      if (Within(oa, ob) || Within(ob, oa)) continue;
      // A shade over the whole screen that takes taps (one that closes its window) is the window's
      // cover, not an element beside the ones above or below it.
      if (WholeScreen(oa, options.slack) || WholeScreen(ob, options.slack)) continue;
      const Rect overlap = Intersection(RectTransform::Get(oa)->ScreenRect(), RectTransform::Get(ob)->ScreenRect());
      if (overlap.width <= options.slack || overlap.height <= options.slack) continue;
      // Live only where a tap lands on one of the two (a window over both takes the tap itself).
      Graphic* hit = EventSystem::Raycast(overlap.Center());
      if (!hit || !(Within(hit->Object(), oa) || Within(hit->Object(), ob))) continue;
      // The one that loses the tap there counts only when nothing else covers it (a window over
      // the screen below holds buttons that overlap the screen's, and that is no fault).
      SceneObject* winner = Within(hit->Object(), oa) ? oa : ob;
      SceneObject* loser = winner == oa ? ob : oa;
      if (!ReachableBeneath(loser, winner)) continue;
      faults.push_back(PathOf(oa) + " overlaps " + PathOf(ob) + " by " + Pixels(overlap.width) + "x" +
                       Pixels(overlap.height) + " px");
    }

  // An element covers a mark with any part it draws (its picture, its caption, its badge), where
  // the world shows beneath it rather than a page or a window's shade.
  for (const auto& [mark, seen] : marks)
    for (Selectable* s : live) {
      SceneObject* o = s->Object();
      // A window's see-through shade that closes it lies over everything below it, marks too.
      if (WholeScreen(o, options.slack)) continue;
      for (Graphic* part : o->GetComponentsInChildren<Graphic>(false)) {
        if (!part->Enabled() || part->GetColor().a <= 0 || !RectTransform::Get(part->Object())) continue;
        if (auto* text = dynamic_cast<Label*>(part); text && text->Text().empty()) continue;
        const Rect overlap = Intersection(RectTransform::Get(part->Object())->ScreenRect(), seen);
        if (overlap.width <= options.slack || overlap.height <= options.slack) continue;
        if (!WorldSeenBeneath(overlap.Center(), o)) continue;
        faults.push_back(PathOf(part->Object()) + " covers " + PathOf(mark) + " by " + Pixels(overlap.width) + "x" +
                         Pixels(overlap.height) + " px");
        break;
      }
    }

  for (Label* label : labels) {
    const RectTransform* box = RectTransform::Get(label->Object());
    if (!box) continue;
    const Vector2 size = box->Size();
    const Vector2 text = label->TextSize();
    const Rect screen = box->ScreenRect();
    const float scale = size.x > 0 ? screen.width / size.x : 1;
    const float overX = (text.x - size.x) * scale, overY = (text.y - size.y) * scale;
    if (overX > options.slack || overY > options.slack)
      faults.push_back(PathOf(label->Object()) + " text \"" + label->Text() + "\" leaves its box by " +
                       Pixels(std::max(0.f, overX)) + "x" + Pixels(std::max(0.f, overY)) + " px");
  }
  return faults;
}

}  // namespace platform::testing
