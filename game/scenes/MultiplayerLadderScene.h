#pragma once

#include "engine/core/GameObject.h"
#include "game/scenes/MultiplayerScene.h"

namespace game {

// What the online ladders add to the lobby "Multiplayer": the event picker behind the start
// button, the leaderboard screen with its countdown and reward table, and in development
// builds the belt-fight button. Called by the lobby's builder.
class MultiplayerLadderScene {
 public:
  // Rows of the leaderboard's viewport and the height of one row.
  static constexpr int ViewportRows = 6;
  static constexpr float RowHeight = 60.0f;
  static constexpr float RowSpacing = 4.0f;

  static void Build(MultiplayerScene::Lobby& lobby, engine::GameObject* startButton);
};

// "MultiPlayerSelection": the opponent search (its delay and the opponent creator, with the
// failure panel), the versus screen and its fight button, the first-run component for the
// multiplayer fighter. The lists to draw from come from "Scenes/MultiPlayerSelection.json".
class MultiPlayerSelectionScene {
 public:
  static constexpr const char* Name = "MultiPlayerSelection";
  static constexpr const char* ValuesPath = "Scenes/MultiPlayerSelection.json";

  static void Register();
  static void Build();
};

}  // namespace game
