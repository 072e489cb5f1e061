#pragma once

namespace game {

// State of the first-launch fight, kept in preferences.
class FirstFight {
 public:
  static constexpr const char* GameScene = "MMA_GameScene";
  static constexpr const char* StateKey = "FirstFight_State";
  static constexpr const char* TutorialPanelKey = "FirstFight_TutorialPanel";
  static constexpr const char* MultiplayerPanelAnsweredKey = "MultiplayerPanel_Answered";
  // The two fixed roster fighters of the first-launch fight.
  static constexpr const char* PlayerFighter = "RickyValdez";
  static constexpr const char* OpponentFighter = "JonahKrell";
  static constexpr const char* Map = "MegaArena";

  // "TutorialVisited" is 0 and the state is not 2 (finished).
  static bool ShouldStart();
  // Writes the mode "QuickFight", "Map", "Player1", "Player2" and the state 1; flushes.
  static void Begin();
  // The state is 1.
  static bool IsRunning();
  // State 2, the tutorial offer due; flushes.
  static void Finish();
};

}  // namespace game
