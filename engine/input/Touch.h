#pragma once

#include "engine/core/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame. Positions are in pixels from the lower-left corner.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;
  Vector2 rawPosition;     // where the finger went down
  Vector2 deltaPosition;   // since the previous frame
  float deltaTime = 0.0f;  // since the previous change of this touch
  int tapCount = 1;
};

}  // namespace engine
