// Buys the store scene's coaches and fighters one after the other until killed or everything
// is owned; the purchase durability test kills it at random moments. Reports "ready" once the
// scene is up and the item's name after each purchase returned.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "game/common/FighterStats.h"
#include "game/economy/BuyCoach.h"
#include "game/economy/Store_Fighter.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/StoreScene.h"

namespace {

void Report(const std::string& text) {
  const std::string line = text + "\n";
  if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data folder> <content folder>\n", argv[0]);
    return 2;
  }
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::Engine engine;
  engine::HeadlessDriver driver(engine);
  engine::Resources::SetContentRoot(argv[2]);
  engine::Stores::Open(argv[1]);
  game::GameSetup::RegisterContent();
  game::StoreScene::Register();
  engine::SceneManager::LoadScene(game::StoreScene::Name);
  driver.StepFrames(2);
  auto* coaches = engine::Object::FindObjectOfType<game::BuyCoach>();
  auto* fighters = engine::Object::FindObjectOfType<game::Store_Fighter>();
  if (coaches == nullptr || fighters == nullptr) return 1;
  Report("ready");
  for (std::size_t i = 0; i < coaches->AllSyles.size(); ++i) {
    if (coaches->Owned_Coach[i]) continue;
    coaches->Buy_Coach_Store(static_cast<std::int32_t>(i));
    Report(coaches->AllSyles[i]->Name());
  }
  while (!fighters->AllAvaibleFighters.empty()) {
    const std::string name = fighters->Script_Prefab_Player1->Name;
    fighters->BuyFighter();
    Report(name);
  }
  Report("all owned");
  // Everything owned: wait to be killed.
  while (true) ::pause();
}
