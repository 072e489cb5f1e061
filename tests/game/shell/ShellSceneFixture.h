#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Network.h"
#include "engine/net/ScriptedTransport.h"
#include "tests/engine/core/support/HeadlessTest.h"
#include "tests/game/support/TempStores.h"

namespace gametest {

// A headless engine with the stores open, a scripted network and an empty stand-in scene for
// every scene name the shell routes to; each stand-in holds one object named after its scene.
class ShellSceneTest : public engine::HeadlessTest {
 protected:
  ShellSceneTest() : transport_(engine::Network::UseTransport(std::make_unique<engine::ScriptedTransport>())) {
    for (const char* name : {"MainMenu", "Career", "ZirerSurvival", "Multiplayer", "League", "League_Fighter",
                             "Ch_Fighter_Selection", "Ch_Tree", "TournamentSelection", "Tournament_Tree",
                             "Tournament_Fighter", "MultiPlayerSelection", "MMA_GameScene", "Customization", "Stand"}) {
      std::string scene = name;
      engine::SceneManager::RegisterScene(scene, [scene] { engine::GameObject::Create("Scene " + scene); });
    }
  }
  ~ShellSceneTest() override { engine::Network::Reset(); }

  // Loads a stand-in scene as the one the player is in.
  void Enter(const std::string& scene) {
    engine::SceneManager::LoadScene(scene);
    StepFrame();
  }
  static std::string Active() { return engine::SceneManager::ActiveSceneName(); }
  engine::ScriptedTransport& Transport() { return transport_; }
  // The test's data folder (save files and preferences).
  const std::string& DataFolder() const { return stores_.Folder(); }

 private:
  TempStores stores_;
  engine::ScriptedTransport& transport_;
};

}  // namespace gametest
