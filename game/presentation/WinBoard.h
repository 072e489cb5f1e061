#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The results board.
class WinBoard : public engine::Component {
 public:
  // Sets the text shown by a board label object.
  static void SetText(engine::GameObject& label, const std::string& text);

  engine::Ref<engine::GameObject> doubleAdBtn;
  std::vector<std::int32_t> Gold_Prices_Int;
};

}  // namespace game
