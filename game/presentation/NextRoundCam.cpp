/*
 * Switches the results board on through a method bound by name, doing nothing when the board
 * reference is empty.
 */
#include "game/presentation/NextRoundCam.h"

namespace game {

void NextRoundCam::RegisterMethods(engine::MethodTable& table) {
  table.Add("WinBoardShow", &NextRoundCam::WinBoardShow);
}

void NextRoundCam::WinBoardShow() {
  if (engine::GameObject* board = WinBoardGO.Get()) board->SetActive(true);
}

}  // namespace game
