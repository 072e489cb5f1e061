/*
 * Switches between list entries, with index 0 used for the regular mode and 1 for the brawling
 * one. Each switch goes through ShowEntry, which updates the current text and picture and writes
 * the mode file; ShowBrawlingObjects toggles the panels separately. Start picks the entry from
 * that file.
 */
#include "game/shell/ChangeGameMode.h"

#include "engine/render/Sprite.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Image.h"
#include "game/common/GameModeFile.h"
#include "game/common/Stores.h"
#include "game/shell/PanelSwitcher.h"

namespace game {

void ChangeGameMode::RegisterMethods(engine::MethodTable& table) {
  table.Add("ChangeQFMode", &ChangeGameMode::ChangeQFMode);
  table.Add("ChangeQuickFightMode", &ChangeGameMode::ChangeQuickFightMode);
  table.Add("ChangeBRAWLINGMode", &ChangeGameMode::ChangeBRAWLINGMode);
}

void ChangeGameMode::Start() {
  // Without a saved file, the text already set on the component decides the entry.
  if (Stores::Saves().Exists(GameModeFile::Address)) currentGameMode = GameModeFile::Read();
  if (currentGameMode == "QuickBrawl") {
    ShowEntry(1);
    ShowBrawlingObjects(true);
  } else {
    ShowEntry(0);
  }
}

void ChangeGameMode::ChangeQFMode() {
  ++counter;
  // With 2 modes the counter runs 1, 0, 1. An empty list gives 0, which ShowEntry ignores.
  if (counter > static_cast<std::int32_t>(gameModesString.size()) - 1) counter = 0;
  ShowEntry(static_cast<std::size_t>(counter));
}

void ChangeGameMode::ChangeQuickFightMode() {
  ShowEntry(0);
  ShowBrawlingObjects(false);
}

void ChangeGameMode::ChangeBRAWLINGMode() {
  ShowEntry(1);
  ShowBrawlingObjects(true);
}

void ChangeGameMode::ShowEntry(std::size_t index) {
  if (index >= gameModesString.size()) return;
  currentGameMode = gameModesString[index];
  // A sprite list shorter than the mode list gives no picture, but the mode is still changed and
  // stored.
  currentGameModeSprite = index < gameModesSprite.size() ? gameModesSprite[index] : nullptr;
  if (engine::Image* image = gameMode.Get()) image->SetSprite(currentGameModeSprite);
  GameModeFile::Write(currentGameMode);
}

void ChangeGameMode::ShowBrawlingObjects(bool show) {
  if (PanelSwitcher* switcher = GOS.Get()) switcher->SetPanelsActive(show);
}

}  // namespace game
