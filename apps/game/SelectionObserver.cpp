#include "apps/game/SelectionObserver.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/common/Transcript.h"
#include "game/roster/SelectionScene.h"

namespace runner {

namespace {

// A label's text; where the screen has no such label (the online versus screen shows fewer),
// what the record says.
std::string Read(const engine::Ref<engine::Text>& label, const std::string& fallback) {
  const engine::Text* text = label.Get();
  return text != nullptr ? text->GetText() : fallback;
}

// "Ricky Valdez (RickyValdez), total 2430": the labels, and the record they show.
std::string Shown(const engine::Ref<game::FighterStats>& record, const engine::Ref<engine::Text>& name,
                  const engine::Ref<engine::Text>& surname, const engine::Ref<engine::Text>& total) {
  if (!record) return "";
  const std::string first = Read(name, record->ShownName);
  const std::string last = Read(surname, record->Surname);
  std::string shown = first + (first.empty() || last.empty() ? "" : " ") + last;
  return (shown.empty() ? record->Name : shown) + " (" + record->Name + "), total " +
         Read(total, std::to_string(static_cast<long>(std::lround(record->Strength()))));
}

}  // namespace

void SelectionObserver::Frame() {
  // Looked for once after each scene load, after the scene's first frame (its start calls).
  if (search_) {
    search_ = false;
    selection_ = engine::Object::FindObjectOfType<game::SelectionScene>(true);
    shown1_.clear();
    shown2_.clear();
  }
  const game::SelectionScene* s = selection_.Get();
  if (s == nullptr) return;
  const std::string side1 = Shown(s->Script_Prefab_Player1, s->Player1Name, s->Player1SurName, s->Player1TotalStrength);
  const std::string side2 = Shown(s->Script_Prefab_Player2, s->Player2Name, s->Player2SurName, s->Player2TotalStrength);
  game::Transcript& t = game::Transcript::Current();
  if (side1 != shown1_ && !side1.empty()) t.Add("Selection: fighter " + side1);
  if (side2 != shown2_ && !side2.empty()) t.Add("Selection: opponent " + side2);
  shown1_ = side1;
  shown2_ = side2;
}

}  // namespace runner
