#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

// Picks the fighter's idle variation every 2 s while the fighters stand apart.
class Idle_Generator : public engine::Component {
 public:
  void Start() override;
  engine::Routine IdleGenerator();
};

}  // namespace game
