/*
 * Runs every global registration step the scenes depend on, in one fixed sequence; the call takes
 * nothing and returns nothing, so a step that registers nothing is not noticed here. The content
 * records go in first, and the reference declarations come just before the logging that follows
 * each load.
 */
#include "game/scenes/GameSetup.h"

#include "engine/core/RequiredReferences.h"
#include "game/scenes/ArenaTemplates.h"
#include "game/scenes/SceneReferences.h"

#include "game/common/GameContent.h"
#include "game/customization/SkinScript.h"
#include "game/economy/LevelRewards.h"
#include "game/fight/PunchesReset.h"
#include "game/league/LeagueIconBake.h"
#include "game/sync/SyncIndicator.h"

namespace game {

void GameSetup::RegisterContent() {
  GameContent::Register();
  ArenaTemplates::Register();
  PunchesReset::Register();
  SkinScript::RegisterCatalogue();
  LevelRewards::RegisterTemplates();
  SyncIndicator::RegisterTemplate();
  LeagueIconBake::RegisterStudio();
  SceneReferences::Declare();
  engine::RequiredReferences::LogAfterEachLoad();
}

}  // namespace game
