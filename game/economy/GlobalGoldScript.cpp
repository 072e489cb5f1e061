/*
 * Makes spending Gold callable by the name "CalcGold"; the base counter does the work.
 */
#include "game/economy/GlobalGoldScript.h"

#include "engine/core/MethodTable.h"

namespace game {

void GlobalGoldScript::RegisterMethods(engine::MethodTable& table) {
  table.Add("CalcGold", &GlobalGoldScript::CalcGold);
}

void GlobalGoldScript::CalcGold(std::int32_t Gold_Cost) {
  SpendAndRender(Gold_Cost);
}

}  // namespace game
