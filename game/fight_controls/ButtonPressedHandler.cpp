/*
 * Turns a pointer-down into one call on the Controller or the InputScript, picked by SwitchInt.
 * OnPointerDown tests the Button's state and Press does not, so a direct call of Press runs the
 * action even on a disabled button. If the target is unset, nothing happens.
 */
#include "game/fight_controls/ButtonPressedHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/fight/InputScript.h"
#include "game/fight_controls/Controller.h"

namespace game {

void ButtonPressedHandler::OnPointerDown(engine::PointerEventData& /*data*/) {
  const engine::Button* button = GetGameObject().GetComponent<engine::Button>();
  // An object without a Button component isn't held back: its press goes through.
  if (button != nullptr && (!button->Enabled() || !button->IsInteractable())) return;
  Press();
}

void ButtonPressedHandler::Press() {
  Controller* c = controllerScript.Get();
  switch (SwitchInt) {
    case 1:
      if (c) c->TapJabHead();
      break;
    case 2:
      if (c) c->SwipeR();
      break;
    case 3:
      if (c) c->SwipeUP();
      break;
    case 4:
      if (c) c->TapJabBody();
      break;
    case 5:
      if (c) c->SwipeRLow();
      break;
    case 6:
      if (c) c->SwipeDown();
      break;
    case 7:
      if (InputS) InputS->SuperBtn1();
      break;
    case 8:
      if (InputS) InputS->SuperBtn2();
      break;
    case 9:
      if (c) c->DodgeUP();
      break;
    case 10:
      if (c) c->BlockUP();
      break;
    default:
      engine::Log::Info("Incorrect intelligence level.");
      break;
  }
}

}  // namespace game
