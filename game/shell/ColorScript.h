#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Material;
}

namespace game {

// A light colour cycle on a material's "_TintColor": red at once, blue after 2.5 s, white after
// 5 s, and again every 7.5 s.
class ColorScript : public engine::Component {
 public:
  static constexpr float StepSeconds = 2.5f;

  void Start() override;

  int ColorCounter = 0;
  std::shared_ptr<engine::Material> LightMaterial;

 private:
  engine::Routine Cycle();
};

}  // namespace game
