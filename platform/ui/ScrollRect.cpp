/*
 * Scrolls a content rectangle inside a viewport by drag, wheel, inertia or a normalized position.
 * Each of these works out a new anchored position and hands it to MoveContent(), which clamps it
 * if needed, applies it and reports a changed normalized position. ClampOffset() gives the allowed
 * position nearest to a wanted one and serves clamping, the drag's resistance and the spring back.
 * LateTick() measures the speed during a drag and, after it, runs the inertia and returns content
 * to its bounds.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Time.h"

namespace platform {

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* v = _viewport.Get()) return v;
  return RectTransform::Get(Object());
}

Rect ScrollRect::ContentBounds() const {
  RectTransform* content = _content.Get();
  RectTransform* view = Viewport();
  if (!content || !view) return {};
  // The corners are taken through world space into the viewport's local units, so content and
  // viewport can be compared whatever lies between them.
  auto corners = content->GetWorldCorners();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (auto& c : corners) {
    Vector2 p = view->Object()->InverseTransformPoint(c).XY();
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 ScrollRect::NormalizedPosition() const {
  Rect c = ContentBounds();
  Rect v = Viewport()->LocalRect();
  Vector2 out;
  // 0 is the left or bottom end, 1 the right or top. Content 500 wide in a view of 300 starting at
  // -150, with its own left edge at -200, gives 50 / 200 = 0.25. Content that fits reports 0 and
  // 1, left and top.
  out.x = c.width > v.width ? (v.x - c.x) / (c.width - v.width) : 0.f;
  out.y = c.height > v.height ? (v.y - c.y) / (c.height - v.height) : 1.f;
  if (_movement != MovementType::Elastic) out = {math::Clamp01(out.x), math::Clamp01(out.y)};
  return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  // The axes move one after the other, so listeners can be called twice, first with only x
  // changed.
  SetAxis(0, p.x);
  SetAxis(1, p.y);
}

void ScrollRect::SetAxis(int axis, float value) {
  RectTransform* content = _content.Get();
  if (!content) return;
  Rect c = ContentBounds();
  Rect v = Viewport()->LocalRect();
  value = math::Clamp01(value);
  Vector2 a = content->AnchoredPosition();
  // Local units of the viewport equal the content's parent units in the usual set-up (content under viewport).
  if (axis == 0 && c.width > v.width) a.x += (v.x - value * (c.width - v.width)) - c.x;
  if (axis == 1 && c.height > v.height) a.y += (v.y - value * (c.height - v.height)) - c.y;
  MoveContent(a);
}

Vector2 ScrollRect::ClampOffset(Vector2 anchored) const {
  RectTransform* content = _content.Get();
  Vector2 before = content->AnchoredPosition();
  Rect c = ContentBounds();
  // Shifts the current bounds to where `anchored` would put them, without moving the content.
  // Callers have to make sure that there is content.
  c.x += anchored.x - before.x;
  c.y += anchored.y - before.y;
  Rect v = Viewport()->LocalRect();
  Vector2 fix;
  if (c.width > v.width) {
    if (c.x > v.x) fix.x = v.x - c.x;
    else if (c.x + c.width < v.x + v.width) fix.x = v.x + v.width - (c.x + c.width);
  } else {
    fix.x = v.x - c.x;  // left edges together
  }
  if (c.height > v.height) {
    if (c.y > v.y) fix.y = v.y - c.y;
    else if (c.y + c.height < v.y + v.height) fix.y = v.y + v.height - (c.y + c.height);
  } else {
    fix.y = (v.y + v.height) - (c.y + c.height);  // top edges together
  }
  return anchored + fix;
}

namespace {

// How far content dragged `over` past an edge of a viewport of `size` goes: less and less, never a
// whole viewport.
float Rubber(float over, float size) {
  // Also keeps the division below from dividing by zero.
  if (size <= 0) return 0;
  // Dragging 100 past the edge of a 300 viewport moves the content about 46; the result approaches
  // `size` but never reaches it.
  return (1 - 1 / (std::fabs(over) * 0.55f / size + 1)) * size * (over < 0 ? -1.f : 1.f);
}

}  // namespace

void ScrollRect::MoveContent(Vector2 anchored) {
  RectTransform* content = _content.Get();
  if (!content) return;
  if (_movement == MovementType::Clamped) anchored = ClampOffset(anchored);
  content->SetAnchoredPosition(anchored);
  Vector2 n = NormalizedPosition();
  if (n != _lastNormalized) {
    // Stored before the listeners run, so one that moves the content again is compared with the
    // new value and does not set off endless calls.
    _lastNormalized = n;
    onValueChanged.Invoke(n);
  }
}

void ScrollRect::LateTick() {
  if (!_content) return;
  float dt = Time::UnscaledDeltaTime();
  if (_dragging) {
    // The speed of the finger over the last frames (a finger held still brings it down).
    if (dt > 0) {
      Vector2 now = _content->AnchoredPosition();
      // The weight grows with the frame time: at 0.02 s it is 0.2, so a finger suddenly moving at
      // 500 gives 100 after one frame.
      _velocity = Vector2::Lerp(_velocity, (now - _lastDragPosition) / dt, std::min(dt * 10, 1.f));
      _lastDragPosition = now;
    }
    return;
  }
  if (_inertia && (_velocity.x != 0 || _velocity.y != 0) && dt > 0) {
    Vector2 before = _content->AnchoredPosition();
    MoveContent(before + _velocity * dt);
    // Measured after the move, because clamping may have cut it short.
    Vector2 moved = _content->AnchoredPosition() - before;
    // The power makes the slowdown depend on elapsed time, not on the number of frames.
    float decay = std::pow(_deceleration, dt);
    _velocity = _velocity * decay;
    // Stopped by an edge, or too slow to see.
    if (std::fabs(moved.x) < 1e-3f) _velocity.x = 0;
    if (std::fabs(moved.y) < 1e-3f) _velocity.y = 0;
    if (_velocity.Magnitude() < 1) _velocity = {};
  }
  // Let go past an edge, elastic content springs back inside.
  if (_movement == MovementType::Elastic && dt > 0) {
    Vector2 a = _content->AnchoredPosition();
    Vector2 c = ClampOffset(a);
    if (std::fabs(c.x - a.x) > 0.01f || std::fabs(c.y - a.y) > 0.01f) {
      _velocity = {};
      // The cap at 1 keeps a long frame from overshooting. With an `_elasticity` of 0.1 and a
      // frame of 0.02 s, k is 0.6 and an excess of 40 shrinks to 16.
      const float k = std::min(1.f, dt * 3 / _elasticity);
      Vector2 next = a + (c - a) * k;
      // Ends the approach, which would otherwise only get closer by a fraction each frame.
      if ((c - next).Magnitude() < 0.5f) next = c;
      MoveContent(next);
    }
  }
  // Content that changed size stays inside its bounds.
  if (_movement == MovementType::Clamped) {
    Vector2 a = _content->AnchoredPosition();
    Vector2 c = ClampOffset(a);
    if (std::fabs(c.x - a.x) > 0.01f || std::fabs(c.y - a.y) > 0.01f) MoveContent(c);
  }
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (!_content || !IsActiveAndEnabled()) return;
  _dragging = true;
  _velocity = {};
  _lastDragPosition = _content->AnchoredPosition();
  // From where the finger went down, so the content stays under it.
  _pointerStart = Viewport()->ScreenToLocal(data.pressPosition);
  _contentStart = _content->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!_dragging || !_content || !IsActiveAndEnabled()) return;
  // Measured from the start of the drag, not from the last event, so resistance and clamping do
  // not add up and the content returns with the finger.
  Vector2 d = Viewport()->ScreenToLocal(data.position) - _pointerStart;
  Vector2 target = _contentStart;
  if (_horizontal) target.x += d.x;
  if (_vertical) target.y += d.y;
  if (_movement == MovementType::Elastic) {
    const Vector2 inside = ClampOffset(target);
    const Rect v = Viewport()->LocalRect();
    target = {inside.x + Rubber(target.x - inside.x, v.width), inside.y + Rubber(target.y - inside.y, v.height)};
  }
  MoveContent(target);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  _dragging = false;
  // With inertia the speed is kept for LateTick() to use up.
  if (!_inertia) _velocity = {};
}

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!_content || !IsActiveAndEnabled()) return;
  Vector2 delta = data.scrollDelta;
  // The wheel turned up shows what lies above: the content moves down.
  delta.y = -delta.y;
  if (_vertical && !_horizontal) {
    // With one scrolling axis, the stronger wheel direction drives it, so a sideways wheel also
    // scrolls a vertical list.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (_horizontal && !_vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  // Elastic content may pass the edge here; LateTick() then pulls it back.
  MoveContent(_content->AnchoredPosition() + delta * _sensitivity);
}

}  // namespace platform
