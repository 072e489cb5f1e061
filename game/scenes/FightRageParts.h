#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class RandomRage;
struct FightSceneValues;

// The fight scene's random rages: one per side, under the attack buttons (so that no rage starts
// once the ending has hidden them), each with its picture, the player's with its pulsing
// background, and the rage sound on the rage's own object; and the computer's multiplayer
// focus and rage phases.
class FightRageParts {
 public:
  struct Fighters {
    engine::GameObject* player1;
    engine::GameObject* player2;
    engine::GameObject* mainCamera;
  };
  struct Chance {
    float percentage;  // per draw
    float interval;    // seconds between two draws
  };
  // One side's rage on `holder`: its pictures (hidden) under it, an audio source on it for the
  // rage sound. The tutorial's rage object is built with this as well.
  static RandomRage* Place(engine::GameObject& holder, bool computer, Chance chance, const Fighters& fighters);
  // The player's "RandomRagePlayer1" and the computer's "RandomRagePlayer2" under `uiButtons`,
  // drawing by the scene values, and the ranges of the computer's multiplayer phases.
  static void Build(engine::GameObject& uiButtons, const Fighters& fighters, const FightSceneValues& values);
};

}  // namespace game
