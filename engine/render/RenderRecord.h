#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// What one camera render drew, by name: headless there are no pixels of the scene, so this is
// what a render's result is checked by. Paths are the objects' hierarchy paths, in creation order.
struct RenderRecord {
  std::string camera;  // the camera's object
  Color background;
  int cullingMask = 0;
  // Active objects with an enabled renderer on a layer in the mask.
  std::vector<std::string> renderers;
  // Active, enabled lights whose culling mask holds the layer of one of those objects.
  std::vector<std::string> lights;

  bool operator==(const RenderRecord&) const = default;
};

}  // namespace engine
