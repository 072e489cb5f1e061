#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

struct LayoutSizes {
  float min = 0.0f;
  float preferred = 0.0f;
  float flexible = 0.0f;
};

// The sizes a layout reads from an object along an axis: a layout element's values where set,
// else its layout group's, else its text's or image's (preferred at least min).
class LayoutUtility {
 public:
  static LayoutSizes Sizes(const RectTransform& rect, RectAxis axis);
  static float MinSize(const RectTransform& rect, RectAxis axis) { return Sizes(rect, axis).min; }
  static float PreferredSize(const RectTransform& rect, RectAxis axis) { return Sizes(rect, axis).preferred; }
  static float FlexibleSize(const RectTransform& rect, RectAxis axis) { return Sizes(rect, axis).flexible; }
  // Active children with a rectangle that no layout element tells to be ignored, in order.
  static bool TakesPart(const RectTransform& child);
};

}  // namespace engine
