#include "game/scenes/ShellScenes.h"

#include "engine/core/SceneManager.h"
#include "game/scenes/EmptyScene.h"
#include "game/scenes/IntroScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/shell/AI_Options.h"
#include "game/shell/BuildLogSettings.h"

namespace game {

void ShellScenes::Register() {
  IntroScene::Register();
  MainMenuScene::Register();
  EmptyScene::Register();
  // The hooks are kept for the whole process; they run once per engine.
  static const bool hooked = [] {
    engine::SceneManager::AddBeforeFirstSceneHook(BuildLogSettings::DisableLogStackTraces);
    engine::SceneManager::AddBeforeFirstSceneHook(AI_Options::ApplyRenderScaleOnSceneLoad);
    return true;
  }();
  (void)hooked;
}

}  // namespace game
