#pragma once

#include "engine/core/Component.h"

namespace game {

// Writes the default save files of the player's fighters. Declared here for the cloud save,
// which restores onto the files it makes; the roster builds it.
class CreateNewPlayer : public engine::Component {
 public:
  // Writes "My_Multiplayer_Fighter.txt" from the multiplayer template when it is missing, lists
  // it in "ALL_MY_FIGHTERS.txt", and adds "Tattoo_Name", "Afro" and "Chinese" where missing.
  void CreateMultiplayerFighter();
};

}  // namespace game
