#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class MethodTable;
}

namespace game {

// The tutorial part-selection buttons: the chosen part is stored under "TutorialChoosen".
class Tutorial_Selection : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void TutorialSelection(std::int32_t TutorialInt);
};

}  // namespace game
