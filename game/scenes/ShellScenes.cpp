#include "game/scenes/ShellScenes.h"

#include "engine/core/SceneManager.h"
#include "game/shell/AI_Options.h"
#include "game/shell/BuildLogSettings.h"

namespace game::scenes {

void RegisterShellScenes() {
  engine::SceneManager::RegisterScene(IntroSceneName, BuildIntroScene);
  engine::SceneManager::RegisterScene(MainMenuSceneName, BuildMainMenu);
  engine::SceneManager::RegisterScene(EmptySceneName, BuildEmptyScene);
  // The start-up hooks are kept for the whole process; they run once per engine.
  static const bool hooked = [] {
    engine::SceneManager::AddBeforeFirstSceneHook(BuildLogSettings::DisableLogStackTraces);
    engine::SceneManager::AddBeforeFirstSceneHook(AI_Options::ApplyRenderScaleOnSceneLoad);
    return true;
  }();
  (void)hooked;
}

}  // namespace game::scenes
