#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class Controller;
class CornerMiniGame;
class TouchScript;

// The fighters' special abilities in the fight scene: a `SpecialAbillities` on each fighter,
// wired to its own and its opponent's fight components.
class FightAbilityParts {
 public:
  struct Scene {
    engine::GameObject* player1;
    engine::GameObject* player2;
    Controller* controls;
    CornerMiniGame* miniGame;
    TouchScript* touch;
  };
  static void Build(const Scene& s);
};

}  // namespace game
