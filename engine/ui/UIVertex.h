#pragma once

#include "engine/core/Color32.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// One vertex of a UI mesh, in the graphic's local units.
struct UIVertex {
  Vector3 position;
  Color32 color;
  Vector2 uv0;
};

}  // namespace engine
