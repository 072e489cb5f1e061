#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Children in cells of one size, filled row by row (or column by column) from a corner. The
// number of columns follows the width unless fixed by the constraint.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vector2 CellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size) { cellSize_ = size; }
  Vector2 Spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
  GridCorner StartCorner() const { return startCorner_; }
  void SetStartCorner(GridCorner corner) { startCorner_ = corner; }
  GridAxis StartAxis() const { return startAxis_; }
  void SetStartAxis(GridAxis axis) { startAxis_ = axis; }
  GridConstraint Constraint() const { return constraint_; }
  void SetConstraint(GridConstraint constraint) { constraint_ = constraint; }
  int ConstraintCount() const { return constraintCount_; }
  // At least 1.
  void SetConstraintCount(int count) { constraintCount_ = count > 0 ? count : 1; }

  LayoutSizes CalculateSizes(RectAxis axis) const override;
  void SetLayout(RectAxis axis) override;

 private:
  Vector2 cellSize_{100.0f, 100.0f};
  Vector2 spacing_;
  GridCorner startCorner_ = GridCorner::UpperLeft;
  GridAxis startAxis_ = GridAxis::Horizontal;
  GridConstraint constraint_ = GridConstraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine
