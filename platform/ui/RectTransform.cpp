/*
 * Turns anchors, pivot, size and anchored position into an object's local position, and turns
 * direct moves of the object back into an anchored position. Setters first take in any outside
 * move, then change their fields, then write the position again through ApplyLayout(). `_written`
 * remembers the last position written, and a difference from the object's current one is what
 * reveals an outside move. Queries in world or screen space lay out the whole chain of parents
 * first, so they write positions even though they are const.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/ui/UiInternal.h"

namespace platform {

RectTransform* RectTransform::Get(SceneObject* object) {
  if (!object) return nullptr;
  if (auto* rt = detail::Find<RectTransform>(object)) return rt;
  return object->AddComponent<RectTransform>();
}

// Without a parent, or with one that has no rect transform, the rect is empty; the anchors then
// add nothing and the size is just `_sizeDelta`.
Rect RectTransform::ParentRect() const {
  SceneObject* parent = Object() ? Object()->Parent() : nullptr;
  if (!parent) return {};
  if (auto* rt = detail::Find<RectTransform>(parent)) return rt->LocalRect();
  return {};
}

// The point the anchored position is measured from: the pivot's share of the way between the
// anchors. In a 600 wide parent starting at -300, anchors 0.2 and 0.7 lie at -180 and 120, so
// pivot 1 gives 120.
Vector2 RectTransform::AnchorReference(const Rect& p) const {
  Vector2 lo{p.x + _anchorMin.x * p.width, p.y + _anchorMin.y * p.height};
  Vector2 hi{p.x + _anchorMax.x * p.width, p.y + _anchorMax.y * p.height};
  return {lo.x + (hi.x - lo.x) * _pivot.x, lo.y + (hi.y - lo.y) * _pivot.y};
}

// Someone moved the object directly: the anchored position follows.
void RectTransform::Sync() const {
  if (!Object()) return;
  Vector2 local = Object()->LocalPosition().XY();
  // An unchanged position keeps the anchored position even if the parent was resized meanwhile;
  // recomputing it would turn the resize into a move.
  if (_hasWritten && local == _written) return;
  SyncIn(ParentRect());
}

void RectTransform::SyncIn(const Rect& parent) const {
  if (!Object()) return;
  Vector2 local = Object()->LocalPosition().XY();
  if (_hasWritten && local == _written) return;
  _hasWritten = true;
  _anchoredPosition = local - AnchorReference(parent);
  _written = local;
}

namespace {

// Lays out `o` after its parents, from the top; its LocalRect(), or an empty rect without a rect
// transform (what its children take as their parent's).
Rect ApplyFromTop(const SceneObject* o) {
  // The parent must be placed first, since its rect decides this object's position.
  Rect parent = o->Parent() ? ApplyFromTop(o->Parent()) : Rect{};
  auto* rt = detail::Find<RectTransform>(o);
  if (!rt) return {};
  rt->ApplyLayoutIn(parent);
  return rt->LocalRectIn(parent);
}

}  // namespace

// Local positions may be stale until the layout pass (a parent was resized); answers must not be.
Rect RectTransform::ApplyChain() const {
  Rect parent = Object()->Parent() ? ApplyFromTop(Object()->Parent()) : Rect{};
  const_cast<RectTransform*>(this)->ApplyLayoutIn(parent);
  return LocalRectIn(parent);
}

Vector2 RectTransform::AnchoredPosition() const {
  Sync();
  return _anchoredPosition;
}

void RectTransform::ApplyLayout() {
  if (!Object()) return;
  ApplyLayoutIn(ParentRect());
}

void RectTransform::ApplyLayoutIn(const Rect& parent) {
  if (!Object()) return;
  // Has to come before the write below, which would otherwise overwrite an outside move.
  SyncIn(parent);
  Vector2 p = AnchorReference(parent) + _anchoredPosition;
  Vector3 local = Object()->LocalPosition();
  Object()->SetLocalPosition({p.x, p.y, local.z});
  _written = p;
  _hasWritten = true;
}

void RectTransform::SetAnchorMin(Vector2 v) {
  Sync();
  _anchorMin = v;
  ApplyLayout();
}
void RectTransform::SetAnchorMax(Vector2 v) {
  Sync();
  _anchorMax = v;
  ApplyLayout();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  // An outside move must be measured with the old anchors; after the change it would yield a
  // different anchored position.
  Sync();
  _anchorMin = min;
  _anchorMax = max;
  ApplyLayout();
}
void RectTransform::SetPivot(Vector2 v) {
  Sync();
  _pivot = v;
  ApplyLayout();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  // Without this, ApplyLayout() would still find the outside move and replace the new value with
  // it.
  Sync();
  _anchoredPosition = v;
  ApplyLayout();
}
void RectTransform::SetSizeDelta(Vector2 v) {
  Sync();
  _sizeDelta = v;
  ApplyLayout();
}

Vector2 RectTransform::OffsetMin() const {
  Vector2 a = AnchoredPosition();
  return {a.x - _sizeDelta.x * _pivot.x, a.y - _sizeDelta.y * _pivot.y};
}
Vector2 RectTransform::OffsetMax() const {
  Vector2 a = AnchoredPosition();
  return {a.x + _sizeDelta.x * (1 - _pivot.x), a.y + _sizeDelta.y * (1 - _pivot.y)};
}
void RectTransform::SetOffsetMin(Vector2 v) {
  // The size shrinks by d and the pivot moves by its share, which cancel out at the upper-right
  // corner. For size 100, pivot 0.5 and position 0, setting -50 to 12 gives d 62, size 38 and
  // position 31; the other offset stays 31 + 19 = 50.
  Vector2 d = v - OffsetMin();
  _sizeDelta -= d;
  _anchoredPosition += Vector2{d.x * (1 - _pivot.x), d.y * (1 - _pivot.y)};
  ApplyLayout();
}
void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 d = v - OffsetMax();
  _sizeDelta += d;
  _anchoredPosition += Vector2{d.x * _pivot.x, d.y * _pivot.y};
  ApplyLayout();
}

void RectTransform::Place(Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta, Vector2 anchoredPosition) {
  Sync();
  _anchorMin = anchorMin;
  _anchorMax = anchorMax;
  _sizeDelta = sizeDelta;
  _anchoredPosition = anchoredPosition;
  ApplyLayout();
}

void RectTransform::Stretch() {
  Sync();
  _anchorMin = {0, 0};
  _anchorMax = {1, 1};
  _sizeDelta = {0, 0};
  _anchoredPosition = {0, 0};
  ApplyLayout();
}

// `_sizeDelta` is what the size exceeds the anchors' span by: for 250 across a span of 300 it
// becomes -50. Any axis but 0 means y.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  Rect p = ParentRect();
  if (axis == 0)
    _sizeDelta.x = size - p.width * (_anchorMax.x - _anchorMin.x);
  else
    _sizeDelta.y = size - p.height * (_anchorMax.y - _anchorMin.y);
  ApplyLayout();
}

Vector2 RectTransform::Size() const {
  Rect r = LocalRect();
  return {r.width, r.height};
}

Rect RectTransform::LocalRect() const { return LocalRectIn(ParentRect()); }

Rect RectTransform::LocalRectIn(const Rect& p) const {
  Vector2 s{p.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x, p.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
  return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  // Transforming with stale positions in the chain would give old corners.
  Rect r = Object() ? ApplyChain() : LocalRect();
  std::array<Vector3, 4> c{Vector3{r.x, r.y}, Vector3{r.x, r.y + r.height}, Vector3{r.x + r.width, r.y + r.height},
                           Vector3{r.x + r.width, r.y}};
  if (!Object()) return c;
  for (auto& p : c) p = Object()->TransformPoint(p);
  return c;
}

Rect RectTransform::ScreenRect() const {
  auto c = GetWorldCorners();
  // Taking minimum and maximum over all four corners also covers rotated rectangles and negative
  // sizes.
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
  if (!Object()) return screen;
  ApplyChain();
  return Object()->InverseTransformPoint(Vector3{screen.x, screen.y}).XY();
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
  Vector2 local = screen;
  Rect r;
  if (Object()) {
    r = ApplyChain();
    local = Object()->InverseTransformPoint(Vector3{screen.x, screen.y}).XY();
  } else {
    r = LocalRect();
  }
  // All four edges count as inside, and a rectangle of negative size contains nothing.
  return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

}  // namespace platform
