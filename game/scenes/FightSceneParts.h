#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace game {

class InputScript;
class Moves;

// The part builders of the fight scene "MMA_GameScene". The scene's builder calls them in
// turn, and the tests of the fight build the parts they need with the same functions.
class FightSceneParts {
 public:
  // A fighter's move records, indexed by the attack table's move index: the stand-up template
  // whose attack id the index stands for. An index without a template stays empty, with one
  // warning naming the attack id.
  static std::vector<engine::Ref<Moves>> MoveList();
  // Fills the fighter's move list.
  static void FillMoveList(InputScript& input);
};

}  // namespace game
