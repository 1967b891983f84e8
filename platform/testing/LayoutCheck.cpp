#include "platform/testing/LayoutCheck.h"

#include <algorithm>
#include <cstdio>

#include "platform/application/Application.h"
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
  for (int i = 0; i < SceneManager::SceneCount(); ++i)
    for (SceneObject* root : SceneManager::GetSceneAt(i)->RootObjects()) {
      if (!root->ActiveInHierarchy()) continue;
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
