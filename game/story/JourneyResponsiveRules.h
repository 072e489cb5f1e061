#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Shows or hides objects by the width of the root canvas.
class JourneyResponsiveRules : public engine::Component {
 public:
  struct Rule {
    engine::Ref<engine::GameObject> target;
    float minCanvasWidth = 0.0f;
    float maxCanvasWidth = 100000.0f;
  };
  std::vector<Rule> rules;
  float lastWidth = -1.0f;

  void OnEnable() override { lastWidth = -1.0f; }
  void LateUpdate() override;
};

}  // namespace game
