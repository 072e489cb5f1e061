#pragma once

#include "engine/core/GameObject.h"

namespace game {

class AI_Options;

// The options panel of the menus and the fight: a hidden "OptionsPanel" under the canvas with
// one button per option (its caption beside it, the option's value on the button), and a
// "CloseButton"; the options component on an object "AI_Options" of its own, so that it applies
// the options when the scene starts whether or not the panel is open. A development build adds
// the fight's "EndRound" button.
class OptionsPanel {
 public:
  struct Built {
    engine::GameObject* panel = nullptr;
    AI_Options* options = nullptr;
  };
  static Built Build(engine::GameObject* canvas, bool fight);
};

}  // namespace game
