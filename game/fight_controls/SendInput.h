#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Controller;

// On each pad button: its press sets and its release clears the pad direction SendEndInt
// (0 forward, 1 backward, 2 up, 3 down).
class SendInput : public engine::Component {
 public:
  void ZControllerP2();
  void ZControllerP();

  engine::Ref<game::Controller> Controller;
  std::int32_t SendEndInt = 0;
};

}  // namespace game
