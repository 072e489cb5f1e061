/*
 * Pages through map objects by switching all of them off and then one on. Both arrows go through
 * HideAllAndPickPages, which rereads the saved mode, so a mode changed since Start takes effect on
 * the next press. mapCounter carries over such a change and is checked against the list now in
 * use.
 */
#include "game/shell/MapGameModes.h"

#include <algorithm>

#include "engine/stores/SaveFileStore.h"
#include "game/common/GameModeFile.h"
#include "game/common/Stores.h"

namespace game {

namespace {

void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, std::size_t index, bool active) {
  // Short lists are tolerated, so ShowModePanel can address entries 0 and 1 without checking the
  // size.
  if (index >= objects.size()) return;
  if (engine::GameObject* go = objects[index].Get()) go->SetActive(active);
}

}  // namespace

void MapGameModes::RegisterMethods(engine::MethodTable& table) {
  table.Add("SwitchLeft", &MapGameModes::SwitchLeft);
  table.Add("SwitchRight", &MapGameModes::SwitchRight);
}

void MapGameModes::Start() {
  ShowModePanel();
}

void MapGameModes::ShowModePanel() {
  if (Stores::Saves().Exists(GameModeFile::Address)) currentGameMode = GameModeFile::Read();
  if (currentGameMode == "QuickFight") {
    SetActive(mapList, 0, true);
    SetActive(mapList, 1, false);
  } else if (currentGameMode == "QuickBrawl") {
    SetActive(mapList, 0, false);
    SetActive(mapList, 1, true);
  }
}

const std::vector<engine::Ref<engine::GameObject>>* MapGameModes::HideAllAndPickPages() {
  for (const auto* pages : {&regularMapPages, &brawlingMapPages}) {
    for (std::size_t i = 0; i < pages->size(); ++i) SetActive(*pages, i, false);
  }
  // Without a saved mode, the last value of currentGameMode stays in force.
  if (Stores::Saves().Exists(GameModeFile::Address)) currentGameMode = GameModeFile::Read();
  if (currentGameMode == "QuickFight") return &regularMapPages;
  if (currentGameMode == "QuickBrawl") return &brawlingMapPages;
  return nullptr;
}

void MapGameModes::SwitchRight() {
  const auto* pages = HideAllAndPickPages();
  ++mapCounter;
  if (!pages || pages->empty()) return;
  // With four pages, 3 steps to 4 and wraps to 0; a larger count left from a longer list also
  // restarts at 0.
  if (mapCounter > static_cast<std::int32_t>(pages->size()) - 1) mapCounter = 0;
  SetActive(*pages, static_cast<std::size_t>(mapCounter), true);
}

void MapGameModes::SwitchLeft() {
  const auto* pages = HideAllAndPickPages();
  --mapCounter;
  if (!pages || pages->empty()) return;
  const auto last = static_cast<std::int32_t>(pages->size()) - 1;
  // A counter left beyond the end of the shorter list steps onto its last page.
  if (mapCounter < 0 || mapCounter > last) mapCounter = last;
  SetActive(*pages, static_cast<std::size_t>(mapCounter), true);
}

}  // namespace game
