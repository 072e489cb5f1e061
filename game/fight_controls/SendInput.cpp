/*
 * Forwards this button's direction to the linked controls, through one entry point per method.
 */
#include "game/fight_controls/SendInput.h"

#include "game/fight_controls/Controller.h"

namespace game {

void SendInput::ZControllerP2() {
  if (Controller) Controller->SendInput2(SendEndInt);
}

void SendInput::ZControllerP() {
  if (Controller) Controller->SendInput(SendEndInt);
}

}  // namespace game
