/*
 * Measures and places children along one line, with the same code serving rows and columns.
 * ChildSizes supplies a child's minimum, preferred and flexible sizes; CalculateSizes combines
 * them into the group's own, and SetLayout uses both to divide the actual rectangle. Each call
 * handles one axis, which is either the main axis, where sizes add up, or the cross axis, where
 * the largest child decides.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Mathf.h"

namespace engine {

namespace {
// Low bound first, then the high bound (which wins when they cross).
float ClampLowHigh(float v, float lo, float hi) {
  if (v < lo) v = lo;
  if (v > hi) v = hi;
  return v;
}
}  // namespace

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, RectAxis axis) const {
  const bool h = axis == RectAxis::Horizontal;
  const bool control = h ? controlWidth_ : controlHeight_;
  const bool expand = h ? expandWidth_ : expandHeight_;
  LayoutSizes s;
  // An uncontrolled child keeps its current size, so that size serves as both minimum and
  // preferred; force expand can still give it a larger slot.
  if (!control) {
    const float current = h ? child.GetRect().width : child.GetRect().height;
    s.min = current;
    s.preferred = current;
  } else {
    s = LayoutUtility::Sizes(child, axis);
  }
  if (expand) {
    s.flexible = std::max(s.flexible, 1.0f);
  }
  return s;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::CalculateSizes(RectAxis axis) const {
  const bool h = axis == RectAxis::Horizontal;
  const float padding = h ? Padding().Horizontal() : Padding().Vertical();
  // True for a column's width and for a row's height, the axis on which children do not follow one
  // another.
  const bool across = vertical_ == h;
  LayoutSizes total{padding, padding, 0.0f};
  const std::vector<RectTransform*> children = Children();
  for (const RectTransform* child : children) {
    const LayoutSizes s = ChildSizes(*child, axis);
    if (across) {
      total.min = std::max(s.min + padding, total.min);
      total.preferred = std::max(s.preferred + padding, total.preferred);
      total.flexible = std::max(s.flexible, total.flexible);
    } else {
      total.min += s.min + spacing_;
      total.preferred += s.preferred + spacing_;
      total.flexible += s.flexible;
    }
  }
  // The loop adds spacing after every child, so the last one is taken off: three children of 50
  // with spacing 10 sum to 180 and end at 170.
  if (!across && !children.empty()) {
    total.min -= spacing_;
    total.preferred -= spacing_;
  }
  total.preferred = std::max(total.min, total.preferred);
  return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(RectAxis axis) {
  const bool h = axis == RectAxis::Horizontal;
  const float size = h ? OwnRect().GetRect().width : OwnRect().GetRect().height;
  const bool control = h ? controlWidth_ : controlHeight_;
  const float alignment = AlignmentOnAxis(axis);
  const float padding = h ? Padding().Horizontal() : Padding().Vertical();
  const bool across = vertical_ == h;
  std::vector<RectTransform*> children = Children();
  if (reverse_) {
    std::reverse(children.begin(), children.end());
  }
  if (across) {
    const float inner = size - padding;
    for (RectTransform* child : children) {
      const LayoutSizes s = ChildSizes(*child, axis);
      // With 180 inside the padding, a child preferring 100 gets 100, or the full 180 if it is
      // flexible. The minimum still applies when the group is too small.
      const float required = ClampLowHigh(inner, s.min, s.flexible > 0.0f ? size : s.preferred);
      const float start = StartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        const float current = h ? child->GetRect().width : child->GetRect().height;
        // The child is not resized, so it is aligned within the slot it would have filled.
        SetChildPositionAlongAxis(*child, axis, start + (required - current) * alignment);
      }
    }
    return;
  }
  const LayoutSizes total = CalculateSizes(axis);
  float pos = h ? Padding().left : Padding().top;
  float flexibleMultiplier = 0.0f;
  const float surplus = size - total.preferred;
  if (surplus > 0.0f) {
    if (total.flexible == 0.0f) {
      // StartOffset adds the padding itself, so the total is passed without it.
      pos = StartOffset(axis, total.preferred - padding);
    } else {
      // A surplus of 60 over flexible sizes 1 and 2 gives 20 per unit, so the children grow by 20
      // and 40.
      flexibleMultiplier = surplus / total.flexible;
    }
  }
  float minMaxLerp = 0.0f;
  // Between the two totals all children grow by the same fraction: minimum 100, preferred 200 and
  // size 150 give 0.5. Below the minimum it stays 0 and the children overflow. The test avoids
  // dividing by zero when the totals are equal.
  if (total.min != total.preferred) {
    minMaxLerp = Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
  }
  for (RectTransform* child : children) {
    const LayoutSizes s = ChildSizes(*child, axis);
    const float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexibleMultiplier;
    if (control) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      const float current = h ? child->GetRect().width : child->GetRect().height;
      SetChildPositionAlongAxis(*child, axis, pos + (childSize - current) * alignment);
    }
    // Advances by the slot rather than the child's own width or height, so an uncontrolled child
    // cannot shift its neighbours.
    pos += childSize + spacing_;
  }
}

}  // namespace engine
