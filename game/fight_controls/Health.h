#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class HealthManager;

// A walker's health: it starts at the health manager's `healthOverride`, and the walker's
// object is destroyed once it is 0 or less.
class Health : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  void Death();

  engine::Ref<HealthManager> healthManager;
  float health = 100.0f;
};

}  // namespace game
