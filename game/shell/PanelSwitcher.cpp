/*
 * Flips switchBool and applies the new value to the whole group. From the default false, the first
 * call shows the objects, whatever state they were in.
 */
#include "game/shell/PanelSwitcher.h"

namespace game {

void PanelSwitcher::RegisterMethods(engine::MethodTable& table) {
  table.Add("SwitchFunction", &PanelSwitcher::SwitchFunction);
}

void PanelSwitcher::SwitchFunction() {
  switchBool = !switchBool;
  SetPanelsActive(switchBool);
}

void PanelSwitcher::SetPanelsActive(bool active) {
  for (const auto& object : panelA) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
  }
}

}  // namespace game
