#pragma once

#include "engine/core/Component.h"

namespace game {

// Fits the user interface to the screen's aspect: r = (16 / 9) / (width / height); screens no
// wider than 16:9 (r >= 1) scale with their width, wider ones with their height. Logged as
// "TO BIG" or "TO SMALL" followed by r.
class Canvas_Scaler : public engine::Component {
 public:
  static float AspectRatioFactor(int width, int height);
  void Awake() override;
};

}  // namespace game
