/*
 * Gives the league tests a real league scene to run in, with temporary stores and a clock they
 * step by hand. The constructor registers content and scenes and saves a fighter before any scene
 * is loaded; Open then loads the league screen and lets it settle. Tests that need other saved
 * values write them before calling Open.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "game/league/League.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/LeagueScene.h"
#include "tests/game/support/TempStores.h"

namespace gametest {

// The shipped "League" scene on fresh stores, the league fighter "My_LW_Fighter" at 100 a stat.
class LeagueSceneFixture : public ::testing::Test {
 protected:
  LeagueSceneFixture() : driver(engine, 0.02f) {
    // Falls back to the working directory, so a run from the project root needs no variable.
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    engine::Resources::SetContentRoot(std::string(root != nullptr ? root : ".") + "/content");
    game::GameSetup::RegisterContent();
    game::LeagueScene::Register();
    for (const char* scene : {"MainMenu", "MMA_GameScene", "Tournament_Tree", "Tournament_Fighter"}) {
      engine::SceneManager::RegisterScene(scene, [] {});
    }
    Saves().Save("MY_Cyber_League.txt?tag=Name", std::string("My_LW_Fighter"));
    // Five stats at 100 give the total of 500 that the screen tests expect.
    for (const char* stat : {"Health", "Power", "Speed", "Stamina", "Defense"}) {
      Saves().Save(std::string("My_LW_Fighter.txt?tag=") + stat, 100.0f);
    }
  }

  // The seed is set before loading so that random choices made while the scene opens repeat from
  // run to run. Returns null when the league object or its component is not found, so callers
  // assert first.
  game::League* Open(std::uint32_t seed = 7) {
    engine::Random::InitState(seed);
    engine::SceneManager::LoadScene(game::LeagueScene::Name);
    // About 25 frames of 0.02 s, well past the two frames of the icon bake.
    driver.StepSeconds(0.5f);
    engine::GameObject* object = engine::GameObject::Find(game::LeagueScene::LeagueObject);
    return object != nullptr ? object->GetComponent<game::League>() : nullptr;
  }
  static engine::SaveFileStore& Saves() { return engine::Stores::SaveFiles(); }
  static engine::PreferenceStore& Prefs() { return engine::Stores::Prefs(); }

  // The driver takes the engine in its constructor, so the engine has to be declared before it.
  engine::Engine engine;
  TempStores stores;
  engine::HeadlessDriver driver;
};

}  // namespace gametest
