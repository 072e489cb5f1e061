#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic };

// The eased fraction for a linear fraction t in 0..1 (clamped).
float EaseValue(Ease ease, float t);

}  // namespace engine
