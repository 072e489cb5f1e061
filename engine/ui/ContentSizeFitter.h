#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own rectangle to the minimum or preferred size of its layout (group or text).
class ContentSizeFitter : public Component {
 public:
  FitMode HorizontalFit() const { return horizontal_; }
  void SetHorizontalFit(FitMode mode) { horizontal_ = mode; }
  FitMode VerticalFit() const { return vertical_; }
  void SetVerticalFit(FitMode mode) { vertical_ = mode; }
  void SetLayout(RectAxis axis);

 private:
  FitMode horizontal_ = FitMode::Unconstrained;
  FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace engine
