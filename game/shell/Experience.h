#pragma once

#include "engine/core/Component.h"

namespace game {

// Shows the preference "Experience" as a plain number on its own text when the scene starts.
class Experience : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
