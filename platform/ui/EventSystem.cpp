/*
 * Turns the mouse position and button 0 into handler calls on scene objects, once per Process
 * call. A frame runs in a fixed order: layout, raycast, hover, scroll, press, drag, release. What
 * must last between frames sits in one Pointers record per application state, and handlers get a
 * PointerEventData snapshot of it. Handlers may destroy objects, so the record holds refs, which
 * are read again before use.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/base/AppState.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiInternal.h"
#include "platform/ui/UiSystem.h"

namespace platform {
namespace {

// Between press and release, press and drag name the objects chosen at the press, whatever the
// pointer passes over later.
struct PointerState {
  Ref<SceneObject> hovered;
  std::vector<Ref<SceneObject>> entered;  // objects that were sent enter, innermost first
  Ref<SceneObject> press;
  Ref<SceneObject> drag;
  bool pressed = false;
  bool dragging = false;
  bool eligibleForClick = false;
  Vector2 pressPosition;
  Vector2 last;
  bool hasLast = false;
  bool fingerLifted = false;  // a lifted finger hovers over nothing until the next press
};

struct Pointers {
  PointerState pointer;
  Ref<SceneObject> selected;
  float threshold = 10;
};
Pointers& P() { return AppState<Pointers>(); }

// Calls `fn` on every enabled component of `o` that implements H; false when there is none.
template <class H, class F>
bool Execute(SceneObject* o, F&& fn) {
  if (!o || o->IsDestroying()) return false;
  // Targets are collected first because a handler may add or remove components, which would upset
  // a loop over the live list. The lifetime lets the second loop skip a component that an earlier
  // handler destroyed.
  std::vector<std::pair<Component*, Lifetime>> targets;
  for (auto& c : o->Components())
    if (detail::IsA<H>(*c) && c->IsActiveAndEnabled()) targets.emplace_back(c.get(), c->GetLifetime());
  for (auto& [c, life] : targets) {
    if (life.expired()) continue;
    // An exception is logged and stops here, so the remaining handlers still run and Process still
    // reaches its clean-up of the press state.
    try {
      fn(*dynamic_cast<H*>(c));
    } catch (const std::exception& e) {
      Log::Error(std::string("pointer event handler failed: ") + e.what());
    } catch (...) {
      Log::Error("pointer event handler failed");
    }
  }
  // Tells whether a handler was found, not whether it succeeded.
  return !targets.empty();
}

// Uses the same test as Execute, so disabled components do not stop the search in FindHandler. The
// object must not be null.
template <class H>
bool Handles(const SceneObject* o) {
  for (auto& c : o->Components())
    if (detail::IsA<H>(*c) && c->IsActiveAndEnabled()) return true;
  return false;
}

// The object that handles H: the first from `from` up through its parents.
template <class H>
SceneObject* FindHandler(SceneObject* from) {
  // A null start yields null, so callers can pass the hit object without checking it.
  for (SceneObject* o = from; o; o = o->Parent())
    if (Handles<H>(o)) return o;
  return nullptr;
}

// The nearest Selectable at or above the graphic decides alone; those further up are not asked. A
// label inside a disabled button therefore lets the pointer through, while a graphic with no
// Selectable above it takes the pointer.
bool PassesThrough(const detail::UiVisit& v) {
  Graphic* g = v.graphic;
  if (!g->RaycastTarget() || !v.blocksRaycasts || !g->IsActiveAndEnabled()) return true;
  // A control that cannot be used now lets the pointer reach what lies below it.
  for (SceneObject* o = g->Object(); o; o = o->Parent())
    if (auto* s = detail::Find<Selectable>(o)) return !s->IsInteractable() || !s->Enabled();
  return false;
}

// Copies the shared state as it is now, so Process calls it again after changing press, drag or
// dragging; an older snapshot would show handlers stale values.
PointerEventData MakeData(Vector2 pos, Vector2 delta, SceneObject* hit) {
  PointerEventData d;
  d.position = pos;
  d.delta = delta;
  d.pressPosition = P().pointer.pressPosition;
  d.hit = hit;
  d.pointerPress = P().pointer.press.Get();
  d.pointerDrag = P().pointer.drag.Get();
  d.dragging = P().pointer.dragging;
  d.eligibleForClick = P().pointer.eligibleForClick;
  d.scrollDelta = Input::MouseScrollDelta();
  return d;
}

// Compares the parent chain of the new hit with the one from the last call. Moving from child B to
// child C of A sends exit to B and enter to C, and nothing to A, which is in both chains. Exits go
// first, innermost outward.
void UpdateHover(SceneObject* hit, PointerEventData& d) {
  std::vector<SceneObject*> now;
  for (SceneObject* o = hit; o; o = o->Parent()) now.push_back(o);
  std::vector<SceneObject*> before;
  for (auto& r : P().pointer.entered)
    if (SceneObject* o = r.Get()) before.push_back(o);
  auto contains = [](const std::vector<SceneObject*>& v, SceneObject* o) { return std::find(v.begin(), v.end(), o) != v.end(); };
  for (SceneObject* o : before)
    if (!contains(now, o)) Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
  // Outermost first, as the pointer goes in.
  for (auto it = now.rbegin(); it != now.rend(); ++it)
    if (!contains(before, *it)) Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
  P().pointer.entered.clear();
  // The whole chain is stored, including objects without an enter handler, because the next call
  // needs it for comparison.
  for (SceneObject* o : now) P().pointer.entered.emplace_back(o);
  P().pointer.hovered = hit;
}

}  // namespace

Graphic* EventSystem::Raycast(Vector2 screen) {
  Graphic* top = nullptr;
  detail::VisitGraphics([&](const detail::UiVisit& v) {
    if (PassesThrough(v)) return;
    // Clipping is tested in screen coordinates, before the point is moved onto the graphic's
    // plane.
    if (v.clipped && !v.clip.Contains(screen)) return;
    Vector2 point = screen;
    if (v.camera) {
      // Where the pointer's ray meets the graphic's plane.
      auto hit = v.camera->ScreenPointToRay(screen).IntersectPlaneZ(v.graphic->Object()->Position().z);
      // A ray that never meets the plane cannot hit the graphic.
      if (!hit) return;
      point = hit->XY();
    }
    if (v.graphic->Raycast(point)) top = v.graphic;  // later ones draw over earlier ones
  });
  return top;
}

SceneObject* EventSystem::Hovered() { return P().pointer.hovered.Get(); }
SceneObject* EventSystem::Selected() { return P().selected.Get(); }

void EventSystem::SetSelected(SceneObject* object) {
  SceneObject* old = P().selected.Get();
  if (old == object) return;
  // Stored before the handlers run, so OnDeselect already sees the new object in Selected().
  P().selected = object;
  if (old) Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  if (object) Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

float EventSystem::DragThreshold() { return P().threshold; }
// Negative values become 0, and with 0 a drag begins in the very frame of the press, since a
// distance of 0 meets the threshold.
void EventSystem::SetDragThreshold(float pixels) { P().threshold = pixels < 0 ? 0 : pixels; }

// Sends no exit or deselect events, and leaves the drag threshold as it was.
void EventSystem::Reset() {
  P().pointer = PointerState{};
  P().selected.Reset();
}

void EventSystem::Process() {
  // Must come before the raycast, so that the hit test uses this frame's rectangles.
  UiSystem::UpdateLayout();
  Vector2 pos = Input::MousePosition();
  // Without an earlier position the delta is zero, not a jump from the origin.
  Vector2 delta = P().pointer.hasLast ? pos - P().pointer.last : Vector2{};
  P().pointer.last = pos;
  P().pointer.hasLast = true;
  Graphic* g = Raycast(pos);
  SceneObject* hit = g ? g->Object() : nullptr;

  // Cleared before the hover update, so a new touch gets its enter before its down.
  if (Input::GetMouseButtonDown(0)) P().pointer.fingerLifted = false;
  PointerEventData d = MakeData(pos, delta, hit);
  UpdateHover(P().pointer.fingerLifted ? nullptr : hit, d);

  Vector2 scroll = Input::MouseScrollDelta();
  if ((scroll.x != 0 || scroll.y != 0) && hit)
    Execute<IScrollHandler>(FindHandler<IScrollHandler>(hit), [&](IScrollHandler& h) { h.OnScroll(d); });

  if (Input::GetMouseButtonDown(0)) {
    P().pointer.pressed = true;
    P().pointer.dragging = false;
    P().pointer.eligibleForClick = true;
    P().pointer.pressPosition = pos;
    // Pressing elsewhere takes the keyboard focus away.
    SetSelected(FindHandler<ISelectHandler>(hit));
    SceneObject* press = FindHandler<IPointerDownHandler>(hit);
    // Stored before the snapshot is rebuilt, so OnPointerDown finds itself in pointerPress.
    P().pointer.press = press;
    P().pointer.drag = FindHandler<IDragHandler>(hit);
    d = MakeData(pos, delta, hit);
    if (press) Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // With no down handler in the chain, the click handler counts as pressed, so an object that
    // handles only clicks can still be clicked.
    if (!press) P().pointer.press = FindHandler<IPointerClickHandler>(hit);
  }

  if (P().pointer.pressed) {
    SceneObject* drag = P().pointer.drag.Get();
    // Distance is measured from where the press began, so slow movement adds up. With a threshold
    // of 10, a press at x 300 is no drag at 305 but is one at 320; begin and the first drag then
    // come in the same frame.
    if (drag && !P().pointer.dragging && Vector2::Distance(pos, P().pointer.pressPosition) >= P().threshold) {
      P().pointer.dragging = true;
      d = MakeData(pos, delta, hit);
      Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
      // A drag of something else cancels the press: no click will follow.
      if (SceneObject* press = P().pointer.press.Get(); press && press != drag) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        P().pointer.press.Reset();
        P().pointer.eligibleForClick = false;
      }
      d = MakeData(pos, delta, hit);
      Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
    } else if (drag && P().pointer.dragging && (delta.x != 0 || delta.y != 0)) {
      d = MakeData(pos, delta, hit);
      Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
    }
  }

  // A release without a recorded press, for instance after Reset, does nothing.
  if (Input::GetMouseButtonUp(0) && P().pointer.pressed) {
    d = MakeData(pos, delta, hit);
    SceneObject* press = P().pointer.press.Get();
    if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // A click needs the pressed object to be the first click handler under the release point too.
    // Drop is tried only when no click was sent.
    SceneObject* clickTarget = FindHandler<IPointerClickHandler>(hit);
    if (press && press == clickTarget && P().pointer.eligibleForClick) {
      d.clickCount = 1;
      Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    } else if (P().pointer.dragging && P().pointer.drag) {
      if (SceneObject* drop = FindHandler<IDropHandler>(hit)) Execute<IDropHandler>(drop, [&](IDropHandler& h) { h.OnDrop(d); });
    }
    if (P().pointer.dragging)
      if (SceneObject* drag = P().pointer.drag.Get()) Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    // Cleared after the release handlers, because the drop and end-drag steps above still read
    // these fields.
    P().pointer.pressed = false;
    P().pointer.dragging = false;
    P().pointer.press.Reset();
    P().pointer.drag.Reset();
    // On a touch screen nothing stays highlighted once the finger is gone.
    bool fingerUp = false, fingerDown = false;
    // A finger that is still down keeps the hover alive. With a mouse there are no touches, both
    // flags stay false and the hover remains.
    for (int i = 0; i < Input::TouchCount(); ++i) {
      TouchPhase phase = Input::GetTouch(i).phase;
      (phase == TouchPhase::Ended || phase == TouchPhase::Canceled ? fingerUp : fingerDown) = true;
    }
    if (fingerUp && !fingerDown) {
      // Without this flag the next frame would raycast the last position again and bring the
      // highlight back.
      P().pointer.fingerLifted = true;
      d = MakeData(pos, delta, nullptr);
      UpdateHover(nullptr, d);
    }
  }
}

}  // namespace platform
