#pragma once

#include "engine/core/Component.h"

namespace game {

// The walker kit's health setting, on the object tagged "HealthManager": the health every
// walker's `Health` starts with.
class HealthManager : public engine::Component {
 public:
  static constexpr const char* Tag = "HealthManager";

  float healthOverride = 100.0f;
};

}  // namespace game
