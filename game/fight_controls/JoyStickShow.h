#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

// Shows the virtual joystick.
class JoyStickShow : public engine::Component {
 public:
  bool Playing_Bool = false;
};

}  // namespace game
