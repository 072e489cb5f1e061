#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Boosts;

// The boosts display of a fighter screen: the bar's boost counter ("Boost" on the currency
// bar) applies boosts to the shown fighter and writes that fighter's boosted stats into the
// screen's labels. Builds the apply button, the get-more panel, the most-boosts notice and the
// flash under `parent`.
class BoostsDisplay {
 public:
  // The screen's labels of the shown fighter (the total's second text may stay unset).
  struct StatLabels {
    engine::Ref<engine::Text> health, power, speed, stamina, defence, total, total2;
  };

  // `bar` is the GlobalPointsBar; `screen` the object carrying the shown fighter's record.
  // Returns the bar's Boosts, or none when the bar has no boost counter (logged).
  static Boosts* Build(engine::GameObject* parent, engine::GameObject* bar, engine::GameObject* screen,
                       const StatLabels& labels);
};

}  // namespace game
