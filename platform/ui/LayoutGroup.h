#pragma once
// Layout groups place their active children (those with a rect transform and not ignoring layout)
// every frame: in a row, a column or a grid. A child's natural size comes from its LayoutElement,
// else from its own layout group, else from its graphic (a label's text, an image's sprite).
// ContentSizeFitter sizes its own object to that natural size (scroll contents that grow).
#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"

namespace platform {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
};

class LayoutElement : public Component {
 public:
  bool IgnoreLayout() const { return _ignore; }
  void SetIgnoreLayout(bool on) { _ignore = on; }
  // Negative = not set.
  float MinWidth() const { return _minW; }
  float MinHeight() const { return _minH; }
  float PreferredWidth() const { return _prefW; }
  float PreferredHeight() const { return _prefH; }
  float FlexibleWidth() const { return _flexW; }
  float FlexibleHeight() const { return _flexH; }
  void SetMinSize(float w, float h) { _minW = w, _minH = h; }
  void SetPreferredSize(float w, float h) { _prefW = w, _prefH = h; }
  void SetFlexible(float w, float h) { _flexW = w, _flexH = h; }

 private:
  bool _ignore = false;
  float _minW = -1, _minH = -1, _prefW = -1, _prefH = -1, _flexW = -1, _flexH = -1;
};

class LayoutGroup : public Component {
 public:
  RectOffset Padding() const { return _padding; }
  void SetPadding(RectOffset p) { _padding = p; }
  TextAnchor ChildAlignment() const { return _alignment; }
  void SetChildAlignment(TextAnchor a) { _alignment = a; }

  // Places the children now (the layout pass calls it every frame).
  virtual void SetLayout() = 0;
  // Natural size of the group's content, padding included, on an axis (0 = x, 1 = y).
  virtual float PreferredSize(int axis) const = 0;

  // The children that take part, in sibling order.
  std::vector<RectTransform*> LayoutChildren() const;
  // Natural sizes of a child: minimum, preferred and flexible on an axis.
  static float MinOf(RectTransform* child, int axis);
  static float PreferredOf(RectTransform* child, int axis);
  static float FlexibleOf(RectTransform* child, int axis);
  // Places a child from the parent's left (axis 0) or top (axis 1) edge with a size.
  static void SetChildAlongAxis(RectTransform* child, int axis, float position, float size);

 protected:
  void Initialise() override;
  // Where content of `required` size starts on an axis, by padding and alignment.
  float StartOffset(int axis, float required) const;
  float AlignmentOnAxis(int axis) const;
  Vector2 Size() const;

  RectOffset _padding;
  TextAnchor _alignment = TextAnchor::UpperLeft;
};

// Rows (horizontal) and columns (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return _spacing; }
  void SetSpacing(float s) { _spacing = s; }
  bool ChildControlWidth() const { return _controlW; }
  bool ChildControlHeight() const { return _controlH; }
  void SetChildControlSize(bool width, bool height) { _controlW = width, _controlH = height; }
  bool ChildForceExpandWidth() const { return _expandW; }
  bool ChildForceExpandHeight() const { return _expandH; }
  void SetChildForceExpand(bool width, bool height) { _expandW = width, _expandH = height; }

  void SetLayout() override;
  float PreferredSize(int axis) const override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}
  float ChildSize(RectTransform* child, int axis, bool preferred) const;

  bool _vertical;
  float _spacing = 0;
  bool _controlW = true, _controlH = true;
  bool _expandW = true, _expandH = true;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 CellSize() const { return _cell; }
  void SetCellSize(Vector2 s) { _cell = s; }
  Vector2 Spacing() const { return _spacing; }
  void SetSpacing(Vector2 s) { _spacing = s; }
  Corner StartCorner() const { return _corner; }
  void SetStartCorner(Corner c) { _corner = c; }
  Axis StartAxis() const { return _axis; }
  void SetStartAxis(Axis a) { _axis = a; }
  Constraint GetConstraint() const { return _constraint; }
  int ConstraintCount() const { return _count; }
  void SetConstraint(Constraint c, int count = 2) {
    _constraint = c;
    _count = count < 1 ? 1 : count;
  }

  void SetLayout() override;
  float PreferredSize(int axis) const override;

 private:
  // Columns and rows the grid would use for `n` children at its present size.
  void CellCounts(int n, int& columns, int& rows) const;

  Vector2 _cell{100, 100};
  Vector2 _spacing;
  Corner _corner = Corner::UpperLeft;
  Axis _axis = Axis::Horizontal;
  Constraint _constraint = Constraint::Flexible;
  int _count = 2;
};

// Children on a circle around the group's centre: the first at StartAngle (degrees, counter-clockwise
// from the right), the next ones spread evenly between MinAngle and MaxAngle.
class RadialLayoutGroup : public LayoutGroup {
 public:
  float Distance() const { return _distance; }
  void SetDistance(float d) { _distance = d; }
  float MinAngle() const { return _minAngle; }
  float MaxAngle() const { return _maxAngle; }
  void SetAngleRange(float min, float max) { _minAngle = min, _maxAngle = max; }
  float StartAngle() const { return _startAngle; }
  void SetStartAngle(float degrees) { _startAngle = degrees; }

  void SetLayout() override;
  float PreferredSize(int) const override { return 2 * _distance; }

 private:
  float _distance = 100;
  float _minAngle = 0;
  float _maxAngle = 360;
  float _startAngle = 0;
};

class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode HorizontalFit() const { return _h; }
  FitMode VerticalFit() const { return _v; }
  void SetFit(FitMode horizontal, FitMode vertical) { _h = horizontal, _v = vertical; }
  // Resizes the object now (the layout pass calls it every frame).
  void Fit();

 private:
  FitMode _h = FitMode::Unconstrained;
  FitMode _v = FitMode::Unconstrained;
};

}  // namespace platform
