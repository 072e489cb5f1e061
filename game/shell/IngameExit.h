#pragma once

#include "engine/core/Component.h"

namespace game {

// The hardware back key: every frame it is held down, the button on this object is clicked.
class IngameExit : public engine::Component {
 public:
  void Update() override;
};

}  // namespace game
