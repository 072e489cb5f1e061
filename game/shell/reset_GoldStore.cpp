/*
 * Writes the mode at every Start, without looking at the stored one.
 */
#include "game/shell/reset_GoldStore.h"

#include "game/common/GameModeFile.h"

namespace game {

void reset_GoldStore::Start() {
  GameModeFile::Write("QuickFight");
}

}  // namespace game
