/*
 * Supplies the shorts-specific parts of the shared cosmetic store: its rules, its page, its model
 * preview and its multiplayer opening. Swiping and buying come from CosmeticStore and are
 * registered here under shorts-specific names.
 */
#include "game/customization/Shorts_Store.h"

#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "game/common/ShowObjects.h"
#include "game/customization/StorePreview.h"

namespace game {

void Shorts_Store::RegisterMethods(engine::MethodTable& table) {
  table.Add("SwipeLeftShorts", &Shorts_Store::SwipeLeft);
  table.Add("SwipeRightShorts", &Shorts_Store::SwipeRight);
  table.Add("BuyThisShort", &Shorts_Store::Buy);
  table.Add("Hide_Show_GOS", &Shorts_Store::Hide_Show_GOS);
  table.Add("Activate_Visual_Store", &Shorts_Store::Activate_Visual_Store);
}

// The rules are built on the first call and shared afterwards, so the returned reference stays
// valid.
const CosmeticStore::Rules& Shorts_Store::KindRules() {
  static const Rules rules{CosmeticCatalogue::Kind::Shorts, true, true, false, 1, Opening::ShowPageThenStep, false};
  return rules;
}

// Outside multiplayer the store is left as built. In multiplayer the back buttons are swapped
// before the store opens, and the visual button's ShowObjects runs last, if it has one.
void Shorts_Store::AfterBuild(bool multiplayer) {
  if (!multiplayer) return;
  if (NormalBacktnGO) NormalBacktnGO->SetActive(false);
  if (BackBtn_Multiplayer_GO) BackBtn_Multiplayer_GO->SetActive(true);
  Activate_Visual_Store();
  if (ShowObjects* show = VisualBtnGO ? VisualBtnGO->GetComponent<ShowObjects>() : nullptr) show->Show();
}

void Shorts_Store::OpenPage() {
  if (Shorts_GO) Shorts_GO->SetActive(true);
}

void Shorts_Store::Preview(const SkinScript& offer) {
  SetMaterialTexture(ShortsMesh.Get(), 0, "_MainTex", "Shorts/" + offer.NameString);
}

}  // namespace game
