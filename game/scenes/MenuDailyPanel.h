#pragma once

namespace engine {
class GameObject;
}

namespace game {

class LoadLevel;
class RewardSystem;

// The main menu's daily reward: the "Daily Reward" button opens the "Daily Panel" pop-up (five
// claim buttons "Day 1" to "Day 5" over their rewards, the banner) and the fifth day's reward
// box "Reward Box" (its three amounts and "Collect"). Opening the panel loads the run, takes
// today from the clock and checks the day.
class MenuDailyPanel {
 public:
  static constexpr int Days = 5;

  // The bar must be built (the box redraws its counters).
  static RewardSystem* Build(engine::GameObject* canvas, engine::GameObject* menu);
};

}  // namespace game
