/*
 * Shows one product's price and amount at a time and lets the player step through the list in a
 * circle; both steps redraw through CheckProducts.
 */
#include "game/multiplayer/MultiplayerAbilityPointsStore.h"

#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/data/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/GlobalGoldScript.h"
#include "game/economy/GlobalMultiplayerAttributes.h"

namespace game {

void MultiplayerAbilityPointsStore::Start() {
  CheckProducts();
}

void MultiplayerAbilityPointsStore::CheckProducts() {
  // The two lists may differ in length, so the index must fit both; otherwise the previous display
  // stays.
  if (productID < 0 || productID >= static_cast<int>(prices.size()) || productID >= static_cast<int>(amount.size())) {
    return;
  }
  if (engine::Text* price = priceText.Get()) {
    price->SetText(engine::NumberFormat::General(prices[productID]));
    price->SetColor(engine::Color{1.0f, 0.63529414f, 0.0f, 1.0f});
  }
  if (engine::Image* icon = goldIcon.Get()) icon->GetGameObject().SetActive(true);
  if (engine::Text* shown = amountText.Get()) shown->SetText(std::to_string(amount[productID]));
}

void MultiplayerAbilityPointsStore::ChangeProductLeft() {
  const int count = static_cast<int>(prices.size());
  if (count == 0) return;
  // Wraps at the start: with three prices, 0 goes to 2. Only the price list sets the count.
  productID = productID <= 0 ? count - 1 : productID - 1;
  CheckProducts();
}

void MultiplayerAbilityPointsStore::ChangeProductRight() {
  const int count = static_cast<int>(prices.size());
  if (count == 0) return;
  productID = productID >= count - 1 ? 0 : productID + 1;
  CheckProducts();
}

// Grants the fixed amount whatever product is shown; either reference may be unset and is then
// skipped.
void MultiplayerAbilityPointsStore::BuyProduct() {
  if (GlobalMultiplayerAttributes* points = GMA.Get()) points->Fake_Buy_Points(PointsPerPurchase);
  if (GlobalGoldScript* gold = GoldScript.Get()) gold->CalcGold(0);
}

}  // namespace game
