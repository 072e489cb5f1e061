/*
 * Resets an already saved game mode in Awake and, on request, runs a timed routine that switches
 * on the two quick-mode buttons.
 */
#include "game/shell/MainMenu.h"

#include "engine/core/Wait.h"
#include "engine/stores/SaveFileStore.h"
#include "game/common/GameModeFile.h"
#include "game/common/Stores.h"

namespace game {

void MainMenu::RegisterMethods(engine::MethodTable& table) {
  table.Add("SelectQFGameMode", &MainMenu::SelectQFGameMode);
  table.Add("SelectGameModeQF", &MainMenu::SelectGameModeQF);
}

void MainMenu::Awake() {
  // A first start has no mode yet and keeps it that way.
  if (Stores::Saves().Exists(GameModeFile::Address)) GameModeFile::Write("QuickFight");
}

void MainMenu::SelectQFGameMode() {
  // The 1.0f becomes waitTime, so the buttons appear one second later. The name must match the
  // entry in RegisterMethods.
  StartRoutine("SelectGameModeQF", 1.0f);
}

engine::Routine MainMenu::SelectGameModeQF(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  if (engine::GameObject* button = quickFightBtn.Get()) button->SetActive(true);
  if (engine::GameObject* button = quickBrawlBtn.Get()) button->SetActive(true);
}

}  // namespace game
