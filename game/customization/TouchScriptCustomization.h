#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace game {

// The customization page's touch recorder: keeps each touch's start, current position and, when
// it ends, its swipe direction. Nothing reads them: swipes on the page have no effect.
class TouchScriptCustomization : public engine::Component {
 public:
  enum class Swipe { None, Left, Right, Up, Down };
  struct TouchRecord {
    engine::Vector2 start;
    engine::Vector2 current;
    Swipe swipe = Swipe::None;
  };

  // The minimum swipe on both axes: a twentieth of the screen height; logs the base layer's rect.
  void Start() override;
  void Update() override;

  engine::Ref<engine::GameObject> BaseLayer;
  float minSwipeDistX = 0.0f;
  float minSwipeDistY = 0.0f;
  std::map<int, TouchRecord> touches;
};

}  // namespace game
