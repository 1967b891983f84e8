#pragma once
// Sizes a grid or a column to its reference rectangle, and shows only the entries that overlap that
// rectangle vertically (a long scrolled list draws only what is in view).
#include <optional>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class RectTransform;
}

class GridContentOptimizer : public platform::Component {
 public:
#define GRID_LAYOUT_TYPE(X) X(Grid, 0) X(Vertical, 1) X(Horizontal, 2)
  NAMED_MEMBER_ENUM(LayoutType, int32_t, GRID_LAYOUT_TYPE)

  bool changeGridSize = true;
  bool bestFit = false;
  bool isSquare = false;
  platform::Ref<platform::RectTransform> scalingTransform;  // own rectangle when unset
  float AdjustPadding = 0;                                  // fractions of a column's width
  float AdjustSpacing = 0;

  LayoutType CurrentType = LayoutType::Grid;
  std::vector<platform::Ref<platform::SceneObject>> hideableEntries;
  int32_t ChildCount = 0, Columns = 0, Rows = 0;
  float Width = 0, Height = 0;

  void ResetSize() { _sized = false; }
  void Optimize();
  // One frame's sizing (the component runs it every frame).
  void Step();
  bool IsInitialised() const { return _initialised; }

 protected:
  void OnFirstFrame() override { _remembered = {AdjustPadding, AdjustSpacing}; }
  void OnHidden() override { _initialised = _sized = false; }
  void Tick() override { Step(); }

 private:
  void Init();
  void SizeVertical();
  void SizeGrid();
  platform::RectTransform* Reference() const;
  bool OptimizeOnce();

  std::optional<platform::Vector2> _firstCellSize;
  platform::Vector2 _remembered;
  bool _initialised = false;
  bool _sized = false;
};
