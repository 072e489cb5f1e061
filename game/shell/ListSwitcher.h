#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

// A carousel of panels: the pages whose preference key is still 0 are on offer, one shown at
// random half a second after the scene starts, the arrows step through them.
class ListSwitcher : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void Start() override;
  engine::Routine CheckAndShow(float waitTime);
  void GoLeft();
  void GoRight();

  engine::Ref<engine::GameObject> panel;
  std::vector<std::string> flagKeyList;
  std::vector<engine::Ref<engine::GameObject>> completeList;
  std::vector<engine::Ref<engine::GameObject>> listGOs;
  std::int32_t counter = 0;

 private:
  void ShowOnly(std::int32_t index);
};

}  // namespace game
