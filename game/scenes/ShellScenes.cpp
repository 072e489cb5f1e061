/*
 * Gathers the registration of the game's scenes in one call and adds the start-up hooks beside it.
 * The scene classes register a name with a build function, as `StoreScene` does, so this call
 * builds no scene of those; building waits until the scene manager runs the function. The hooks
 * are added behind a static guard, while the scene registrations run on every call.
 */
#include "game/scenes/ShellScenes.h"
#include "game/scenes/CinematicScenes.h"

#include "engine/core/SceneManager.h"
#include "game/presentation/AI_Options.h"
#include "game/scenes/CareerScene.h"
#include "game/scenes/CareerSelectionScene.h"
#include "game/scenes/CareerShowScene.h"
#include "game/scenes/CelebrationScene.h"
#include "game/scenes/ChallengeScenes.h"
#include "game/scenes/CharacterScene.h"
#include "game/scenes/ClubScene.h"
#include "game/scenes/CustomizationScene.h"
#include "game/scenes/EmptyScene.h"
#include "game/scenes/GoldShopScene.h"
#include "game/scenes/IconCaptureScene.h"
#include "game/scenes/IntroScene.h"
#include "game/scenes/JourneyScene.h"
#include "game/scenes/LeagueScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/MissionsScene.h"
#include "game/scenes/MoveShopScene.h"
#include "game/scenes/MultiplayerLadderScene.h"
#include "game/scenes/MultiplayerScene.h"
#include "game/scenes/ResetSaveFilesScene.h"
#include "game/scenes/StoreScene.h"
#include "game/scenes/SurvivalScene.h"
#include "game/scenes/TrainingScene.h"
#include "game/scenes/TutorialScene.h"
#include "game/shell/BuildLogSettings.h"
#include "game/sync/ServerCall.h"
#include "game/sync/SyncIndicator.h"
#include "game/sync/SyncLog.h"

namespace game {

void ShellScenes::Register() {
  // A new scene class needs its own line in this list to be registered from here. Some calls do
  // more than that: `SurvivalScene` and `TrainingScene` register the game content first, whereas
  // `StoreScene` leaves this to its `Build`.
  IntroScene::Register();
  MainMenuScene::Register();
  EmptyScene::Register();
  MultiplayerScene::Register();
  MultiPlayerSelectionScene::Register();
  CharacterScene::Register();
  ChallengeScenes::Register();
  SurvivalScene::Register();
  CareerSelectionScene::Register();
  MissionsScene::Register();
  GoldShopScene::Register();
  StoreScene::Register();
  TrainingScene::Register();
  ClubScene::Register();
  CareerScene::Register();
  CareerShowScene::Register();
  CelebrationScene::Register();
  LeagueScene::Register();
  CustomizationScene::Register();
  CinematicScenes::Register();
  MoveShopScene::Register();
  JourneyScene::Register();
  TutorialScene::Register();
  ResetSaveFilesScene::Register();
  IconCaptureScene::Register();
  // The hooks are kept for the whole process; they run once per engine.
  static const bool hooked = [] {
    // The lambda initialises a function-local static, so a second call to `Register` skips it and
    // adds no hook twice.
    engine::SceneManager::AddBeforeFirstSceneHook(BuildLogSettings::DisableLogStackTraces);
    engine::SceneManager::AddBeforeFirstSceneHook(AI_Options::ApplyRenderScaleOnSceneLoad);
    // The sync layer's log listening from the first line on (its other state is per engine).
    engine::SceneManager::AddBeforeFirstSceneHook(SyncLog::Init);
    // The value is a mere placeholder that gives the static something to be initialised with.
    return true;
  }();
  (void)hooked;
}

}  // namespace game
