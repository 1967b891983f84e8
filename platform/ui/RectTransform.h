#pragma once
// The rectangle of an interface object, placed relative to its parent's rectangle. Units are the
// canvas's reference pixels; world positions of interface objects are screen pixels (origin at the
// bottom-left, as Input reports them), because a root canvas is placed and scaled onto the screen.
//
// The object's local position always holds the pivot's place in the parent's rectangle, so code that
// moves the object directly (SetLocalPosition, SetParent) keeps working: the anchored position
// follows it.
#include <array>

#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"

namespace platform {

class RectTransform : public Component {
 public:
  // The object's rect transform, added when it has none.
  static RectTransform* Get(SceneObject* object);

  Vector2 AnchorMin() const { return _anchorMin; }
  Vector2 AnchorMax() const { return _anchorMax; }
  Vector2 Pivot() const { return _pivot; }
  Vector2 AnchoredPosition() const;
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  void SetSizeDelta(Vector2 v);
  // Edges relative to the anchors: lower-left and upper-right.
  Vector2 OffsetMin() const;
  Vector2 OffsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  // Anchors, size and anchored position at once, laid out once (a layout group places each child).
  void Place(Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta, Vector2 anchoredPosition);
  // Fills the parent (anchors 0..1, no offsets).
  void Stretch();
  // Sets the size on one axis (0 = x, 1 = y) keeping the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // The rectangle in local units, relative to the pivot.
  Rect LocalRect() const;
  Vector2 Size() const;
  // Bottom-left, top-left, top-right, bottom-right in world space (screen pixels under a canvas).
  std::array<Vector3, 4> GetWorldCorners() const;
  // Axis-aligned bounds of the world corners.
  Rect ScreenRect() const;
  bool ContainsScreenPoint(Vector2 screen) const;
  // A screen point in local units relative to the pivot.
  Vector2 ScreenToLocal(Vector2 screen) const;

  // Writes the pivot's place into the object's local position (the layout pass does this each frame).
  void ApplyLayout();
  // The same for a pass from the canvas down, which hands each object its parent's LocalRect()
  // (an empty rect when the parent has no rect transform) instead of asking up the parents.
  void ApplyLayoutIn(const Rect& parent);
  Rect LocalRectIn(const Rect& parent) const;

 private:
  Rect ParentRect() const;
  Vector2 AnchorReference(const Rect& parent) const;
  void Sync() const;
  void SyncIn(const Rect& parent) const;
  // Lays out the object and its parents; its LocalRect().
  Rect ApplyChain() const;

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  mutable Vector2 _anchoredPosition;
  Vector2 _sizeDelta{100, 100};
  mutable Vector2 _written;
  mutable bool _hasWritten = false;
};

}  // namespace platform
