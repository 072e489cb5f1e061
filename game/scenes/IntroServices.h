#pragma once

#include "engine/core/GameObject.h"

namespace game {

// What the first scene starts for the whole run: the kept frame-rate counter "FPS_CounterGO"
// (its display "FPS" shown by the counter option) and the platform sign-in with its text and
// its hidden "Sign In" button under `canvas`; and the analytics start-up.
class IntroServices {
 public:
  static void Build(engine::GameObject* canvas);
};

}  // namespace game
