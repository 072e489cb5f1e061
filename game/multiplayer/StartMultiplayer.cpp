/*
 * Routes the start button by the stored win streak. StartFight either hands over to
 * StartBeltFight, which stores its event and leaves through the router, or shows the picker and
 * has it centre again.
 */
#include "game/multiplayer/StartMultiplayer.h"

#include "engine/stores/PreferenceStore.h"
#include "game/common/ShowObjects.h"
#include "game/common/Stores.h"
#include "game/multiplayer/ScrollScript.h"
#include "game/shell/LoadLevel.h"
#include "game/sync/MultiplayerEvents.h"

namespace game {

void StartMultiplayer::RegisterMethods(engine::MethodTable& table) {
  table.Add("StartFight", &StartMultiplayer::StartFight);
  table.Add("StartBeltFight", &StartMultiplayer::StartBeltFight);
}

void StartMultiplayer::StartFight() {
  auto& prefs = Stores::Prefs();
  // Tests for equality, not a minimum: streaks of 9 and 11 both open the picker.
  if (prefs.HasKey("MultiplayerWinStreak") && prefs.GetInt("MultiplayerWinStreak", 0) == BeltStreak) {
    StartBeltFight();
    return;
  }
  if (SGO) SGO->Show();
  if (SS) SS->ShowAgain();
}

void StartMultiplayer::StartBeltFight() {
  auto& prefs = Stores::Prefs();
  prefs.SetInt("MultiplayerEvent", MultiplayerEvents::BeltFight);
  prefs.SetInt("Send_Multiplayer", 1);
  if (auto* router = GetComponent<LoadLevel>()) router->LoadLevelFunc("EmptyScene");
}

}  // namespace game
