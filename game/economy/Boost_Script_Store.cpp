/*
 * Registers the boost store's buttons by name and refreshes the wallet counter after a purchase.
 */
#include "game/economy/Boost_Script_Store.h"

#include "engine/core/MethodTable.h"
#include "game/economy/Boosts.h"

namespace game {

void Boost_Script_Store::RegisterMethods(engine::MethodTable& table) {
  table.Add("Activate_Visual_Store", &Boost_Script_Store::Activate_Visual_Store);
  table.Add("SwipeLeftBoosts", &Boost_Script_Store::SwipeLeftBoosts);
  table.Add("SwipeRightBoosts", &Boost_Script_Store::SwipeRightBoosts);
  table.Add("BuyThisBoost", &Boost_Script_Store::BuyThisBoost);
}

void Boost_Script_Store::RedrawBought() {
  if (engine::GameObject* go = Global_BoostGO.Get()) {
    // The game:: prefix is needed because this class has a member named Boosts that hides the
    // type. Adding 0 redraws without changing the balance.
    if (auto* counter = go->GetComponent<game::Boosts>()) counter->CalcBoost(0);
  }
}

}  // namespace game
