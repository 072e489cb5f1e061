/*
 * Enters HideThisGO in the method table by name, for callers that know only the name; an unset
 * target is ignored.
 */
#include "game/presentation/HideObject.h"

#include "engine/core/MethodTable.h"

namespace game {

void HideObject::RegisterMethods(engine::MethodTable& table) {
  table.Add("HideThisGO", &HideObject::HideThisGO);
}

void HideObject::HideThisGO() {
  if (engine::GameObject* object = ObjectToHide.Get()) object->SetActive(false);
}

}  // namespace game
