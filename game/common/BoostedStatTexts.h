#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class FighterStats;

// The five stat labels and the total of a fighter screen, each stat shown raised by a boost
// percentage (v + v x percent / 100), the total as the raised sum, in the number format "0".
struct BoostedStatTexts {
  engine::Ref<engine::Text> health, stamina, power, defence, speed, total;

  // Fills the labels that are set; returns the raised total.
  float Show(const FighterStats& record, float percent) const;
};

}  // namespace game
