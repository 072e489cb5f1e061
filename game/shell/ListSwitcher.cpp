/*
 * Filters the full page list down to the pages still on offer, then shows one of them at a time.
 * The counter is an index into the filtered list, not the complete one, and both arrows wrap
 * around its ends.
 */
#include "game/shell/ListSwitcher.h"

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Wait.h"
#include "engine/stores/PreferenceStore.h"
#include "game/common/Stores.h"

namespace game {

void ListSwitcher::RegisterMethods(engine::MethodTable& table) {
  table.Add("GoLeft", &ListSwitcher::GoLeft);
  table.Add("GoRight", &ListSwitcher::GoRight);
  table.Add("CheckAndShow", &ListSwitcher::CheckAndShow);
}

void ListSwitcher::Start() {
  auto& prefs = Stores::Prefs();
  // Keys and pages pair up by position, and the shorter list sets the limit: with two keys and
  // three pages, the third page is not offered.
  for (std::size_t i = 0; i < flagKeyList.size() && i < completeList.size(); ++i) {
    if (prefs.GetInt(flagKeyList[i]) == 0) listGOs.push_back(completeList[i]);
  }
  StartRoutine("CheckAndShow", 0.5f);
}

engine::Routine ListSwitcher::CheckAndShow(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  if (!listGOs.empty()) {
    counter = engine::Random::Range(0, static_cast<int>(listGOs.size()));
    if (engine::GameObject* go = panel.Get()) go->SetActive(true);
    if (engine::GameObject* page = listGOs[static_cast<std::size_t>(counter)].Get()) page->SetActive(true);
    co_return;
  }
  if (engine::GameObject* go = panel.Get()) go->SetActive(false);
  if (engine::SceneManager::ActiveSceneName() == "Multiplayer") GetGameObject().SetActive(false);
}

// The index must be valid for a non-empty list; both arrow handlers ensure this before calling.
void ListSwitcher::ShowOnly(std::int32_t index) {
  for (const auto& page : listGOs) {
    if (engine::GameObject* go = page.Get()) go->SetActive(false);
  }
  counter = index;
  if (engine::GameObject* go = listGOs[static_cast<std::size_t>(counter)].Get()) go->SetActive(true);
}

void ListSwitcher::GoLeft() {
  if (listGOs.empty()) return;
  const auto last = static_cast<std::int32_t>(listGOs.size()) - 1;
  // With three pages, left from 0 goes to 2 and left from 2 goes to 1.
  ShowOnly(counter - 1 < 0 ? last : std::min(counter - 1, last));
}

void ListSwitcher::GoRight() {
  if (listGOs.empty()) return;
  const auto last = static_cast<std::int32_t>(listGOs.size()) - 1;
  ShowOnly(counter + 1 > last ? 0 : counter + 1);
}

}  // namespace game
