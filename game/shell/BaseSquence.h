#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace game {

// A texture sequence on a material's main texture, a frame every 0.05 s; the step that reaches
// the last frame destroys (`destroy`) or hides the object instead of holding it.
class BaseSquence : public engine::Component {
 public:
  static constexpr float FrameSeconds = 0.05f;

  void Start() override;

  std::shared_ptr<engine::Material> SquenceMaterial;
  std::vector<std::shared_ptr<engine::Texture>> Sequenz;
  bool destroy = false;
  int SequenzCounter = 0;

 private:
  engine::Routine Play();
};

}  // namespace game
