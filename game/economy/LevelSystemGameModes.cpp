/*
 * Reads the stored level once and hides the lock of each entry it reaches; a level equal to the
 * requirement is enough.
 */
#include "game/economy/LevelSystemGameModes.h"

#include <string>

#include "engine/stores/PreferenceStore.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"

namespace game {

void LevelSystemGameModes::Start() {
  // A missing level reads as the first.
  const std::int32_t level = Stores::Prefs().GetInt("Experience_Level", 1);
  for (const UnlockableStage& stage : stages) {
    engine::GameObject* lock = stage.UIGO.Get();
    if (lock == nullptr) continue;
    if (level >= stage.levelRequired) {
      lock->SetActive(false);
      continue;
    }
    // Locks are never switched on here, so only those the scene already shows are reported as
    // locked.
    if (lock->ActiveSelf()) {
      Transcript::Current().Add("Locked: " + lock->Name() + " until level " + std::to_string(stage.levelRequired));
    }
  }
}

}  // namespace game
