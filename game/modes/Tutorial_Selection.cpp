/*
 * Stores the number passed by a selection button as a preference; when the stores are not ready,
 * the choice is dropped without any error.
 */
#include "game/modes/Tutorial_Selection.h"

#include "engine/core/MethodTable.h"
#include "engine/stores/PreferenceStore.h"
#include "game/common/Stores.h"

namespace game {

void Tutorial_Selection::RegisterMethods(engine::MethodTable& table) {
  table.Add("TutorialSelection", &Tutorial_Selection::TutorialSelection);
}

void Tutorial_Selection::TutorialSelection(std::int32_t TutorialInt) {
  if (Stores::Ready()) Stores::Prefs().SetInt("TutorialChoosen", TutorialInt);
}

}  // namespace game
