#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// The rotating hint text; the fight director asks for the next hint at each round's end.
class HintsScript : public engine::Component {
public:
    // Advances the preference "HintsText" by one (0 after the last hint) and shows that hint.
    void ShowNewHints();

    std::vector<std::string> HintsList;
    // The text the hint element shows.
    std::string Hints_Text;
};

}  // namespace game
