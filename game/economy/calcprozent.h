#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// A row's progress widget: "<percent> %" and a fill.
class calcprozent : public engine::Component {
 public:
  // Shows p (0 to 100): the text rounded half to even, the fill p / 100.
  void refresh(float percent);

  engine::Ref<engine::Image> x;
  engine::Ref<engine::Text> y;
  float localprocent = 0.0f;
};

}  // namespace game
