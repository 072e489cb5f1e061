#include "game/shell/reset_GoldStore.h"

#include "game/shell/GameModeFile.h"

namespace game {

void reset_GoldStore::Start() {
  GameModeFile::Write("QuickFight");
}

}  // namespace game
