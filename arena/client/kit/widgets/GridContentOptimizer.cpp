/*
 * Works out columns and rows, and for some layouts cell size, spacing and padding, from a
 * reference rectangle and the child count; separately, it switches entries on or off by their
 * vertical overlap with that rectangle. Both halves rely on the child walk in Init. Sizing runs
 * once and is then skipped until an adjustment changes, ResetSize is called or the component is
 * hidden. The switching happens when a caller runs Optimize, not every frame.
 */
#include "arena/client/kit/widgets/GridContentOptimizer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "platform/base/Log.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {
// Rounds up: 7 entries over 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }
bool IsTemplate(const std::string& name) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "template";
}
}  // namespace

RectTransform* GridContentOptimizer::Reference() const {
  return scalingTransform ? scalingTransform.Get() : RectTransform::Get(Object());
}

void GridContentOptimizer::Step() {
  if (changeGridSize) {
    if (AdjustPadding != _remembered.x || AdjustSpacing != _remembered.y) {
      _sized = false;
      _remembered = {AdjustPadding, AdjustSpacing};
    }
    if (!_initialised) Init();
    if (!_sized) {
      if (CurrentType == LayoutType::Vertical) SizeVertical();
      else if (CurrentType == LayoutType::Grid) SizeGrid();
    }
  } else if (!_initialised) {
    Init();
  }
}

void GridContentOptimizer::Init() {
  _initialised = true;
  if (GetComponent<GridLayoutGroup>()) CurrentType = LayoutType::Grid;
  if (GetComponent<VerticalLayoutGroup>()) CurrentType = LayoutType::Vertical;
  if (GetComponent<HorizontalLayoutGroup>()) CurrentType = LayoutType::Horizontal;
  ChildCount = 0;
  hideableEntries.clear();
  for (SceneObject* child : Object()->Children()) {
    if (IsTemplate(child->Name())) continue;
    ++ChildCount;
    // The inner object is the one switched on and off; the direct child stays as it is, so the
    // layout group still has it to place.
    if (child->ChildCount() == 1) hideableEntries.emplace_back(child->GetChild(0));
  }
}

void GridContentOptimizer::SizeVertical() {
  _sized = true;
  Columns = 1;
  const Vector2 size = Reference()->Size();
  Width = size.x;
  Height = size.y;
  if (AdjustPadding * Width != 0)
    if (auto* layout = GetComponent<VerticalLayoutGroup>()) {
      const float p = std::trunc(AdjustPadding * Width);
      layout->SetPadding({p, p, p, p});
    }
  Rows = ChildCount;
}

void GridContentOptimizer::SizeGrid() {
  _sized = true;
  auto* grid = GetComponent<GridLayoutGroup>();
  if (!grid) return;
  const Vector2 size = Reference()->Size();
  Width = size.x;
  Height = size.y;
  // Taken once, before the fixed-column case overwrites the cell size, so later sizings start from
  // the first height and not from one already shrunk.
  if (!_firstCellSize) _firstCellSize = grid->CellSize();
  const int n = grid->ConstraintCount();
  switch (grid->GetConstraint()) {
    case GridLayoutGroup::Constraint::Flexible: {
      const float cell = isSquare ? grid->CellSize().x : _firstCellSize->x;
      const int cellWidth = static_cast<int>(cell);
      // A cell narrower than a pixel would divide by zero: one column then.
      Columns = cellWidth > 0 ? std::max(1, static_cast<int>(Width) / cellWidth) : 1;
      Rows = CeilDiv(ChildCount, Columns);
      break;
    }
    case GridLayoutGroup::Constraint::FixedRowCount:
      Rows = n;
      Columns = CeilDiv(ChildCount, n);
      break;
    case GridLayoutGroup::Constraint::FixedColumnCount: {
      const float W = Width, H = Height;
      const int r = CeilDiv(ChildCount, n);
      Rows = r;
      Columns = n;
      // With W 1000, n 4, AdjustPadding 0.1 and AdjustSpacing 0.04: p is 25, s is 10 and cw is
      // (1000 - 50 - 30) / 4 = 230.
      const float p = W / static_cast<float>(n) * AdjustPadding;
      const float s = W / static_cast<float>(n) * AdjustSpacing;
      float cw = std::max(100.f, (W - 2 * p - s * static_cast<float>(n - 1)) / static_cast<float>(n));
      float ch = isSquare ? cw : _firstCellSize->y;
      Vector2 spacing{s, s};
      if (bestFit) {
        // The rows share the height left over. With H 600, p 25 and ch 230, two rows leave a gap
        // of 90; three give (550 - 690) / 2 = -70, so the cells shrink to (600 - 50 - 20) / 3 =
        // 176.7 and become square even with isSquare off.
        float v = r < 2 ? 0 : (H - 2 * p - ch * static_cast<float>(r)) / static_cast<float>(r - 1);
        if (v < 0) {
          ch = (H - 2 * p - s * static_cast<float>(r - 1)) / static_cast<float>(std::max(r, 1));
          cw = ch;
          v = s;
        }
        // One column has no gap between columns to fill.
        spacing = {n > 1 ? (W - cw * static_cast<float>(n) - 2 * p) / static_cast<float>(n - 1) : s, v};
      }
      grid->SetSpacing(spacing);
      grid->SetCellSize({cw, ch});
      const float padding = std::trunc(p);
      grid->SetPadding({padding, padding, padding, padding});
      break;
    }
  }
}

bool GridContentOptimizer::OptimizeOnce() {
  const auto reference = Reference()->GetWorldCorners();
  const float top = reference[1].y, bottom = reference[0].y;
  for (const auto& ref : hideableEntries) {
    SceneObject* entry = ref.Get();
    // Stops at the first entry that is gone; Optimize then rebuilds the list and tries once more.
    if (!entry) return false;
    const auto corners = RectTransform::Get(entry)->GetWorldCorners();
    const bool visible = corners[0].y < top && corners[1].y > bottom;
    if (entry->ActiveSelf() != visible) entry->SetActive(visible);
  }
  return true;
}

void GridContentOptimizer::Optimize() {
  if (!_initialised) Init();
  if (OptimizeOnce()) return;
  // An entry has gone since the children were walked: walk them again.
  Init();
  if (!OptimizeOnce()) Log::Debug("Exception Caught!: an entry of '" + Name() + "' went while it was optimised");
}
