/*
 * Computes a scale factor and writes it to the canvas on the same object, provided that canvas is
 * a root.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  match_ = std::clamp(match, 0.0f, 1.0f);
}

float CanvasScaler::ComputeScaleFactor() const {
  if (mode_ == CanvasScaleMode::ConstantPixelSize || referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f) {
    return scaleFactor_;
  }
  const float logWidth = std::log2(static_cast<float>(Screen::Width()) / referenceResolution_.x);
  const float logHeight = std::log2(static_cast<float>(Screen::Height()) / referenceResolution_.y);
  // Blending logarithms weights the two ratios geometrically: ratios 2 and 1 with match 0.5 give
  // logs 1 and 0, so 2^0.5, about 1.41.
  return std::pow(2.0f, logWidth + (logHeight - logWidth) * match_);
}

void CanvasScaler::Apply() {
  if (Canvas* canvas = GetComponent<Canvas>(); canvas != nullptr && canvas->IsRootCanvas()) {
    canvas->SetScaleFactor(ComputeScaleFactor());
  }
}

}  // namespace engine
