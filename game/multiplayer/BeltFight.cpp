/*
 * Stores StartMultiplayer::BeltStreak as the win streak and then loads the multiplayer scene, in
 * that order, so that the streak is already set when the scene starts.
 */
#include "game/multiplayer/BeltFight.h"

#include "engine/core/MethodTable.h"
#include "engine/core/SceneManager.h"
#include "engine/stores/PreferenceStore.h"
#include "game/common/Stores.h"
#include "game/multiplayer/StartMultiplayer.h"

namespace game {

void BeltFight::RegisterMethods(engine::MethodTable& table) {
  table.Add("SimulateBeltFight", &BeltFight::SimulateBeltFight);
}

void BeltFight::SimulateBeltFight() {
  Stores::Prefs().SetInt("MultiplayerWinStreak", StartMultiplayer::BeltStreak);
  engine::SceneManager::LoadScene("Multiplayer");
}

}  // namespace game
