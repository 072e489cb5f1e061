#pragma once

#include "engine/core/Component.h"

namespace game {

// The gold store puts the game mode back to "QuickFight" whenever its scene starts.
class reset_GoldStore : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
