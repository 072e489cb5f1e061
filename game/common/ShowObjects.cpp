/*
 * Switches two lists of scene objects in one call, the hiding before the showing, and passes over
 * references that resolve to nothing.
 */
#include "game/common/ShowObjects.h"

namespace game {

void ShowObjects::RegisterMethods(engine::MethodTable& table) {
  table.Add("Show", &ShowObjects::Show);
}

void ShowObjects::Show() {
  for (const auto& object : HideObjectsGO) {
    if (engine::GameObject* go = object.Get()) go->SetActive(false);
  }
  for (const auto& object : ShowObjectsGO) {
    if (engine::GameObject* go = object.Get()) go->SetActive(true);
  }
}

}  // namespace game
