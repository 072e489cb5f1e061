#pragma once

#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/stores/PreferenceStore.h"
#include "game/common/GameModeFile.h"
#include "game/common/Stores.h"
#include "game/scenes/MMA_GameScene.h"
#include "tests/game/support/TempStores.h"

namespace gametest {

// The fight scene "MMA_GameScene" on a fresh engine with fresh stores: `Load` writes the mode
// file and the two fighters' preferences the way the selection screens do, then loads the
// scene (in the mega arena unless "Map" is set). The first-time options panel is marked as seen unless a test asks for
// it.
class FightSceneFixture {
 public:
  FightSceneFixture() {
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    engine::Resources::SetContentRoot(std::string(root != nullptr ? root : ".") + "/content");
    engine::Random::InitState(20261227);
    engine::Time::SetTimeScale(1.0f);
    game::MMA_GameScene::Register();
  }

  void Load(const std::string& mode, const std::string& player1, const std::string& player2, bool optionsSeen = true) {
    if (!mode.empty()) {
      game::GameModeFile::Write(mode);
    }
    auto& prefs = game::Stores::Prefs();
    prefs.SetString("Player1", player1);
    prefs.SetString("Player2", player2);
    if (optionsSeen) {
      prefs.SetInt("OptionsFirstTime", 1);
    }
    // The place the first-launch fight leaves, unless the test chose one.
    if (!prefs.HasKey("Map")) {
      prefs.SetString("Map", "MegaArena");
    }
    engine::SceneManager::LoadScene(game::MMA_GameScene::Name);
  }

  template <class T>
  T* OnController() const {
    engine::GameObject* controller = engine::GameObject::Find(game::MMA_GameScene::ControllerName);
    return controller != nullptr ? controller->GetComponent<T>() : nullptr;
  }
  static engine::GameObject* Object(const char* name) { return engine::GameObject::Find(name); }

  engine::Engine engine;
  TempStores stores;
  engine::HeadlessDriver driver{engine};
};

}  // namespace gametest
