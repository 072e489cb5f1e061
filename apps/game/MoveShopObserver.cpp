/*
 * Once per frame, reads the shop's live labels into two lines, one for the fighter shown and one
 * for the selected move, and adds a line to the transcript when it differs from the frame before.
 * The shop is looked up only on the first frame after a scene load. That search also clears both
 * remembered lines, so the same text is written again in a new scene.
 */
#include "apps/game/MoveShopObserver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/common/Transcript.h"

namespace runner {

namespace {

// A text as shown: the combo mark's rich text read as " x3".
std::string TextOf(const engine::Ref<engine::Text>& text) {
  const engine::Text* t = text.Get();
  std::string shown = t != nullptr ? t->GetText() : std::string();
  const std::string combo = game::Moves_Custom::ComboSuffix;
  // Only the first combo mark is replaced; a text without one stays as it is.
  if (const auto at = shown.find(combo); at != std::string::npos) shown.replace(at, combo.size(), " x3");
  return shown;
}

bool Shown(const engine::Ref<engine::GameObject>& object) {
  const engine::GameObject* o = object.Get();
  return o != nullptr && o->ActiveInHierarchy();
}

}  // namespace

void MoveShopObserver::Frame() {
  if (search_) {
    search_ = false;
    shop_ = engine::Object::FindObjectOfType<game::Moves_Custom>(true);
    shown_.clear();
    panel_.clear();
  }
  const game::Moves_Custom* shop = shop_.Get();
  if (shop == nullptr) return;
  const game::FighterStats* fighter = shop->Script_Prefab_Player1.Get();
  if (fighter == nullptr) return;
  const engine::Image* frame = shop->ShowUnlockBorderGO.Get();
  // Locked needs both the border and the hire button visible; either one alone reads as owned.
  const bool locked = frame != nullptr && frame->GetGameObject().ActiveInHierarchy() && Shown(shop->HiredBtnGO);
  const std::string shown = fighter->Name + " with " + TextOf(shop->Player1Style) +
                            (locked ? ", locked at " + TextOf(shop->GoldPriceText) + " Silver" : ", owned");
  if (shown != shown_) game::Transcript::Current().Add("Moves shows " + shown);
  shown_ = shown;

  // A negative selection would wrap to a huge index, so the one comparison below turns away both
  // ends.
  const std::size_t n = static_cast<std::size_t>(shop->Selected_StandupBtn);
  const std::string level = n < shop->All_Moves_LevelText.size() ? TextOf(shop->All_Moves_LevelText[n]) : "";
  // The first visible object wins, so "max" hides the other two.
  const std::string state = Shown(shop->Max_Upgrade_GO)  ? "max"
                            : Shown(shop->Clinch_Btn_GO) ? "clinch"
                            : Shown(shop->UpgradeBtnGO)  ? "upgrade"
                                                         : "-";
  const std::string panel = TextOf(shop->Move_Name_Text) + ", level " + level + ", price " +
                            TextOf(shop->GoldPrice_Move) + ", damage " + TextOf(shop->Base_Damage_Text) + ", " + state;
  if (panel != panel_ && !TextOf(shop->Move_Name_Text).empty() && Shown(shop->StandupMovesGO)) {
    game::Transcript::Current().Add("Moves panel: " + panel);
  }
  panel_ = panel;
}

}  // namespace runner
