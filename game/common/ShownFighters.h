#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// A screen that shows the two fighters of the next fight as models (the selection and the
// versus screens); the router's ready animation reaches them through it.
class ShownFighters : public engine::Component {
 public:
  // The models on screen; either may be null.
  virtual engine::GameObject* ShownModel1() const = 0;
  virtual engine::GameObject* ShownModel2() const = 0;
};

}  // namespace game
