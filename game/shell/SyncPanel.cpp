/*
 * Shows a panel once and remembers that in a preference. While FirstFightMenu holds pop-ups back,
 * Start leaves it to a later ShowOnce, which is registered by name.
 */
#include "game/shell/SyncPanel.h"

#include "engine/stores/PreferenceStore.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/shell/FirstFightMenu.h"

namespace game {

void SyncPanel::RegisterMethods(engine::MethodTable& table) {
  table.Add("ShowOnce", &SyncPanel::ShowOnce);
}

void SyncPanel::Start() {
  if (!FirstFightMenu::HoldPopups()) ShowOnce();
}

void SyncPanel::ShowOnce() {
  auto& prefs = Stores::Prefs();
  if (prefs.GetInt("!SyncPanel") != 0) return;
  if (engine::GameObject* panel = syncPanel.Get()) {
    panel->SetActive(true);
    Transcript::Current().Add("Pop-up: " + panel->Name());
  }
  // Written even when no panel is set.
  prefs.SetInt("!SyncPanel", 1);
}

}  // namespace game
