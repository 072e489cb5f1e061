#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

// Base of the layout groups: places the children that take part (active, not ignored) inside
// the padded rectangle. The children are anchored to the upper-left corner.
class LayoutGroup : public Component {
 public:
  const RectOffset& Padding() const { return padding_; }
  void SetPadding(const RectOffset& padding) { padding_ = padding; }
  TextAnchor ChildAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }

  // What the group needs along an axis for its children.
  virtual LayoutSizes CalculateSizes(RectAxis axis) const = 0;
  // Places the children along an axis (widths first, then heights).
  virtual void SetLayout(RectAxis axis) = 0;

 protected:
  RectTransform& OwnRect() const;
  std::vector<RectTransform*> Children() const;
  // Offset of a block of `required` size inside the padded rectangle by the alignment.
  float StartOffset(RectAxis axis, float required) const;
  float AlignmentOnAxis(RectAxis axis) const;
  // Sets one child's position (from the upper-left corner) and size along an axis.
  static void SetChildAlongAxis(RectTransform& child, RectAxis axis, float pos, float size);
  static void SetChildPositionAlongAxis(RectTransform& child, RectAxis axis, float pos);

 private:
  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
