#pragma once

#include "engine/core/Component.h"

namespace game {

// Presses the button on its own object once when the lobby comes up (opening the tab it
// leads to), then hides its object.
class MultiplayerMoves : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace game
