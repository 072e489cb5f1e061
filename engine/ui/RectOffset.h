#pragma once

namespace engine {

// Padding inside a layout group, in UI units.
struct RectOffset {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;

  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
};

}  // namespace engine
