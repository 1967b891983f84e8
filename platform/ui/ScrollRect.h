#pragma once
// A scroll view: dragging (or the wheel) moves the content inside the viewport. Clamped movement keeps
// the content covering the viewport; a content smaller than the viewport stays at its top-left.
// Give the viewport a RectMask2D so that content outside it is neither drawn nor hit.
#include <algorithm>

#include "platform/base/Event.h"
#include "platform/base/Ref.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IScrollHandler {
 public:
  // Elastic: dragged past an edge the content follows the finger less and less, and once let go it
  // springs back inside (the normalised position goes past 0..1 meanwhile).
  enum class MovementType { Unrestricted, Elastic, Clamped };

  // The normalised position whenever it changes.
  Event<Vector2> onValueChanged;

  RectTransform* Content() const { return _content.Get(); }
  void SetContent(RectTransform* c) { _content = c; }
  // The visible area; the scroll view's own rectangle when not set.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* v) { _viewport = v; }
  bool Horizontal() const { return _horizontal; }
  bool Vertical() const { return _vertical; }
  void SetAxes(bool horizontal, bool vertical) { _horizontal = horizontal, _vertical = vertical; }
  MovementType Movement() const { return _movement; }
  void SetMovement(MovementType m) { _movement = m; }
  // Reference pixels per wheel step.
  float ScrollSensitivity() const { return _sensitivity; }
  void SetScrollSensitivity(float s) { _sensitivity = s; }
  bool IsDragging() const { return _dragging; }
  // After a flick the content glides on, slowing down (its speed is multiplied by the rate each second).
  bool Inertia() const { return _inertia; }
  void SetInertia(bool on) { _inertia = on, _velocity = {}; }
  float DecelerationRate() const { return _deceleration; }
  void SetDecelerationRate(float r) { _deceleration = math::Clamp01(r); }
  Vector2 Velocity() const { return _velocity; }
  void StopMovement() { _velocity = {}; }
  // Seconds an elastic content takes to come most of the way back.
  float Elasticity() const { return _elasticity; }
  void SetElasticity(float seconds) { _elasticity = std::max(0.01f, seconds); }

  // 0..1 on each axis: x 0 = left edge shown, y 0 = bottom edge shown, y 1 = top edge shown.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 p);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x) { SetAxis(0, x); }
  void SetVerticalNormalizedPosition(float y) { SetAxis(1, y); }

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

 protected:
  void Initialise() override { RectTransform::Get(Object()); }
  void LateTick() override;

 private:
  // Content bounds in the viewport's local space.
  Rect ContentBounds() const;
  void SetAxis(int axis, float value);
  // Moves the content to an anchored position, clamped when asked; fires the event on change.
  void MoveContent(Vector2 anchored);
  Vector2 ClampOffset(Vector2 anchored) const;

  Ref<RectTransform> _content;
  Ref<RectTransform> _viewport;
  bool _horizontal = true;
  bool _vertical = true;
  MovementType _movement = MovementType::Clamped;
  float _sensitivity = 1;
  bool _dragging = false;
  Vector2 _pointerStart;
  Vector2 _contentStart;
  Vector2 _lastNormalized{-1, -1};
  bool _inertia = true;
  float _deceleration = 0.135f;
  Vector2 _velocity;  // local units per second
  Vector2 _lastDragPosition;
  float _elasticity = 0.1f;
};

}  // namespace platform
