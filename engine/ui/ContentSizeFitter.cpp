/*
 * Resizes the rectangle along one axis per call to its layout's minimum or preferred size; an
 * unconstrained axis or a missing RectTransform leaves the size as it is.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::SetLayout(RectAxis axis) {
  const FitMode mode = axis == RectAxis::Horizontal ? horizontal_ : vertical_;
  RectTransform* rt = GetComponent<RectTransform>();
  if (mode == FitMode::Unconstrained || rt == nullptr) {
    return;
  }
  const LayoutSizes s = LayoutUtility::Sizes(*rt, axis);
  rt->SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? s.min : s.preferred);
}

}  // namespace engine
