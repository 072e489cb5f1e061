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

// Touch steps, swipes and swipe attacks.
class TouchScript : public engine::Component {
 public:
  bool TutorialBool = false;
  bool No_Tutorial_Punches = false;
  bool No_BigSwipeBool = false;
  bool BigStepBackward_Bool = false;
  std::vector<engine::Ref<engine::GameObject>> attackButtons;
};

}  // namespace game
