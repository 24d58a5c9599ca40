/*
 * Lays children out in equal cells: the child count gives the columns and rows, those give the
 * block's size, and the base class aligns that block before the children are placed cell by cell.
 * PreferredSize goes through the same counting and block steps, so for the same inner size it
 * reports the block that SetLayout fills.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Rounds up so that a part-filled last line counts: 7 children in 3 columns give (7 + 2) / 3 = 3
// rows.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// n cells take n * cell + (n - 1) * gap, so one more gap on the length makes it divide evenly:
// length 320, cell 100 and gap 10 give 330 / 110 = 3. The 0.001 keeps rounding from losing a cell
// that fits exactly.
int CellsThatFit(float length, float cell, float gap) {
  if (cell + gap <= 0) return 1;
  return std::max(1, static_cast<int>(std::floor((length + gap + 0.001f) / (cell + gap))));
}

}  // namespace

GridLayoutGroup::Grid GridLayoutGroup::GridFor(int count) const {
  count = std::max(count, 1);
  if (constraint == Constraint::FixedColumnCount) {
    int columns = std::max(1, constraintCount);
    return {columns, CeilDiv(count, columns)};
  }
  if (constraint == Constraint::FixedRowCount) {
    int rows = std::max(1, constraintCount);
    return {CeilDiv(count, rows), rows};
  }
  Vec2 inner = InnerSize();
  if (startAxis == Axis::Horizontal) {
    // No more columns than children, so alignment works on the cells in use: 2 children where 5
    // fit make a block 2 wide.
    int columns = std::min(count, CellsThatFit(inner.x, cellSize.x, spacing.x));
    return {columns, CeilDiv(count, columns)};
  }
  int rows = std::min(count, CellsThatFit(inner.y, cellSize.y, spacing.y));
  return {CeilDiv(count, rows), rows};
}

Vec2 GridLayoutGroup::BlockSize(Grid grid) const {
  auto columns = static_cast<float>(grid.columns), rows = static_cast<float>(grid.rows);
  return {columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
}

void GridLayoutGroup::SetLayout() {
  std::vector<RectTransform*> children = LayoutChildren();
  if (children.empty()) return;
  Grid grid = GridFor(static_cast<int>(children.size()));
  Vec2 start = BlockStart(BlockSize(grid));
  for (size_t i = 0; i < children.size(); ++i) {
    int index = static_cast<int>(i);
    bool rowsFirst = startAxis == Axis::Horizontal;
    // Filling columns first with 2 rows, index 3 lands in column 3 / 2 = 1, row 3 % 2 = 1.
    int column = rowsFirst ? index % grid.columns : index / grid.rows;
    int row = rowsFirst ? index / grid.columns : index % grid.rows;
    Vec2 offset = start + Vec2{static_cast<float>(column) * (cellSize.x + spacing.x),
                               static_cast<float>(row) * (cellSize.y + spacing.y)};
    PlaceChild(*children[i], offset, cellSize);
  }
}

Vec2 GridLayoutGroup::PreferredSize() const {
  auto count = static_cast<int>(LayoutChildren().size());
  if (count == 0) return PaddingSize();
  return BlockSize(GridFor(count)) + PaddingSize();
}

}  // namespace engine
