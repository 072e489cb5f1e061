/*
 * Registers the ability point store's handlers and refreshes the on-screen points counter after a
 * purchase; the carousel base does the rest.
 */
#include "game/economy/Abilities_Store.h"

#include "engine/core/MethodTable.h"
#include "game/economy/GlobalAbillityPoints.h"

namespace game {

void Abilities_Store::RegisterMethods(engine::MethodTable& table) {
  table.Add("Activate_Visual_Store", &Abilities_Store::Activate_Visual_Store);
  table.Add("SwipeLeftAbillityPointss", &Abilities_Store::SwipeLeftAbillityPointss);
  table.Add("SwipeRightAbillityPointss", &Abilities_Store::SwipeRightAbillityPointss);
  table.Add("BuyThisAbillityPoints", &Abilities_Store::BuyThisAbillityPoints);
}

// The counter is optional: an unset object, or one without the component, is simply not redrawn.
void Abilities_Store::RedrawBought() {
  if (engine::GameObject* go = GlobalAbilitesGO.Get()) {
    if (auto* counter = go->GetComponent<GlobalAbillityPoints>()) counter->CalcAbillityPoints(0);
  }
}

}  // namespace game
