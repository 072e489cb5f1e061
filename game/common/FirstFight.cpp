/*
 * Moves the first-launch fight through its stored states: 0 before it, 1 from Begin, 2 from
 * Finish.
 */
#include "game/common/FirstFight.h"

#include "engine/stores/PreferenceStore.h"
#include "game/common/GameModeFile.h"
#include "game/common/Stores.h"

namespace game {

bool FirstFight::ShouldStart() {
  auto& prefs = Stores::Prefs();
  // State 1 passes too, so a fight left before Finish can start again.
  return prefs.GetInt("TutorialVisited", 0) == 0 && prefs.GetInt(StateKey, 0) != 2;
}

void FirstFight::Begin() {
  GameModeFile::Write("QuickFight");
  auto& prefs = Stores::Prefs();
  prefs.SetString("Map", Map);
  prefs.SetString("Player1", PlayerFighter);
  prefs.SetString("Player2", OpponentFighter);
  prefs.SetInt(StateKey, 1);
  prefs.Save();
}

bool FirstFight::IsRunning() {
  // Asking Ready first lets this be called before the stores are open.
  return Stores::Ready() && Stores::Prefs().GetInt(StateKey, 0) == 1;
}

void FirstFight::Finish() {
  auto& prefs = Stores::Prefs();
  prefs.SetInt(StateKey, 2);
  prefs.SetInt(TutorialPanelKey, 1);
  prefs.Save();
}

}  // namespace game
