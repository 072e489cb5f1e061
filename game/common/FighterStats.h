/*
 * Holds one fighter as plain public data, with the numbered choices its fields use and helpers for
 * style strings, colours and a strength total. When a template is loaded, GameContent adds this
 * component and applies the file's "FighterStats" entry to it, so the initial values below are
 * what a field holds before that. Assigning a field updates no other field, even where a number
 * and a string describe the same thing. Several enumerations and the ability flags are addressed
 * by number, so their order matters as much as their names.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
// The declaration is enough for the shared_ptr member below, because a shared_ptr fixes its
// deleter where the pointer is made, not where it is declared.
class Sprite;
}

namespace game {

class Moves;

// The fighter record: a component on every fighter template under "Fighters/".
// Field names and order are those of the record's file format; see docs/content-format.md.
class FighterStats : public engine::Component {
 public:
  // The explicit int32_t type lets this and the other enumerations hold a number that has no
  // enumerator, so a switch on one still has to cope with unknown values.
  enum class WeightClass : std::int32_t { Lightweight = 0, Middleweight = 1, Heavyweight = 2 };

  // The eighth enumerator differs from the style string "OLD SCHOOL" that StyleString gives for 7.
  // Fighting_Styles::PathOf maps both spellings to the same template, so renaming the enumerator
  // must be matched there if its name is used as a style name.
  enum class FightingStyle : std::int32_t {
    CLASSIC = 0,
    STANDARD = 1,
    FREESTYLE = 2,
    BRAWLER = 3,
    BRUISER = 4,
    STING = 5,
    FURY = 6,
    OLD_SCHOOLD = 7,
  };

  // One type serves all seven super punch slots despite the 1 in its name. None is 0, the value
  // each slot starts with.
  enum class SuperPunches1 : std::int32_t {
    None = 0,
    LeftJab_Special = 1,
    Left_Hook_Special = 2,
    LeftUppercut_Special = 3,
    Right_Super_Jab = 4,
    RightHookSpecial = 5,
    Right_UppercutSpecial = 6,
    LeftJabBodySpecial = 7,
    LeftHookBodySpecial = 8,
    LeftUppercutBodyLong = 9,
    RightJabBodySpecial = 10,
    RightHookBodySpecial = 11,
    RightUpperCutBodyLongSpecial = 12,
    LeftOverheadPunch = 13,
    RightOverHeadPunch = 14,
    SteppingJab = 15,
    SteppingCross = 16,
    BREAKER = 17,
  };

  // Only None has a written number; the rest count up from it, so Combo1 is 1 and Combo15 is 15.
  // Inserting a value in the middle would renumber every later combo.
  enum class SuperCombo1 : std::int32_t {
    None = 0,
    Combo1,
    Combo2,
    Combo3,
    Combo4,
    Combo5,
    Combo6,
    Combo7,
    Combo8,
    Combo9,
    Combo10,
    Combo11,
    Combo12,
    Combo13,
    Combo14,
    Combo15,
  };

  // Starts at a real colour: 0 is Blond_Light, so there is no number here for "no hair colour".
  enum class HairColor : std::int32_t {
    Blond_Light = 0,
    Medium_Blond = 1,
    Blond_Dark = 2,
    Brown = 3,
    Brown_Dark = 4,
    Brown_VeryDark = 5,
    Black = 6,
    LightRed = 7,
    Medium_Red = 8,
    Red = 9,
    Orange = 10,
    Gray = 11,
    Ginger = 12,
    Purple = 13,
    Blue = 14,
    Green = 15,
    White = 16,
  };

  // These numbers are not interchangeable with HairColor. Nothing takes 0, which moves the shades
  // from Blond_Light to Gray up by one: Black is 7 here and 6 for hair. Ginger is absent, so
  // Purple, Blue and Green fall back on the hair numbers 13, 14 and 15. A plain cast from beard to
  // hair would therefore be wrong for 1 to 12.
  enum class BeardColor : std::int32_t {
    Nothing = 0,
    Blond_Light = 1,
    Medium_Blond = 2,
    Blond_Dark = 3,
    Brown = 4,
    Brown_Dark = 5,
    Brown_VeryDark = 6,
    Black = 7,
    LightRed = 8,
    Medium_Red = 9,
    Red = 10,
    Orange = 11,
    Gray = 12,
    Purple = 13,
    Blue = 14,
    Green = 15,
  };

  // Equals the number of HairColor values, 0 to 16; a hair colour added there needs a row and a
  // larger size here.
  static constexpr int ColorTableSize = 17;

  // Row `row` of the hair colour table (alpha 1); rows outside 0..16 give nothing.
  static bool ColorTableRow(int row, engine::Color& out);

  // The style string of a style number ("OLD SCHOOL" for 7); empty for an unknown number.
  static std::string StyleString(FightingStyle style);

  // Health + Power + Speed + Stamina + Defense.
  float Strength() const;

  void Weight_Classes();
  void Fighting_Style();
  void Super_Punches1();
  void Super_Combo1();
  void CalcAvaiblePunches();
  void HairColorSwitch();
  void BeardColorSwitch();
  void ColorSwitchFunc();

  // 1-24: availability and roster flags
  bool notForLeague = false;
  bool monster = false;
  bool warzone = false;
  bool generic = false;
  bool isPrisoner = false;
  std::int32_t leaguePoints = 0;
  bool Not_In_Career = false;
  bool Female = false;
  bool Avaible_Store = false;
  bool YourFighter = false;
  std::string Age;
  std::int32_t Price = 0;
  float FinalPrice = 0.0f;
  bool ChallengeUnlock = false;
  std::int32_t Level = 0;
  bool QuickFight = false;
  bool Lightweight_Challange = false;
  bool Middleweight_Challange = false;
  bool Heavyweight_Challange = false;
  bool Your_Customize_Fighter_LW = false;
  bool Your_Customize_Fighter_MW = false;
  bool Your_Customize_Fighter_HW = false;
  bool Your_Customize_Fighter_Multiplayer = false;
  bool Rumble_Challange = false;

  // 25-53: identity and look
  std::string Name;
  // GameContent compares Name, not this field, with the record's file name, and drops the fighter
  // record when they differ.
  std::string ShownName;
  std::string Surname;
  std::string Skin_Name;
  // May be null: GameContent::LoadSprite, which the record's resolver uses, returns null when
  // there is no texture at the path.
  std::shared_ptr<engine::Sprite> profileImage;
  std::string CountryName;
  std::string Prefab_MeshName = "Base";
  std::string Prisoner_Mesh;
  std::string PrisonerCloth;
  std::string PrisonerHair;
  std::string PrisonerBeard;
  std::string Shorts_Warzone;
  bool PantsBool = false;
  std::string Shorts_Name;
  std::string Gloves_Name;
  std::string Eyes_Name;
  std::string NormalMap_Name;
  std::string AnimationName;
  float Chinesef = 0.0f;
  float Afrof = 0.0f;
  float Intensity = 0.0f;
  std::string SpecularMap_Name;
  std::string Tattoo_Name;
  std::string Hair_Name;
  std::string Beard_Name;
  std::int32_t Height = 170;
  float Slim = 0.0f;
  float Fat = 0.0f;
  float Muscle = 0.0f;

  // 54-66: stats, class and style
  float Health = 100.0f;
  float Power = 100.0f;
  float Speed = 100.0f;
  float Stamina = 100.0f;
  float Defense = 100.0f;
  float IdleFloat = 0.0f;
  float TrainingBoost = 1.0f;
  WeightClass weightclass = WeightClass::Lightweight;
  // Stored apart from weightclass, so changing the class leaves the old word here until it is
  // written too; FightinStyle_String stands in the same relation to fightingStyle.
  std::string WeightClassString;
  FightingStyle fightingStyle = FightingStyle::CLASSIC;
  float GroundPercentage = 0.0f;
  std::int32_t GroundStepsInt = 0;
  std::string FightinStyle_String;

  // 67-81: super slots and their scratch lists
  SuperPunches1 superpunches1 = SuperPunches1::None;
  SuperPunches1 superpunches2 = SuperPunches1::None;
  SuperPunches1 superpunches3 = SuperPunches1::None;
  SuperPunches1 superpunches4 = SuperPunches1::None;
  SuperPunches1 superpunches5 = SuperPunches1::None;
  SuperPunches1 superpunches6 = SuperPunches1::None;
  SuperPunches1 superpunches7 = SuperPunches1::None;
  // A list of its own beside the seven slots: writing a slot does not change it, and the same
  // holds for SuperCombosEnums and the six superkicks slots.
  std::vector<SuperPunches1> SuperPunchesEnums;
  SuperCombo1 superkicks1 = SuperCombo1::None;
  SuperCombo1 superkicks2 = SuperCombo1::None;
  SuperCombo1 superkicks3 = SuperCombo1::None;
  SuperCombo1 superkicks4 = SuperCombo1::None;
  SuperCombo1 superkicks5 = SuperCombo1::None;
  SuperCombo1 superkicks6 = SuperCombo1::None;
  std::vector<SuperCombo1> SuperCombosEnums;

  // 82-96: colours, derived lists, custom moves
  HairColor haircolor = HairColor::Blond_Light;
  BeardColor beardColor = BeardColor::Nothing;
  std::vector<std::string> WeightClass_List;
  std::vector<std::string> FightingStyle_Order_List;
  bool customMoves = false;
  std::vector<engine::Ref<Moves>> SpecialMoves;
  std::vector<engine::Ref<Moves>> ComboMoves;
  std::vector<std::int32_t> SuperPunchesList;
  std::vector<std::int32_t> SuperKicksList;
  std::int32_t CheckErrorInt = 0;
  std::int32_t ColorSwitchInt = 0;
  // Starts with alpha 0, while table rows have alpha 1, so the initial value is not one of the
  // table's colours.
  engine::Color HairColorSetup{0.0f, 0.0f, 0.0f, 0.0f};
  bool Unlock_In_Career = false;
  std::int32_t Stage_OF_Unlocking = 0;
  std::string WeightClass_To_Unlock;

  // 97-115: special abilities
  bool ExtraBlock_Bool = false;
  // The order of these flags is a contract with AbilityFlag and AbilityFlagNames: ExtraBlock_Bool
  // is index 0, this one 1 and Hits_30_Gives_extra_Combo 18. A flag inserted in between shifts
  // every later index, and both methods must follow. Renaming one in the name list also changes
  // its preference key, so a value stored under the old key is no longer found.
  bool ExtraTimeBlock_Bool = false;
  bool ExtraTimeDodge_Bool = false;
  bool ExtraTimeOnClinch_Bool = false;
  bool ExtraRegenClinch_Bool = false;
  bool ClinchOnCriticalEvent_Bool = false;
  bool CriticalStartWithBlock_Bool = false;
  bool StaminaBoost_On_CriticalEvent_Bool = false;
  bool StaminaBoostOnCombo_Bool = false;
  bool Rage_When_You_are_inCritical_Bool = false;
  bool Rage_When_You_Cause_Critcial_Bool = false;
  bool ExtraTimeCriticalEventBool = false;
  bool ComboBoost_Gives_More_Damage = false;
  bool BigStepBackward_Bool = false;
  bool ReducedStaminaCoost_Bool = false;
  bool SpecialPunchesHaveChanceToCauseCuts_Bool = false;
  bool Hits_25_InRow_GivesStaminaBoost = false;
  bool Hits_30_InRow_Gives_SpecialPunch = false;
  bool Hits_30_Gives_extra_Combo = false;

  // The 19 ability flags' names, in declaration order; each is also its preference key.
  static const std::array<const char*, 19>& AbilityFlagNames();
  // The ability flag of index 0..18 (declaration order).
  bool& AbilityFlag(int index);
};

}  // namespace game
