#pragma once

#include <string>
#include <string_view>

namespace engine {

// A snapshot of one layer's state: what the game's state queries read.
struct AnimatorStateInfo {
  std::string name;  // state name, empty when the layer has no state
  std::string layerName;
  int layer = 0;
  int stateIndex = -1;
  float normalizedTime = 0.0f;  // loops count in the integer part
  float length = 0.0f;          // seconds of one pass
  float speed = 1.0f;
  bool loop = false;

  // True for the bare state name or the "Layer.State" full path.
  bool IsName(std::string_view stateName) const;
};

}  // namespace engine
