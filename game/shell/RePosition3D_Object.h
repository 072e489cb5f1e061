#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// Developer aid: logs how the screen's aspect compares with 16:9 when the scene starts (in a
// development build); it moves and scales nothing.
class RePosition3D_Object : public engine::Component {
 public:
  void Start() override;
  // The lines logged for a screen of that size.
  static std::vector<std::string> AspectLines(int width, int height, bool notInStore);

  bool RescaleBool = false;
  bool notOnY = false;
  bool notInStore = false;
};

}  // namespace game
