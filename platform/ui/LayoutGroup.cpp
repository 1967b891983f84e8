/*
 * Works out where the children of a row, column, grid or circle go, and sizes an object to its own
 * content. Each SetLayout gathers the participating children afresh, measures them where the
 * arrangement needs it, and writes anchors, sizes and positions straight into their rect
 * transforms. Natural sizes travel upward, since measuring a child that is itself a group asks
 * that group for its preferred size, while placement works downward from the group's present
 * rectangle. A nested group therefore needs its own size set before it places its children, or
 * they are fitted to the old one.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiInternal.h"
#include "platform/base/Saturate.h"

namespace platform {

void LayoutGroup::Initialise() { RectTransform::Get(Object()); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  if (!Object()) return out;
  for (SceneObject* child : Object()->Children()) {
    if (!child->ActiveSelf() || child->IsDestroying()) continue;
    auto* le = detail::Find<LayoutElement>(child);
    // The ignore flag counts only while its element is enabled; disabling the element brings the
    // child back into the layout.
    if (le && le->Enabled() && le->IgnoreLayout()) continue;
    out.push_back(RectTransform::Get(child));
  }
  return out;
}

static LayoutElement* ElementOf(RectTransform* child) {
  auto* le = detail::Find<LayoutElement>(child->Object());
  return le && le->Enabled() ? le : nullptr;
}

// Zero is a real setting here; only a negative value counts as unset and falls through to 0.
float LayoutGroup::MinOf(RectTransform* child, int axis) {
  if (auto* le = ElementOf(child)) {
    float v = axis == 0 ? le->MinWidth() : le->MinHeight();
    if (v >= 0) return v;
  }
  return 0;
}

// Each source is tried per axis, so an element that sets only a width still leaves the height to
// the nested group or the graphics. The minimum is a floor throughout: a label 30 wide with a
// minimum of 50 reports 50.
float LayoutGroup::PreferredOf(RectTransform* child, int axis) {
  float result = 0;
  if (auto* le = ElementOf(child)) {
    float v = axis == 0 ? le->PreferredWidth() : le->PreferredHeight();
    if (v >= 0) return std::max(v, MinOf(child, axis));
  }
  // An enabled group hides the graphics on the same object, so a background image does not affect
  // the size; without a group the largest graphic decides.
  if (auto* group = detail::Find<LayoutGroup>(child->Object()); group && group->Enabled()) {
    result = group->PreferredSize(axis);
  } else {
    for (auto* g : child->Object()->GetComponents<Graphic>())
      if (g->Enabled()) {
        Vector2 p = g->PreferredSize();
        result = std::max(result, axis == 0 ? p.x : p.y);
      }
  }
  return std::max(result, MinOf(child, axis));
}

float LayoutGroup::FlexibleOf(RectTransform* child, int axis) {
  if (auto* le = ElementOf(child)) {
    float v = axis == 0 ? le->FlexibleWidth() : le->FlexibleHeight();
    if (v >= 0) return v;
  }
  return 0;
}

// Touches only the given axis and passes the other through unchanged, so the two axes can be
// placed by separate calls. Both anchors go to the same edge, which makes the size delta the
// actual size. On y, positions run down from the top while the transform's y runs up: position 10,
// size 40 and pivot 0.5 give -10 - 20 = -30.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position, float size) {
  Vector2 amin = child->AnchorMin(), amax = child->AnchorMax(), pivot = child->Pivot();
  Vector2 pos = child->AnchoredPosition(), sd = child->SizeDelta();
  if (axis == 0) {
    amin.x = amax.x = 0;
    sd.x = size;
    pos.x = position + size * pivot.x;
  } else {
    amin.y = amax.y = 1;
    sd.y = size;
    pos.y = -position - size * (1 - pivot.y);
  }
  child->Place(amin, amax, sd, pos);
}

Vector2 LayoutGroup::Size() const { return RectTransform::Get(Object())->Size(); }

// Relies on TextAnchor's order of three columns per row: MiddleRight is 5, giving 5 % 3 = 2, so 1
// on x, and 5 / 3 = 1, so 0.5 on y.
float LayoutGroup::AlignmentOnAxis(int axis) const {
  int a = static_cast<int>(_alignment);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Shares out the space left after padding: size 300, padding 10 on each side and 100 required,
// centred, start at 10 + 180 * 0.5 = 100. Content larger than the space makes the remainder
// negative, so centred content overhangs both ends.
float LayoutGroup::StartOffset(int axis, float required) const {
  float size = axis == 0 ? Size().x : Size().y;
  float pad = axis == 0 ? _padding.Horizontal() : _padding.Vertical();
  float start = axis == 0 ? _padding.left : _padding.top;
  return start + (size - pad - required) * AlignmentOnAxis(axis);
}

// --- rows and columns ----------------------------------------------------------------------

float HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform* child, int axis, bool preferred) const {
  bool control = axis == 0 ? _controlW : _controlH;
  // An uncontrolled child reports its present size as both minimum and preferred, so it is never
  // squeezed in the totals.
  if (!control) return axis == 0 ? child->Size().x : child->Size().y;
  return preferred ? PreferredOf(child, axis) : MinOf(child, axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  auto children = LayoutChildren();
  if (children.empty()) return;
  int main = _vertical ? 1 : 0;
  Vector2 size2 = Size();
  for (int axis = 0; axis < 2; ++axis) {
    bool control = axis == 0 ? _controlW : _controlH;
    bool expand = axis == 0 ? _expandW : _expandH;
    float size = axis == 0 ? size2.x : size2.y;
    float inner = size - (axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    auto flexOf = [&](RectTransform* c) {
      float f = FlexibleOf(c, axis);
      return expand ? std::max(f, 1.f) : f;
    };
    if (axis != main) {
      for (RectTransform* c : children) {
        float cur = axis == 0 ? c->Size().x : c->Size().y;
        float required = cur;
        if (control) {
          float mn = ChildSize(c, axis, false), pref = std::max(ChildSize(c, axis, true), mn);
          // With inner 200, minimum 50 and preferred 120 the child gets 120, or 200 if it is
          // flexible. The inner max keeps the upper bound from dropping below the lower one, which
          // std::clamp requires, when the space is smaller than the minimum.
          required = std::clamp(inner, mn, std::max(mn, flexOf(c) > 0 ? inner : pref));
        } else if (expand) {
          // Aligned inside the whole inner space.
          SetChildAlongAxis(c, axis, StartOffset(axis, inner) + (inner - cur) * AlignmentOnAxis(axis), cur);
          continue;
        }
        SetChildAlongAxis(c, axis, StartOffset(axis, required), required);
      }
      continue;
    }
    float n = static_cast<float>(children.size());
    float totalMin = _spacing * (n - 1), totalPref = totalMin, totalFlex = 0;
    for (RectTransform* c : children) {
      float mn = ChildSize(c, axis, false);
      totalMin += mn;
      totalPref += std::max(ChildSize(c, axis, true), mn);
      totalFlex += flexOf(c);
    }
    float pos = axis == 0 ? _padding.left : _padding.top;
    // Alignment matters on the main axis only when no child is flexible; otherwise the spare space
    // is handed out below.
    if (totalFlex == 0 && totalPref < inner) pos = StartOffset(axis, totalPref);
    // Between the two totals all children grow from minimum towards preferred by the same
    // fraction: two children of 50 to 100 in a space of 150 get 0.5, so 75 each. Equal totals
    // would divide by zero.
    float lerp = totalMin != totalPref ? math::Clamp01((inner - totalMin) / (totalPref - totalMin)) : 0.f;
    float perFlex = (inner > totalPref && totalFlex > 0) ? (inner - totalPref) / totalFlex : 0.f;
    for (RectTransform* c : children) {
      float mn = ChildSize(c, axis, false), pref = std::max(ChildSize(c, axis, true), mn);
      float slot = mn + (pref - mn) * lerp + flexOf(c) * perFlex;
      if (control) {
        SetChildAlongAxis(c, axis, pos, slot);
      } else {
        // The child keeps its size and is aligned within its slot, but the next one still starts
        // after the whole slot.
        float cur = axis == 0 ? c->Size().x : c->Size().y;
        SetChildAlongAxis(c, axis, pos + (slot - cur) * AlignmentOnAxis(axis), cur);
      }
      pos += slot + _spacing;
    }
  }
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
  auto children = LayoutChildren();
  float pad = axis == 0 ? _padding.Horizontal() : _padding.Vertical();
  int main = _vertical ? 1 : 0;
  float total = 0;
  for (RectTransform* c : children) {
    float p = std::max(ChildSize(c, axis, true), ChildSize(c, axis, false));
    total = axis == main ? total + p : std::max(total, p);
  }
  if (axis == main && !children.empty()) total += _spacing * static_cast<float>(children.size() - 1);
  return pad + total;
}

// --- grid ----------------------------------------------------------------------------------

void GridLayoutGroup::CellCounts(int n, int& columns, int& rows) const {
  columns = rows = 1;
  if (n <= 0) return;
  if (_constraint == Constraint::FixedColumnCount) {
    columns = _count;
    // Rounds up so a partly filled last row counts: 7 children in 3 columns need 3 rows.
    rows = (n + columns - 1) / columns;
  } else if (_constraint == Constraint::FixedRowCount) {
    rows = _count;
    columns = (n + rows - 1) / rows;
  } else {
    Vector2 s = Size();
    float stepX = _cell.x + _spacing.x, stepY = _cell.y + _spacing.y;
    // k cells have only k - 1 gaps, so one spacing is added before dividing: 320 inside the
    // padding, cells of 100 and gaps of 10 give 330 / 110 = 3. The small addend keeps rounding
    // from losing a cell that fits exactly.
    columns = stepX <= 0 ? n : std::max(1, SaturateFloor<int>((s.x - _padding.Horizontal() + _spacing.x + 0.001f) / stepX));
    rows = stepY <= 0 ? n : std::max(1, SaturateFloor<int>((s.y - _padding.Vertical() + _spacing.y + 0.001f) / stepY));
  }
}

void GridLayoutGroup::SetLayout() {
  auto children = LayoutChildren();
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  int cellsX = 1, cellsY = 1;
  CellCounts(n, cellsX, cellsY);
  int perMain, actualX, actualY;
  if (_axis == Axis::Horizontal) {
    perMain = cellsX;
    // Counts no more columns and rows than the children occupy, so the block is aligned by what is
    // used: 5 children where 3 by 4 cells fit make a block of 3 by 2.
    actualX = std::clamp(cellsX, 1, n);
    actualY = std::clamp(cellsY, 1, (n + perMain - 1) / perMain);
  } else {
    perMain = cellsY;
    actualY = std::clamp(cellsY, 1, n);
    actualX = std::clamp(cellsX, 1, (n + perMain - 1) / perMain);
  }
  float reqX = static_cast<float>(actualX) * _cell.x + static_cast<float>(actualX - 1) * _spacing.x;
  float reqY = static_cast<float>(actualY) * _cell.y + static_cast<float>(actualY - 1) * _spacing.y;
  float startX = StartOffset(0, reqX), startY = StartOffset(1, reqY);
  // Corner's values act as two bits, the low one for right and the high one for lower; each
  // mirrors the cell index on its axis.
  int cornerX = static_cast<int>(_corner) % 2, cornerY = static_cast<int>(_corner) / 2;
  for (int i = 0; i < n; ++i) {
    int px, py;
    if (_axis == Axis::Horizontal) {
      px = i % perMain;
      py = i / perMain;
    } else {
      px = i / perMain;
      py = i % perMain;
    }
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    SetChildAlongAxis(children[static_cast<size_t>(i)], 0, startX + (_cell.x + _spacing.x) * static_cast<float>(px), _cell.x);
    SetChildAlongAxis(children[static_cast<size_t>(i)], 1, startY + (_cell.y + _spacing.y) * static_cast<float>(py), _cell.y);
  }
}

float GridLayoutGroup::PreferredSize(int axis) const {
  int n = static_cast<int>(LayoutChildren().size());
  int columns = 1, rows = 1;
  if (_constraint == Constraint::Flexible && axis == 0) {
    // A flexible grid asks for a roughly square shape, whatever its present width: 10 children
    // give 4 columns.
    columns = std::max(1, SaturateCeil<int>(std::sqrt(static_cast<float>(n))));
  } else {
    CellCounts(n, columns, rows);
  }
  if (axis == 0) return _padding.Horizontal() + static_cast<float>(columns) * _cell.x + static_cast<float>(std::max(columns - 1, 0)) * _spacing.x;
  return _padding.Vertical() + static_cast<float>(rows) * _cell.y + static_cast<float>(std::max(rows - 1, 0)) * _spacing.y;
}

// --- content size fitter -------------------------------------------------------------------

void ContentSizeFitter::Fit() {
  auto* rt = RectTransform::Get(Object());
  // Width comes before height because a wrapping label measures its height at its present width.
  for (int axis = 0; axis < 2; ++axis) {
    FitMode mode = axis == 0 ? _h : _v;
    if (mode == FitMode::Unconstrained) continue;
    float size = mode == FitMode::MinSize ? LayoutGroup::MinOf(rt, axis) : LayoutGroup::PreferredOf(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis, size);
  }
}

// --- circle ------------------------------------------------------------------------------------

void RadialLayoutGroup::SetLayout() {
  auto children = LayoutChildren();
  if (children.empty()) return;
  // Dividing by the count, not the count less one, keeps a full circle's last child off the first:
  // 4 children over 360 degrees sit 90 apart.
  const float step = (_maxAngle - _minAngle) / static_cast<float>(children.size());
  float angle = _startAngle;
  for (RectTransform* child : children) {
    const float radians = angle * 3.14159265f / 180.f;
    child->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    child->SetAnchoredPosition({std::cos(radians) * _distance, std::sin(radians) * _distance});
    angle += step;
  }
}

}  // namespace platform
