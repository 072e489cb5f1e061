#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/common/ShownFighters.h"
#include "game/common/ShownRecordScreen.h"

namespace engine {
class Image;
class SkinnedMeshRenderer;
class Text;
}  // namespace engine

namespace game {

class FighterStats;
class Moves;

// The fighter selection and versus screen: the player's fighter on side 1, the opponent on
// side 2, each as an animated model with its names, country, flag, weight class, style, five
// stats and total. Quick fights swipe through the owned fighters and the roster; the challenge,
// tournament and play-off modes show the pair of their entry file; multiplayer shows the online
// fighter against the opponent the search made. Whatever is shown is written to "Player1" and
// "Player2". Sits beside `LoadCustomPlayers`, which switches it on once the owned roster is in
// `Light_Weight_list`.
class SelectionScene : public ShownFighters, public ShownRecordScreen {
 public:
  FighterStats* ShownFighterRecord() const override;
  engine::GameObject* ShownModel1() const override { return PreviousPlayer1GO.Get(); }
  engine::GameObject* ShownModel2() const override { return PreviousPlayer2GO.Get(); }
  static void RegisterMethods(engine::MethodTable& table);

  void Start() override;

  // Buttons.
  void Player1SwipeL();
  void Player1SwipeR();
  void Player2SwipeL();
  void Player2SwipeR();
  void SwipeL_WeightClass_player1();
  void SwipeR_WeightClass_player1();
  void SwipeL_WeightClass_player2();
  void SwipeR_WeightClass_player2();
  void SaveMultiplayerOppoenentStrenght(int StrenghtInt);

  // Steps a side's choice by one (wrapping) and shows it; nothing unless the switch is 0.
  void Check_WeightClass_Left(int c);
  void Check_WeightClass_Right(int c);
  void Check_WeightClass_Left_Player2(int c);
  void Check_WeightClass_Right_Player2(int c);

  // Shows the fighter on the object at side 1 or 2 (anchor Player_GO) and writes its preference.
  void CreatePlayer1(engine::GameObject* List_Player, engine::GameObject* Player_GO);
  void CreatePlayer2(engine::GameObject* List_Player, engine::GameObject* Player_GO);

  void CheckGameMode(const std::string& GameModeString);
  void ShowFighters_QuickFight();

  // The selection's save-file reading: no shorts, eyes or tattoo; PantsBool from its tag.
  void Load_Saved_PlayerStats_To_GO(engine::GameObject* PrefabGO, const std::string& Player_SaveFileName);
  void Load_Saved_Script_Prefab_Player1_To_GO(engine::GameObject* PrefabGO, const std::string& Player_SaveFileName);
  // The selection's dressing of a model.
  void ChangeTextures(engine::SkinnedMeshRenderer* PlayerMesh, FighterStats& Playerer_Script,
                      engine::GameObject* PlayerGO);
  // Multiplayer: after waitTime seconds writes the opponent's move levels.
  engine::Routine UpdateMovesOpponent(float waitTime);

  // Multiplayer moves.
  std::vector<engine::Ref<Moves>> opponentMoves;
  std::vector<engine::Ref<Moves>> ourMoves;
  std::vector<std::int32_t> ourMoveLevels;
  std::int32_t ourMoveLevelAverage = 0;

  // Multiplayer strength ranges by event (1..8) and for the belt fight.
  float minStrengthStage1 = 0.0f, maxStrengthStage1 = 0.0f;
  float minStrengthStage2 = 0.0f, maxStrengthStage2 = 0.0f;
  float minStrengthStage3 = 0.0f, maxStrengthStage3 = 0.0f;
  float minStrengthStage4 = 0.0f, maxStrengthStage4 = 0.0f;
  float minStrengthStage5 = 0.0f, maxStrengthStage5 = 0.0f;
  float minStrengthStage6 = 0.0f, maxStrengthStage6 = 0.0f;
  float minStrengthStage7 = 0.0f, maxStrengthStage7 = 0.0f;
  float minStrengthStage8 = 0.0f, maxStrengthStage8 = 0.0f;
  float minStrengthStageBelt = 0.0f, maxStrengthStageBelt = 0.0f;

  bool MultiplayerBool = false;
  bool ChallangeBool = false;
  bool TournamentBool = false;
  bool PlayOffsBool = false;

  engine::Ref<engine::GameObject> Player1GO;
  engine::Ref<engine::GameObject> Player2GO;
  std::vector<engine::Ref<engine::GameObject>> AllFighters;

  engine::Ref<engine::Text> Player1Name, Player1SurName, Player1Power, Player1Health, Player1Speed, Player1Stamina,
      Player1Defence, Player1TotalStrength, Player1Country, Player1Style;
  engine::Ref<engine::Text> Player2Name, Player2SurName, Player2Power, Player2Health, Player2Speed, Player2Stamina,
      Player2Defence, Player2TotalStrength, Player2Country, Player2Style;
  engine::Ref<engine::Image> Player1WeightClassImage, Player1FlagImage, Player1_WeightClassImage;
  engine::Ref<engine::Image> Player2WeightClassImage, Player2FlagImage, Player2_WeightClassImage;

  engine::Ref<FighterStats> Script_Prefab_Player1;
  engine::Ref<FighterStats> Script_Prefab_Player2;
  std::int32_t Player1Counter = 0;
  std::int32_t Player2Counter = 0;
  engine::Ref<engine::GameObject> PreviousPlayer1GO;
  engine::Ref<engine::GameObject> PreviousPlayer2GO;
  engine::Ref<engine::GameObject> UnlockBorder_Challenge;

  // Side 1: the owned copies, then the quick-fight templates the player does not own.
  std::vector<engine::Ref<engine::GameObject>> Light_Weight_list;
  // Side 2: the quick-fight templates.
  std::vector<engine::Ref<engine::GameObject>> Light_Weight_list_Player2;

  std::int32_t FighterInt = 0;
  std::int32_t NoFighterFound = 0;
  float TotalStrengthPlayer1 = 0.0f;
  // Carries the boosts display; refreshed after side 1 changes.
  engine::Ref<engine::GameObject> RecalcBoosts;
  std::int32_t WeightClass_Counter = 0;
  std::int32_t WeightClass_Counter_Player2 = 0;

 private:
  // A copy of "Fighters/<name>" at this object, dressed from the named save file; null (logged)
  // when no such template loads.
  engine::GameObject* FighterCopy(const std::string& name);
  void RefreshBoosts();
  // Multiplayer: the online fighter against the searched opponent, and the moves of both.
  void ShowMultiplayerPair();
  // The mode's strength rule on the shown opponent, measured by side 1.
  void ScaleOpponent(FighterStats& opponent);
  // Shows the index of a side's list, or nothing on an empty list.
  void ShowSide1(std::int32_t index);
  void ShowSide2(std::int32_t index);
  void ShowCountry(FighterStats& record, const engine::Ref<engine::Text>& country,
                   const engine::Ref<engine::Image>& flag, const std::string& onlineFile);
};

}  // namespace game
