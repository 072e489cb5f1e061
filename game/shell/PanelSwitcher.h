#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// A button that shows or hides a group of objects in turn.
class PanelSwitcher : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void SwitchFunction();
  // Shows or hides every object of panelA (without touching switchBool).
  void SetPanelsActive(bool active);

  std::vector<engine::Ref<engine::GameObject>> panelA;
  bool switchBool = false;
};

}  // namespace game
