/*
 * Supplies what a CosmeticStore needs to sell gloves: the rules, a first swipe once the list is
 * built, and the texturing of the three preview models.
 */
#include "game/customization/Gloves_Store.h"

#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "game/common/ShowObjects.h"
#include "game/customization/StorePreview.h"

namespace game {

void Gloves_Store::RegisterMethods(engine::MethodTable& table) {
  table.Add("SwipeLeftGloves", &Gloves_Store::SwipeLeft);
  table.Add("SwipeRightGloves", &Gloves_Store::SwipeRight);
  table.Add("BuyThisGloves", &Gloves_Store::Buy);
  table.Add("Hide_Show_GOS", &Gloves_Store::Hide_Show_GOS);
}

const CosmeticStore::Rules& Gloves_Store::KindRules() {
  // The values are matched to the fields of Rules by position, so reordering those fields changes
  // their meaning here.
  static const Rules rules{CosmeticCatalogue::Kind::Gloves, false, true, true, 2, Opening::None, true};
  return rules;
}

void Gloves_Store::AfterBuild(bool) {
  SwipeLeft();
}

void Gloves_Store::Preview(const SkinScript& offer) {
  const std::string path = "Gloves/" + offer.NameString;
  for (engine::GameObject* model : {GlovesMesh.Get(), ShortsMesh.Get(), BootsMesh.Get()}) {
    SetMaterialTexture(model, 0, "_BaseMap", path);
    // A Muay Thai kit puts the same texture on the second material too; other kits leave that
    // material unchanged.
    if (offer.MuayThai) SetMaterialTexture(model, 1, "_BaseMap", path);
  }
}

}  // namespace game
