#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// The rotating hint text; the fight director asks for the next hint at each round's end.
class HintsScript : public engine::Component {
 public:
  // Advances the preference "HintsText" by one (0 after the last hint) and shows that hint.
  void ShowNewHints();

  std::vector<std::string> HintsList;
  engine::Ref<engine::Text> Hints_Text;
};

}  // namespace game
