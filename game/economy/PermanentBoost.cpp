/*
 * Exposes the boost store's actions by name and refreshes the permanent boost counter; the swiping
 * and buying behind them come from CurrencyCarousel.
 */
#include "game/economy/PermanentBoost.h"

#include "engine/core/MethodTable.h"
#include "game/economy/GlobalPermanentBoost.h"

namespace game {

void PermanentBoost::RegisterMethods(engine::MethodTable& table) {
  table.Add("Activate_Visual_Store", &PermanentBoost::Activate_Visual_Store);
  table.Add("SwipeLeftPermanentBoosts", &PermanentBoost::SwipeLeftPermanentBoosts);
  table.Add("SwipeRightPermanentBoosts", &PermanentBoost::SwipeRightPermanentBoosts);
  table.Add("BuyThisPermanentBoost", &PermanentBoost::BuyThisPermanentBoost);
}

// Passes zero because no boosts are added here; an unset object or absent counter component is
// skipped.
void PermanentBoost::RedrawBought() {
  if (engine::GameObject* go = GlobalPermanentBoostGO.Get()) {
    if (auto* counter = go->GetComponent<GlobalPermanentBoost>()) counter->CalcPermanentBoosts(0);
  }
}

}  // namespace game
