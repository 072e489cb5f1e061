#include "game/scenes/GameSetup.h"

#include "game/common/GameContent.h"
#include "game/fight/PunchesReset.h"

namespace game {

void GameSetup::RegisterContent() {
  GameContent::Register();
  PunchesReset::Register();
}

}  // namespace game
