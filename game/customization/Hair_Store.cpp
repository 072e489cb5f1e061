/*
 * Fits hair into the shared cosmetic store by supplying a fixed rule set, two overrides and the
 * method names its handlers answer to. Nothing is created for a preview: the candidates already
 * hang under the head bone and are switched by name.
 */
#include "game/customization/Hair_Store.h"

#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "game/common/ShowObjects.h"
#include "game/customization/StorePreview.h"

namespace game {

void Hair_Store::RegisterMethods(engine::MethodTable& table) {
  table.Add("SwipeLeftHairs", &Hair_Store::SwipeLeft);
  table.Add("SwipeRightHairs", &Hair_Store::SwipeRight);
  table.Add("BuyThisHair", &Hair_Store::Buy);
  table.Add("Hide_Show_GOS", &Hair_Store::Hide_Show_GOS);
  table.Add("Activate_Visual_Store", &Hair_Store::Activate_Visual_Store);
}

const CosmeticStore::Rules& Hair_Store::KindRules() {
  static const Rules rules{CosmeticCatalogue::Kind::Hair, false, false, false, 1, Opening::SoldOutOnly, false};
  return rules;
}

void Hair_Store::AfterBuild(bool multiplayer) {
  if (multiplayer) Activate_Visual_Store();
}

void Hair_Store::Preview(const SkinScript& offer) {
  if (!HeadPlayer1Bone) return;
  // An offer whose NameString equals no child's name leaves the whole bone bare.
  for (engine::Transform* child : HeadPlayer1Bone->Children()) {
    child->GetGameObject().SetActive(child->GetGameObject().Name() == offer.NameString);
  }
}

}  // namespace game
