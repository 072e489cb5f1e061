#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class MethodTable;
class SkinnedMeshRenderer;
class Text;
}  // namespace engine

namespace game {

class FighterStats;

// Attribute training with ability points: the player spends points on the five stats of an
// owned fighter, one press at a time, and swipes between the fighters on offer. Gains shrink as
// a stat grows (the gain table) and stop at the value the fighter's roster template carries and
// at 4000. With MultiplayerBool it trains the multiplayer fighter of the ShowMultiplayerFighter
// on the same object with the multiplayer points. It also applies a ticket training's gains.
class Abillity_Script : public engine::Component {
 public:
  static constexpr std::size_t GainEntries = 41;
  static constexpr float StatLimit = 4000.0f;
  enum class Stat { Health, Power, Stamina, Speed, Defense };

  static void RegisterMethods(engine::MethodTable& table);
  // Entry k is 0.91 to the power k, each the previous times 0.91 in single precision.
  static std::array<float, GainEntries> GainTable();
  // The table entry a stat value uses: (v - 100) / 100 truncated, within 0..40.
  static std::size_t GainEntry(float value);
  // Points a press spends at a balance: up to 100 one, to 199 five, to 499 ten, then 25.
  static std::int32_t PointsPerPress(std::int32_t balance);

  void Start() override;

  void CreatePlayer1(engine::GameObject* List_Player, engine::GameObject* Player_GO);
  void ADD_Abillity_Points_Health() { Press(Stat::Health); }
  void ADD_Abillity_Points_Power() { Press(Stat::Power); }
  void ADD_Abillity_Points_Stamina() { Press(Stat::Stamina); }
  void ADD_Abillity_Points_Speed() { Press(Stat::Speed); }
  void ADD_Abillity_Points_Defense() { Press(Stat::Defense); }
  // A ticket training's gain on one stat: health through the gain table, the others as they are.
  void Recalc_Health(float HealthF) { Recalc(Stat::Health, HealthF); }
  void Recalc_Power(float PowerF) { Recalc(Stat::Power, PowerF); }
  void Recalc_Stamina(float StaminaF) { Recalc(Stat::Stamina, StaminaF); }
  void Recalc_Speed(float SpeedF) { Recalc(Stat::Speed, SpeedF); }
  void Recalc_Defence(float DefenceF) { Recalc(Stat::Defense, DefenceF); }
  // The bar's width follows the stat: full at 4000 (2000 for "My_LW_Fighter").
  void Re_Calc_Bars(engine::Image* Bar_Iamge, float Current_Attribute_Value);
  void ShowMax_Border();
  void Player1SwipeL() { Check_WeightClass_Left(WeightClass_Counter); }
  void Player1SwipeR() { Check_WeightClass_Right(WeightClass_Counter); }
  void Check_WeightClass_Left(std::int32_t Weight_C_Counter);
  void Check_WeightClass_Right(std::int32_t Weight_C_Counter);
  void ChangeWeightClass(std::int32_t Weight_C_Counter);
  void ChangeTextures(engine::SkinnedMeshRenderer* PlayerMesh, FighterStats& Playerer_Script,
                      engine::GameObject* PlayerGO);
  // A fighter is shown to train (training buttons act only then).
  bool HasFighter() const;

  engine::Ref<engine::GameObject> MP_Points_GO;
  bool MultiplayerBool = false;
  engine::Ref<engine::GameObject> Player1GO;
  std::vector<engine::Ref<engine::GameObject>> AllAvaibleFighters;
  std::vector<engine::Ref<engine::GameObject>> Light_Weight_list;
  std::vector<engine::Ref<engine::Image>> Weight_Clasees_image;
  engine::Ref<FighterStats> Script_Prefab_Player1;  // the shown fighter's record
  std::int32_t Player1Counter = 0;
  engine::Ref<engine::GameObject> PreviousPlayer1GO;
  engine::Ref<engine::GameObject> MAX_AbillityPointsBorderGO;
  engine::Ref<engine::GameObject> Max_PermanentBorderGO;
  engine::Ref<engine::Text> Player1Name, Player1SurName;
  engine::Ref<engine::Text> Player1Power, Player1Health, Player1Speed, Player1Stamina, Player1Defence;
  engine::Ref<engine::Text> Player1TotalStrength;
  engine::Ref<engine::Text> player1TotalStrength2;
  engine::Ref<engine::Text> Player1Country, Player1Style;
  engine::Ref<engine::Image> Player1WeightClassImage, Player1FlagImage;
  engine::Ref<engine::Image> HealthBar_Image, PowerBar_Image, StaminaBar_Image, SpeedBar_Image, Defence_Image;
  float BarStartSize = 0.0f;  // the width of a full bar
  float Bar_Multiplikator = 0.0f;
  std::vector<float> Attribute_Multiplier;
  std::string nameOfMyCurrentCareerFighter, nameOfMyCurrentCareerFighter1;
  engine::Ref<engine::GameObject> Global_AbillityPointsGO;
  engine::Ref<engine::GameObject> BeepSoundGO;
  engine::Ref<engine::GameObject> Add_AbillitySound_GO;
  std::int32_t ToBoostInt = 0;
  std::int32_t GetCurrentAbillityPoints = 0;
  std::int32_t WeightClass_Counter = 0;

 private:
  // The record of the online fighter's screen on this object, or null.
  FighterStats* MultiplayerFighter() const;
  struct StatSlot {
    float FighterStats::*value;
    const char* tag;  // the save-file tag
    engine::Ref<engine::Text> Abillity_Script::*text;
    engine::Ref<engine::Image> Abillity_Script::*bar;
  };
  static const StatSlot& SlotOf(Stat stat);
  const char* WalletKey() const;
  // The shown fighter's roster template record, or null (logged) when it does not load.
  const FighterStats* Template(const FighterStats& shown) const;
  void Press(Stat stat);
  void Recalc(Stat stat, float amount);
  // Saves the stat's tag; false (logged) when the store refuses.
  static bool SaveStat(const FighterStats& shown, Stat stat, float value);
  void ShowTotal(const FighterStats& shown, float permanent);
  void ShowStat(const FighterStats& shown, Stat stat, float permanent);
  void Beep();
  void Show(const engine::Ref<engine::GameObject>& object);
  // Shows the entry of the offered list, wrapping at both ends.
  void ShowOffered(std::int32_t index);
  void ColourTabs(std::int32_t white);
  // No fighter to train: the training buttons on this screen are not interactable.
  void DisableTraining();
};

}  // namespace game
