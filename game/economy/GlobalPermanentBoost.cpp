/*
 * Makes spending permanent boosts callable by the name "CalcPermanentBoosts"; the base counter
 * subtracts the cost and redraws.
 */
#include "game/economy/GlobalPermanentBoost.h"

#include "engine/core/MethodTable.h"

namespace game {

void GlobalPermanentBoost::RegisterMethods(engine::MethodTable& table) {
  table.Add("CalcPermanentBoosts", &GlobalPermanentBoost::CalcPermanentBoosts);
}

void GlobalPermanentBoost::CalcPermanentBoosts(std::int32_t PermanentBoosts_Cost) {
  SpendAndRender(PermanentBoosts_Cost);
}

}  // namespace game
