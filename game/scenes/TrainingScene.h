#pragma once

namespace engine {
class GameObject;
}

namespace game {

class Abillity_Script;

// "Training": attribute training with ability points and ticket training. The object
// "TrainingScripts" carries the owned roster, the attribute training, the ticket training and
// its sound; the screen shows the fighter's model on "Player1GO", its labels and bars, the five
// training buttons, the swipes and weight-class tabs, the maximum panels, and the ticket
// training's train button and panel (flipbooks, countdowns, results, collect, watch).
class TrainingScene {
 public:
  static constexpr const char* Name = "Training";

  static void Register();
  static void Build();
  // The fighter labels, flag, weight class and five stat bars of a training screen under
  // `panel`, wired into the attribute training.
  static void StatPanel(engine::GameObject* panel, Abillity_Script& training);
};

}  // namespace game
