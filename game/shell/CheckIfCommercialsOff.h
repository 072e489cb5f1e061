#pragma once

#include "engine/core/Component.h"

namespace game {

// Hides its own object while advertisements are off ("NoCommercial" 1).
class CheckIfCommercialsOff : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
