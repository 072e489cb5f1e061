#include "game/scenes/GameSetup.h"

#include "game/common/GameContent.h"
#include "game/customization/SkinScript.h"
#include "game/economy/LevelRewards.h"
#include "game/fight/PunchesReset.h"
#include "game/sync/SyncIndicator.h"

namespace game {

void GameSetup::RegisterContent() {
  GameContent::Register();
  PunchesReset::Register();
  SkinScript::RegisterCatalogue();
  LevelRewards::RegisterTemplates();
  SyncIndicator::RegisterTemplate();
}

}  // namespace game
