/*
 * Copies the stored number into the object's text once at start, so later changes do not show.
 * Without a text component nothing is read.
 */
#include "game/shell/Experience.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/common/Stores.h"

namespace game {

void Experience::Start() {
  if (auto* text = GetGameObject().GetComponent<engine::Text>()) {
    text->SetText(std::to_string(Stores::Prefs().GetInt("Experience")));
  }
}

}  // namespace game
