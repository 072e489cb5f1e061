#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class Ending;
class WinBoard;

// The fight scene's parts of the results board's aftermath: the celebration, play-off and gold
// objects, the mission reward frame and the multiplayer flags of the board, its lost exits, and
// the ending's big-celebration props and spot, and the celebration camera's championship move. The fight scene's
// builder calls them once the board's exits and the ending's cameras are built.
class FightBoardParts {
 public:
  // Which celebration scene each of the board's celebration buttons loads.
  static constexpr const char* CelebrationScene = "CelebrationScene";
  static constexpr const char* MultiplayerCelebrationScene = "CelebrationScene_Multiplayer";
  static constexpr const char* PrisonCelebrationScene = "Celebration PRISON";
  static constexpr const char* WarZoneCelebrationScene = "Celebration WAR ZONE";
  static constexpr const char* BrawlingCelebrationScene = "Celebration BRAWLING";
  static constexpr const char* GrandCelebrationScene = "GRAND FINAL CELEBRATION";

  static void BuildBoard(WinBoard& board);
  static void BuildCelebration(Ending& ending);
  // The fight scene's loading screen and input blocker, last on the canvas, shown by every
  // router on the board while the next scene loads. Called once the board's exits are built.
  static void BuildLoadCovers(WinBoard& board, engine::GameObject& canvas);
};

}  // namespace game
