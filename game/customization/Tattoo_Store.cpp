/*
 * Supplies the tattoo-specific parts of the shared cosmetic store: its rules and its multiplayer
 * opening. Swiping and buying are inherited and registered here under tattoo-specific names.
 */
#include "game/customization/Tattoo_Store.h"

#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "game/common/ShowObjects.h"
#include "game/customization/StorePreview.h"

namespace game {

void Tattoo_Store::RegisterMethods(engine::MethodTable& table) {
  table.Add("SwipeLeftTattoo", &Tattoo_Store::SwipeLeft);
  table.Add("SwipeRightTattoo", &Tattoo_Store::SwipeRight);
  table.Add("BuyThisTattoo", &Tattoo_Store::Buy);
  table.Add("Hide_Show_GOS", &Tattoo_Store::Hide_Show_GOS);
  table.Add("Activate_Visual_Store", &Tattoo_Store::Activate_Visual_Store);
}

const CosmeticStore::Rules& Tattoo_Store::KindRules() {
  static const Rules rules{CosmeticCatalogue::Kind::Tattoo, false, false, false, 1, Opening::Step, false};
  return rules;
}

// The store is opened first and its two panels and multiplayer back button are activated after
// that. Any of the three may be unset and is then skipped without affecting the others.
void Tattoo_Store::AfterBuild(bool multiplayer) {
  if (!multiplayer) return;
  Activate_Visual_Store();
  for (engine::GameObject* object : {VisualPanelGO.Get(), VisualOverlayPanelGO.Get(), BackMultiplayerBtn.Get()}) {
    if (object != nullptr) object->SetActive(true);
  }
}

}  // namespace game
