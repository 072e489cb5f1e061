#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column. Along the main axis each child gets its minimum size, then up
// to its preferred size, then a share of what is left by its flexible size; with nothing
// flexible, the block is aligned. Across, a controlled child fills the padded rectangle (up to
// its preferred size unless flexible). "Force expand" makes every child flexible (at least 1).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  bool ChildControlWidth() const { return controlWidth_; }
  void SetChildControlWidth(bool value) { controlWidth_ = value; }
  bool ChildControlHeight() const { return controlHeight_; }
  void SetChildControlHeight(bool value) { controlHeight_ = value; }
  bool ChildForceExpandWidth() const { return expandWidth_; }
  void SetChildForceExpandWidth(bool value) { expandWidth_ = value; }
  bool ChildForceExpandHeight() const { return expandHeight_; }
  void SetChildForceExpandHeight(bool value) { expandHeight_ = value; }
  bool ReverseArrangement() const { return reverse_; }
  void SetReverseArrangement(bool value) { reverse_ = value; }

  LayoutSizes CalculateSizes(RectAxis axis) const override;
  void SetLayout(RectAxis axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  LayoutSizes ChildSizes(const RectTransform& child, RectAxis axis) const;

  bool vertical_;
  float spacing_ = 0.0f;
  bool controlWidth_ = true;
  bool controlHeight_ = true;
  bool expandWidth_ = true;
  bool expandHeight_ = true;
  bool reverse_ = false;
};

}  // namespace engine
