#pragma once

namespace game {

// "ZirerSurvival": the survival lobby. One object carries the owned roster and the lobby
// (`ZirerMode`); the model's holder, the record's texts and health bar, the fighter arrows, the
// start button (the shown fighter, then "MMA_GameScene") and the back button.
class SurvivalScene {
 public:
  static constexpr const char* Name = "ZirerSurvival";
  static constexpr const char* LobbyObject = "Survival Lobby";

  static void Register();
  static void Build();
};

}  // namespace game
