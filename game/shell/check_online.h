#pragma once

#include "engine/core/Component.h"

namespace game {

// While advertisements are on and the device has no network, sends the player straight back to
// "MainMenu" when its scene starts (not placed in "MainMenu" itself, which would reload for ever).
class check_online : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
