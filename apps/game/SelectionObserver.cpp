#include "apps/game/SelectionObserver.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/presentation/Transcript.h"
#include "game/roster/SelectionScene.h"

namespace runner {

namespace {

std::string Read(const engine::Ref<engine::Text>& label) {
  const engine::Text* text = label.Get();
  return text != nullptr ? text->GetText() : "";
}

// "Ricky Valdez (RickyValdez), total 2430": the labels, and the record they show.
std::string Shown(const engine::Ref<game::FighterStats>& record, const engine::Ref<engine::Text>& name,
                  const engine::Ref<engine::Text>& surname, const engine::Ref<engine::Text>& total) {
  if (!record) return "";
  return Read(name) + " " + Read(surname) + " (" + record->Name + "), total " + Read(total);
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
