#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips the graphics below it, for drawing and for pointer hits, to its own rectangle.
class RectMask2D : public Component {};

}  // namespace engine
