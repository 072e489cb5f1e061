#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Sets the scale factor of the canvas on its object: constant, or from the screen size against
// a reference resolution, matching width (0) or height (1) or between, on a log scale.
class CanvasScaler : public Component {
 public:
  CanvasScaleMode ScaleMode() const { return mode_; }
  void SetScaleMode(CanvasScaleMode mode) { mode_ = mode; }
  Vector2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);
  float ScaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor) { scaleFactor_ = factor; }

  // The factor for the current screen.
  float ComputeScaleFactor() const;
  void Apply();

  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }

 private:
  CanvasScaleMode mode_ = CanvasScaleMode::ConstantPixelSize;
  Vector2 referenceResolution_{800.0f, 600.0f};
  float match_ = 0.0f;
  float scaleFactor_ = 1.0f;
};

}  // namespace engine
