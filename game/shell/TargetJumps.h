#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Shows its targets one at a time, 0.4 s each, in order and endlessly.
class TargetJumps : public engine::Component {
 public:
  static constexpr float StepSeconds = 0.4f;

  void Update() override;

  int CounterInt = 0;
  std::vector<engine::Ref<engine::GameObject>> Targets;
  float Timer = 0.0f;
};

}  // namespace game
