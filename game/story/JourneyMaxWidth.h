#pragma once

#include "engine/core/Component.h"

namespace game {

// Stretches its element across its parent with margins, up to a maximum width, at an alignment.
class JourneyMaxWidth : public engine::Component {
 public:
  float maxWidth = 1500.0f;  // 0 or less: no maximum
  float margin = 0.0f;
  float alignment = 0.5f;  // 0 left, 0.5 centre, 1 right
  float lastParentWidth = -1.0f;

  void Apply();
  void OnEnable() override;
  void Update() override;
};

}  // namespace game
