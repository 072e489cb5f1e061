#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/common/ShownRecordScreen.h"

namespace engine {
class Image;
class MethodTable;
class Text;
}  // namespace engine

namespace game {

class CareerStageSwiping;
class FighterStats;

// The career hub beside the ladder: the career fighter's record (wins, losses, fights, win
// percentage), a preview with name, country, style and boosted stats, and a carousel of the
// player's own fighters whose arrows switch the career to another fighter and reload the ladder.
// Sits on the ladder's object with the owned roster, after the ladder.
class Career : public engine::Component, public ShownRecordScreen {
 public:
  FighterStats* ShownFighterRecord() const override;
  static void RegisterMethods(engine::MethodTable& table);

  void Start() override;

  void CheckFighterStats();
  void LoadNewFighter();
  void CreatePlayer1(engine::GameObject* List_Player, engine::GameObject* Player_GO);
  void ShowCurrentFighter();
  void Select_New_CareerFighter();
  void Player1SwipeR();
  void Player1SwipeL();
  // Step the carousel and show the fighter, the career unchanged (the argument is not used).
  void Check_WeightClass_Right(std::int32_t Weight_C_Counter);
  void Check_WeightClass_Left(std::int32_t Weight_C_Counter);
  void ChangeWeightClass(std::int32_t WeightClassInt);

  engine::Ref<engine::Text> C_TotalWins, C_TotalLoses, C_TotalFights, C_TotalPCT;
  engine::Ref<engine::GameObject> Player1GO, PortraitPos, SelectionPos, PreviousPlayer1GO;
  // The career fighter shown.
  engine::Ref<FighterStats> Script_Prefab_Player1;
  engine::Ref<engine::Text> Player1Name, Player1SurName, Player1Name2, Player1SurName2, Player1Country2, Player1Style,
      Player1Health, Player1Stamina, Player1Power, Player1Defence, Player1Speed, Player1TotalStrength,
      Player1TotalStrength2;
  engine::Ref<engine::Image> Player1FlagImage;
  std::int32_t Load_All_Boosts = 0;
  engine::Ref<engine::GameObject> RecalcBoosts;
  std::vector<engine::Ref<engine::GameObject>> Light_Weight_list;
  std::int32_t Player1Counter = 0;
  engine::Ref<engine::GameObject> CareerSelectionGO, BtnLeftSwipe, BtnRightSwipe, Main_CamGO, Canvas_GO;

 private:
  CareerStageSwiping* Ladder() const;
  void Step(int step);
  void RefreshBoosts();
  void OpenCarousel();
};

}  // namespace game
