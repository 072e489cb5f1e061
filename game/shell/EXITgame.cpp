/*
 * Offers two button actions through the method table, under the names they are called by. Quitting
 * goes through the running engine, and restarting loads the fight scene by name.
 */
#include "game/shell/EXITgame.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace game {

void EXITgame::RegisterMethods(engine::MethodTable& table) {
  table.Add("ExitGame", &EXITgame::ExitGame);
  table.Add("RestartLevel", &EXITgame::RestartLevel);
}

void EXITgame::ExitGame() {
  engine::Engine::Current().Quit();
}

void EXITgame::RestartLevel() {
  engine::SceneManager::LoadScene("MMA_GameScene");
}

}  // namespace game
