#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of cellSize, filling rows first (startAxis Horizontal) or columns first.
// The number of columns (or rows) is fixed by the constraint or, when flexible, as many as fit.
class GridLayoutGroup : public ComponentOf<GridLayoutGroup, LayoutGroup> {
 public:
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize{100, 100};
  Vec2 spacing;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void SetLayout() override;
  Vec2 PreferredSize() const override;

 private:
  struct Grid {
    int columns, rows;
  };
  Grid GridFor(int count) const;
  Vec2 BlockSize(Grid grid) const;
};

}  // namespace engine
