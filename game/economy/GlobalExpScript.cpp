/*
 * Makes spending Silver callable by the name "CalcSilver"; the base counter does the work.
 */
#include "game/economy/GlobalExpScript.h"

#include "engine/core/MethodTable.h"

namespace game {

void GlobalExpScript::RegisterMethods(engine::MethodTable& table) {
  table.Add("CalcSilver", &GlobalExpScript::CalcSilver);
}

void GlobalExpScript::CalcSilver(std::int32_t Silver_Cost) {
  SpendAndRender(Silver_Cost);
}

}  // namespace game
