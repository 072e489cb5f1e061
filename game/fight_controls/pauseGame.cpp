/*
 * Stops the game by setting the engine's global time scale to 0 and resumes it with 1; without a
 * SpawnScript the fight counts as single player and stops.
 */
#include "game/fight_controls/pauseGame.h"

#include "engine/core/Time.h"
#include "game/fight/SpawnScript.h"

namespace game {

void pauseGame::RegisterMethods(engine::MethodTable& table) {
  table.Add("PauseGame", &pauseGame::PauseGame);
  table.Add("ReturnGame", &pauseGame::ReturnGame);
}

void pauseGame::PauseGame() {
  const SpawnScript* setUp = SS.Get();
  engine::Time::SetTimeScale(setUp != nullptr && setUp->MultiplayerBool ? 1.0f : 0.0f);
}

void pauseGame::ReturnGame() {
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace game
