#pragma once

#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/common/GameContent.h"
#include "game/scenes/GameSetup.h"
#include "tests/game/support/TempStores.h"

namespace gametest {

// An engine with the game's content registered from the repository's content folder, fresh
// stores, and an empty active scene of the given name.
class GameContentFixture {
 public:
  explicit GameContentFixture(const std::string& scene = "MMA_GameScene") {
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    engine::Resources::SetContentRoot(std::string(root != nullptr ? root : ".") + "/content");
    game::GameSetup::RegisterContent();
    engine::SceneManager::RegisterScene(scene, [] {});
    engine::SceneManager::LoadScene(scene);
  }

  engine::Engine engine;
  TempStores stores;
};

}  // namespace gametest
