/*
 * Steps an index kept in preferences through the hint list and shows the hint it lands on.
 */
#include "game/common/HintsScript.h"

#include "engine/core/Log.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/common/Stores.h"

namespace game {

void HintsScript::ShowNewHints() {
  engine::Log::Info("YEH HINTS");
  if (HintsList.empty()) {
    return;  // nothing to show; the stored index stays
  }
  auto& prefs = Stores::Prefs();
  std::int32_t next = prefs.GetInt("HintsText", 0) + 1;
  // With 3 hints a stored 2 becomes 3 and wraps to 0. An index left from a longer list is caught
  // too.
  if (next < 0 || next > static_cast<std::int32_t>(HintsList.size()) - 1) {
    next = 0;
  }
  if (engine::Text* text = Hints_Text.Get()) {
    text->SetText(HintsList[static_cast<std::size_t>(next)]);
  }
  prefs.SetInt("HintsText", next);
}

}  // namespace game
