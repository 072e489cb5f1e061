#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

// A sprite sequence on its own image, a frame every 0.05 s; the last frame stays.
class SequenzScript : public engine::Component {
 public:
  static constexpr float FrameSeconds = 0.05f;

  void Start() override;

  engine::Ref<engine::Image> SequenceImg;
  std::vector<std::shared_ptr<engine::Sprite>> Sequenz;
  int SequenzCounter = 0;

 private:
  engine::Routine Play();
};

}  // namespace game
