#include "game/scenes/ShellScenes.h"

#include "engine/core/SceneManager.h"

namespace game::scenes {

void RegisterShellScenes() {
  engine::SceneManager::RegisterScene(EmptySceneName, BuildEmptyScene);
}

}  // namespace game::scenes
