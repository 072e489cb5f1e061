#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/common/FighterStats.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// The fighters of the versus and press screens: builds a scene instance of each fighter's
// template by game mode, applies the player's save file, fills the stat, name, country and style
// texts and writes the shown fighters back to "Player1" and "Player2", which the fight reads.
// The career opponent is the ladder's stage opponent, scaled by the career fighter's stage.
class Load_Career_Fighters : public engine::Component {
 public:
  // The career opponent's total strength at a ladder stage:
  // (stage x 0.2 + ((stage + 1) div 5) x 4) x 96 + 420 in single precision.
  static float CareerOpponentStrength(std::int32_t stage);

  // The versus set-up by game mode.
  void Start() override;
  // Applies "<Player_SaveFileName>.txt" to the record on the object (tattoo included).
  void Load_Saved_PlayerStats_To_GO(engine::GameObject* PrefabGO, const std::string& Player_SaveFileName);
  // Shows the player's fighter (permanent boost added) and writes "Player1".
  void CreatePlayer1(engine::GameObject* List_Player);
  // Shows the opponent at the career opponent's strength and writes "Player2".
  void CreatePlayer2(engine::GameObject* List_Player);

  engine::Ref<engine::GameObject> Player1GO, Player2GO;
  engine::Ref<engine::Text> Player1Name, Player1SurName, Player1Health, Player1Stamina, Player1Power, Player1Defence,
      Player1Speed, Player1TotalStrength, Player1Country, Player1Style;
  engine::Ref<engine::Text> Player2Name, Player2SurName, Player2Health, Player2Stamina, Player2Power, Player2Defence,
      Player2Speed, Player2TotalStrength, Player2Country, Player2Style;
  // Carries the boost display that redraws the career fighter's stats with its boosts.
  engine::Ref<engine::GameObject> RecalcBoosts;
  // The player's fighter shown (the boost display reads it) and the opponent.
  engine::Ref<FighterStats> Script_Prefab_Player1;
  engine::Ref<FighterStats> Script_Prefab_Player2;

 private:
  // A scene instance of "Fighters/<name>", or null (logged).
  static engine::GameObject* Instance(const std::string& name);
  void PlayerByPreference();
  void OpponentByPreference();
  void CareerFighter();
  void CareerOpponent();
};

}  // namespace game
