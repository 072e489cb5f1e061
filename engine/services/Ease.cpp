/*
 * Maps a linear fraction to an eased one by clamping it and then applying the chosen polynomial;
 * every curve runs from 0 to 1.
 */
#include "engine/services/Ease.h"

namespace engine {

float EaseValue(Ease ease, float t) {
  t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2.0f - t);
    case Ease::InOutQuad:
      // Two parabolas meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      const float u = 1.0f - t;
      return 1.0f - u * u * u;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      const float u = 1.0f - t;
      return 1.0f - 4.0f * u * u * u;
    }
  }
  return t;
}

}  // namespace engine
