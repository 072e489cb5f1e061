/*
 * Presses the button on its own object once on waking, then deactivates that object.
 */
#include "game/multiplayer/MultiplayerMoves.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void MultiplayerMoves::Awake() {
  if (auto* button = GetGameObject().GetComponent<engine::Button>()) button->Press();
  GetGameObject().SetActive(false);
}

}  // namespace game
