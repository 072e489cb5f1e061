#pragma once

namespace game {

struct FightSceneValues;

// The fight scene "MMA_GameScene": the controller object with the fight's one-per-scene
// components, the two fighters with their components, hitboxes and body colliders, the ring
// with its floor and middle zone, the referees, cameras, sounds and the HUD, every scene
// reference wired. Placements come from "Scenes/MMA_GameScene.json". The builder calls the
// fight's part builders (game/scenes/Fight*Parts) in the order the engine creates, wakes and
// updates their objects; a test that needs a smaller scene builds fewer parts with the same
// functions.
class MMA_GameScene {
 public:
  static constexpr const char* Name = "MMA_GameScene";
  // Object names the fight code and tests look up.
  static constexpr const char* ControllerName = "GameLogic";

  // What another scene built on the fight leaves out or switches: the tutorial's fight has its
  // tutorial mode on (which never starts the ending) and no results board.
  struct Options {
    bool tutorial = false;
    bool board = true;
  };

  // Registers the builder with the scene manager (and the game content it needs).
  static void Register();
  static void Build();
  static void Build(const Options& variant);
  // On the given scene values in place of the scene file's (a test's overrides).
  static void Build(const Options& variant, const FightSceneValues& values);
};

}  // namespace game
