#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/roster/OwnedRosterScreen.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class FighterStats;
class Fighting_Styles;
class GlobalExpScript;
class GlobalGoldScript;
class Moves;
class PlaySingleAudio;

// The move shop: an owned fighter on a stand, its fighting style (bought with Silver, chosen by
// showing it) and its stand-up moves with their levels (each raised for Gold). The ordinary
// variant walks the owned fighters the roster loader on the same object hands over; the
// multiplayer variant shows the online fighter alone and keeps its styles apart.
class Moves_Custom : public engine::Component, public OwnedRosterScreen {
 public:
  // The basic move a roster fighter of these style texts shows after its super moves: the
  // position in All_Moves.
  struct BasicMove {
    const char* styleText;
    std::size_t position;
  };
  static const std::vector<BasicMove>& BasicMoves();
  static bool IsClinchMove(const std::string& name);
  static constexpr const char* ComboSuffix = "<size=80><color=white>x3</color></size>";

  // The opening: the fighters, the move templates and pictures, the career fighter, styles and
  // levels, then one step each way along the carousel.
  void Start() override;

  void Player1SwipeL();
  void Player1SwipeR();
  void ChangeWeightClass(std::int32_t n);
  void SwipeStyleL();
  void SwipeStyleR();
  void Buy_New_Style();
  void ActivateStandup();
  void ActivateGround();
  void CreatePlayer1(engine::GameObject* fighter, engine::GameObject* stand);
  void Move_StandUp_Btn_Pressed(std::int32_t n);
  void UpgradeMove();
  void Show_Custom_Fighter_Btns();
  engine::Routine MovesSequence(float waitTime);
  engine::Routine Stop_Animation();

  // The selected fighter's move list: the shown style's stand-up list for an own fighter, the
  // roster list otherwise.
  std::vector<engine::GameObject*> FighterMoveList() const;

  bool Multiplayerbool = false;
  engine::Ref<engine::Image> ShowUnlockBorderGO;
  engine::Ref<engine::GameObject> GOld_Price_GeneralGO;
  engine::Ref<engine::Text> GoldPriceText;
  engine::Ref<engine::GameObject> Hired_Sequence;
  engine::Ref<engine::GameObject> HiredBtnGO;
  engine::Ref<engine::GameObject> Bloacked_BorderGO;
  std::vector<std::shared_ptr<engine::Sprite>> ALL_Styles_Images;
  engine::Ref<engine::GameObject> Player1GO;
  std::vector<engine::Ref<engine::GameObject>> AllAvaibleFighters;
  std::vector<engine::Ref<engine::GameObject>> Light_Weight_list;
  std::vector<engine::Ref<engine::GameObject>> Middle_Weight_list;
  std::vector<engine::Ref<engine::GameObject>> Heavy_Weight_list;
  std::vector<engine::Ref<engine::Image>> Weight_Clasees_image;
  engine::Ref<FighterStats> Script_Prefab_Player1;
  std::int32_t Player1Counter = 0;
  engine::Ref<engine::GameObject> PreviousPlayer1GO;
  engine::Ref<engine::Text> Player1Name;
  engine::Ref<engine::Text> Player1SurName;
  engine::Ref<engine::Text> Player1Country;
  engine::Ref<engine::Text> Player1Style;
  engine::Ref<engine::Image> Player1WeightClassImage;
  engine::Ref<engine::Image> Player1FlagImage;
  engine::Ref<engine::GameObject> GroundMovesGO;
  engine::Ref<engine::GameObject> StandupMovesGO;
  bool GroundBool = false;
  engine::Ref<engine::GameObject> GroundBtnGO;
  engine::Ref<engine::GameObject> StandupBtnGO;
  engine::Ref<GlobalExpScript> GlobalSilverGo;
  engine::Ref<engine::GameObject> movesSEQ;
  std::int32_t Career_Fist_Time_Int = 0;
  engine::Ref<engine::GameObject> SwipePlayerBtnL;
  engine::Ref<engine::GameObject> SwipePlayerBtnR;
  std::vector<engine::Ref<engine::GameObject>> All_Moves;
  std::vector<std::shared_ptr<engine::Sprite>> All_Move_Images;
  engine::Ref<PlaySingleAudio> BeepSoundGO;
  std::int32_t StyleCounterInt = 0;
  engine::Ref<engine::Text> Fighting_Style_Text;
  std::vector<engine::Ref<engine::GameObject>> AllStyles;

  std::vector<engine::Ref<engine::Image>> All_StandUp_Btns;
  std::vector<engine::Ref<engine::GameObject>> AllBtns_Sequences;
  std::vector<std::int32_t> All_Moves_Level_int;
  std::vector<engine::Ref<engine::Text>> All_Moves_LevelText;
  engine::Ref<GlobalGoldScript> GlobalGold_GO;
  engine::Ref<engine::GameObject> UpgradeBtnGO;
  engine::Ref<engine::GameObject> Clinch_Btn_GO;
  engine::Ref<engine::GameObject> Max_Upgrade_GO;
  bool Do_Not_Perform_The_Move = false;
  std::vector<engine::Ref<engine::GameObject>> All_CustomStyles;
  std::int32_t CounterInt = 0;
  engine::Ref<engine::Text> Base_Damage_Text;
  engine::Ref<engine::Text> Move_Name_Text;
  float Max_Base_Damage = 600.0f;
  float Max_Base_StaminaCost = 30.0f;
  float Max_KnockoutValueF = 4.0f;
  engine::Ref<engine::Image> DamageBar;
  engine::Ref<engine::Image> DamageBarMax;
  engine::Ref<engine::Image> StaminaBar;
  engine::Ref<engine::Image> StaminaBarMax;
  engine::Ref<engine::Image> KnockoutBar;
  engine::Ref<engine::Image> KnockoutBarMax;
  engine::Ref<engine::Text> StaminaCostText;
  engine::Ref<engine::Text> KnockoutPotentialText;
  std::int32_t Selected_StandupBtn = 0;
  std::int32_t load_Level_Move_Int = 0;
  engine::Ref<engine::Text> GoldPrice_Move;
  bool MY_OwnFighters_Bool = false;
  engine::Ref<engine::GameObject> Swipe_StyleBtnL;
  engine::Ref<engine::GameObject> Swipe_StyleBtnR;
  std::int32_t WeightClass_Counter = 0;

 private:
  Fighting_Styles* StyleAt(std::int32_t index) const;
  Fighting_Styles* ShownStyle() const { return StyleAt(StyleCounterInt); }
  std::vector<engine::Ref<engine::GameObject>>* ListOf(std::int32_t counter);
  std::string FighterName() const;
  std::string BalancesText() const;
  void RefreshOwnership();
  void RebuildLevels();
  void StepStyle(int step);
  void StepFighter(int step);
  void WriteStyle(const Fighting_Styles& style);
  void ShowStyleTexts(const std::string& text);
  void DrawMove(const Moves& move, std::int32_t level);
  void ShowUpgrade(std::int32_t level);
  void Beep(const std::string& why);
  void SetLevelLabel(std::size_t slot, const std::string& text);
  void SetSlotPicture(std::size_t slot, std::size_t moveIndex);
  std::size_t IndexOfMove(const engine::GameObject* move) const;
};

}  // namespace game
