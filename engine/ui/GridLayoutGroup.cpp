/*
 * Measures and places children in a grid of equal cells. CalculateSizes turns the child count and
 * the constraint into columns or rows and then into a size; SetLayout works out the grid again
 * from the actual rectangle and positions the children on one axis per call. In flexible mode the
 * height depends on the current width, so the horizontal layout has to be applied before the
 * vertical sizes are read.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Integer division rounded up, so a partly filled line counts: 7 children in lines of 3 give (7 +
// 2) / 3 = 3. A divisor of zero or less gives 0.
int CeilDiv(int a, int b) {
  return b > 0 ? (a + b - 1) / b : 0;
}
}  // namespace

LayoutSizes GridLayoutGroup::CalculateSizes(RectAxis axis) const {
  const int n = static_cast<int>(Children().size());
  LayoutSizes s;
  if (axis == RectAxis::Horizontal) {
    int minColumns = 1;
    // Without a constraint the preferred shape is close to a square: 10 children give a root of
    // 3.16, so 4 columns, while the minimum stays at one column.
    int preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    if (constraint_ == GridConstraint::FixedColumnCount) {
      minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == GridConstraint::FixedRowCount) {
      minColumns = preferredColumns = CeilDiv(n, constraintCount_);
    }
    // Each column is counted with its spacing, and the one after the last column is taken off
    // again.
    s.min = Padding().Horizontal() + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x;
    s.preferred =
        Padding().Horizontal() + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x;
  } else {
    int rows = 0;
    if (constraint_ == GridConstraint::FixedColumnCount) {
      rows = CeilDiv(n, constraintCount_);
    } else if (constraint_ == GridConstraint::FixedRowCount) {
      rows = constraintCount_;
    } else {
      const float width = OwnRect().GetRect().width;
      // The extra spacing makes up for the last column, which needs none after it, and 0.001 keeps
      // rounding error from losing a column that fits exactly: width 320 without padding, cells of
      // 100 and spacing 10 give 330.001 / 110, so 3.
      const int columns =
          std::max(1, static_cast<int>(std::floor((width - Padding().Horizontal() + spacing_.x + 0.001f) /
                                                  (cellSize_.x + spacing_.x))));
      rows = CeilDiv(n, columns);
    }
    s.min = Padding().Vertical() + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
    s.preferred = s.min;
  }
  s.preferred = std::max(s.preferred, s.min);
  return s;
}

void GridLayoutGroup::SetLayout(RectAxis axis) {
  const std::vector<RectTransform*> children = Children();
  const int n = static_cast<int>(children.size());
  // Leaving early also keeps the upper bounds of the clamps below at 1 or more.
  if (n == 0) {
    return;
  }
  const float width = OwnRect().GetRect().width;
  const float height = OwnRect().GetRect().height;
  int cellsX = 1;
  int cellsY = 1;
  if (constraint_ == GridConstraint::FixedColumnCount) {
    cellsX = constraintCount_;
    cellsY = n > cellsX ? CeilDiv(n, cellsX) : 1;
  } else if (constraint_ == GridConstraint::FixedRowCount) {
    cellsY = constraintCount_;
    cellsX = n > cellsY ? CeilDiv(n, cellsY) : 1;
  } else {
    cellsX = cellSize_.x + spacing_.x <= 0.0f
                 ? 1000000
                 : std::max(1, static_cast<int>(std::floor((width - Padding().Horizontal() + spacing_.x + 0.001f) /
                                                           (cellSize_.x + spacing_.x))));
    cellsY = cellSize_.y + spacing_.y <= 0.0f
                 ? 1000000
                 : std::max(1, static_cast<int>(std::floor((height - Padding().Vertical() + spacing_.y + 0.001f) /
                                                           (cellSize_.y + spacing_.y))));
  }
  // The corner's enum value packs two flags: odd values are the right-hand corners, and values
  // from 2 up are the lower ones.
  const int cornerX = static_cast<int>(startCorner_) % 2;
  const int cornerY = static_cast<int>(startCorner_) / 2;
  int perMainAxis = 0;
  int actualX = 0;
  int actualY = 0;
  if (startAxis_ == GridAxis::Horizontal) {
    perMainAxis = cellsX;
    // Limits the grid to the cells the children can use, so that alignment works on the occupied
    // block: 2 children in 5 possible columns are aligned as 2 columns.
    actualX = std::clamp(cellsX, 1, n);
    actualY = std::clamp(cellsY, 1, CeilDiv(n, perMainAxis));
  } else {
    perMainAxis = cellsY;
    actualY = std::clamp(cellsY, 1, n);
    actualX = std::clamp(cellsX, 1, CeilDiv(n, perMainAxis));
  }
  const float requiredX = static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x;
  const float requiredY = static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y;
  const float startX = StartOffset(RectAxis::Horizontal, requiredX);
  const float startY = StartOffset(RectAxis::Vertical, requiredY);
  for (int i = 0; i < n; ++i) {
    int posX = startAxis_ == GridAxis::Horizontal ? i % perMainAxis : i / perMainAxis;
    int posY = startAxis_ == GridAxis::Horizontal ? i / perMainAxis : i % perMainAxis;
    // Starting from the right or the bottom mirrors the index: with 3 columns, index 0 becomes 2.
    if (cornerX == 1) posX = actualX - 1 - posX;
    if (cornerY == 1) posY = actualY - 1 - posY;
    RectTransform& child = *children[static_cast<std::size_t>(i)];
    if (axis == RectAxis::Horizontal) {
      SetChildAlongAxis(child, axis, startX + (cellSize_.x + spacing_.x) * static_cast<float>(posX), cellSize_.x);
    } else {
      SetChildAlongAxis(child, axis, startY + (cellSize_.y + spacing_.y) * static_cast<float>(posY), cellSize_.y);
    }
  }
}

}  // namespace engine
