/*
 * At start, compares the stored mode text exactly; a mismatch leaves the button's active state
 * untouched.
 */
#include "game/shell/ActivateMultiplayer.h"

#include "game/common/GameModeFile.h"

namespace game {

void ActivateMultiplayer::Start() {
  if (GameModeFile::Read() != "Multiplayer") return;
  if (engine::GameObject* back = ActiavteMultiplayerBtn_BackGO.Get()) back->SetActive(true);
}

}  // namespace game
