/*
 * Reads the preference once at start with 0 as the default, so a missing key leaves the object
 * showing.
 */
#include "game/shell/CheckIfCommercialsOff.h"

#include "engine/core/GameObject.h"
#include "engine/stores/PreferenceStore.h"
#include "game/common/Stores.h"

namespace game {

void CheckIfCommercialsOff::Start() {
  if (Stores::Prefs().GetInt("NoCommercial", 0) == 1) GetGameObject().SetActive(false);
}

}  // namespace game
