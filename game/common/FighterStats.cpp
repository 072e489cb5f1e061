/*
 * Derives a fighter's working values from the choices in its record: attack numbers, style and
 * class strings, ground values and colours. CalcAvaiblePunches rebuilds the move lists from the
 * chosen slots and custom moves, then refreshes style and class. Colour takes two steps:
 * HairColorSwitch or BeardColorSwitch stores a table row in ColorSwitchInt, and ColorSwitchFunc
 * turns that row into HairColorSetup. Both switches share that one field, so each must be followed
 * by ColorSwitchFunc before the other runs.
 */
#include "game/common/FighterStats.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "game/common/Moves.h"

namespace game {

namespace {

struct Rgb {
  int r;
  int g;
  int b;
};

// ColorSwitchInt indexes these rows, so their order must match the numbers the two colour switches
// produce. An extra row fails to compile, but a removed one would leave a black, zero-filled row
// at the end.
constexpr std::array<Rgb, FighterStats::ColorTableSize> kColorTable{{
    {211, 167, 120},  // blond light
    {193, 142, 97},   // medium blond
    {160, 123, 87},   // blond dark
    {100, 75, 50},    // brown
    {62, 35, 20},     // brown dark
    {44, 22, 8},      // brown very dark
    {31, 30, 30},     // black
    {90, 15, 15},     // light red
    {181, 63, 63},    // medium red
    {200, 15, 15},    // red
    {215, 100, 23},   // orange
    {155, 155, 155},  // gray
    {95, 43, 147},    // purple
    {0, 0, 255},      // blue
    {103, 160, 50},   // green
    {162, 73, 38},    // ginger
    {255, 255, 255},  // white
}};

struct StyleRow {
  const char* name;
  float groundPercentage;
  int groundSteps;
};

// Indexed by the number of the FightingStyle value: 2 gives "FREESTYLE", 60 percent and 3 steps.
// That number is also saved in fighter files, so reordering rows would change the style of stored
// fighters.
constexpr std::array<StyleRow, 8> kStyleTable{{
    {"CLASSIC", 20.0f, 1},
    {"STANDARD", 20.0f, 1},
    {"FREESTYLE", 60.0f, 3},
    {"BRAWLER", 20.0f, 1},
    {"BRUISER", 50.0f, 3},
    {"STING", 20.0f, 1},
    {"FURY", 20.0f, 1},
    {"OLD SCHOOL", 20.0f, 1},
}};

// Every style in the table receives this same sequence.
constexpr std::array<const char*, 10> kOrderList{"K", "P", "K", "K", "P", "K", "K", "P", "K", "CD"};

void LogNothing() {
  engine::Log::Info("NOTHING");
}

}  // namespace

// Converts 0-255 channels to 0-1 with full alpha: row 15 (162, 73, 38) becomes about (0.635,
// 0.286, 0.149, 1). For a row outside the table `out` is left untouched.
bool FighterStats::ColorTableRow(int row, engine::Color& out) {
  if (row < 0 || row >= ColorTableSize) {
    return false;
  }
  const Rgb& c = kColorTable[static_cast<std::size_t>(row)];
  out = engine::Color{static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f,
                      static_cast<float>(c.b) / 255.0f, 1.0f};
  return true;
}

std::string FighterStats::StyleString(FightingStyle style) {
  const auto index = static_cast<std::int32_t>(style);
  if (index < 0 || index >= static_cast<std::int32_t>(kStyleTable.size())) {
    return {};
  }
  return kStyleTable[static_cast<std::size_t>(index)].name;
}

float FighterStats::Strength() const {
  return Health + Power + Speed + Stamina + Defense;
}

// Leaves one entry in the list for a known class. An unknown one empties the list but keeps the
// previous WeightClassString.
void FighterStats::Weight_Classes() {
  WeightClass_List.clear();
  switch (weightclass) {
    case WeightClass::Lightweight:
      WeightClassString = "Lightweight";
      break;
    case WeightClass::Middleweight:
      WeightClassString = "Middleweight";
      break;
    case WeightClass::Heavyweight:
      WeightClassString = "Heavyweight";
      break;
    default:
      LogNothing();
      return;
  }
  WeightClass_List.push_back(WeightClassString);
}

// A style outside the table empties the order list, while the style string and ground values keep
// what they held before.
void FighterStats::Fighting_Style() {
  FightingStyle_Order_List.clear();
  const auto index = static_cast<std::int32_t>(fightingStyle);
  if (index < 0 || index >= static_cast<std::int32_t>(kStyleTable.size())) {
    LogNothing();
    return;
  }
  FightingStyle_Order_List.assign(kOrderList.begin(), kOrderList.end());
  const StyleRow& row = kStyleTable[static_cast<std::size_t>(index)];
  FightinStyle_String = row.name;
  GroundPercentage = row.groundPercentage;
  GroundStepsInt = row.groundSteps;
}

// Appends without clearing, so the caller must empty SuperPunchesList and fill SuperPunchesEnums
// first. Slot value 0 adds nothing.
void FighterStats::Super_Punches1() {
  for (SuperPunches1 slot : SuperPunchesEnums) {
    const auto v = static_cast<std::int32_t>(slot);
    if (v == 0) {
      continue;
    }
    // The mapping has a gap: 1 to 13 give 100 to 112, 14 gives 113, and 15 to 17 give 115 to 117,
    // so 114 is never produced here.
    if (v >= 1 && v <= 13) {
      SuperPunchesList.push_back(99 + v);
    } else if (v == 14) {
      SuperPunchesList.push_back(113);
    } else if (v >= 15 && v <= 17) {
      SuperPunchesList.push_back(100 + v);
    } else {
      LogNothing();
    }
  }
}

void FighterStats::Super_Combo1() {
  for (SuperCombo1 slot : SuperCombosEnums) {
    const auto n = static_cast<std::int32_t>(slot);
    if (n == 0) {
      continue;
    }
    if (n >= 1 && n <= 15) {
      // Values 1 to 15 become 13 to 27. Combos go into SuperKicksList, which the caller must have
      // cleared.
      SuperKicksList.push_back(12 + n);
    } else {
      LogNothing();
    }
  }
}

void FighterStats::CalcAvaiblePunches() {
  // Clearing first keeps a repeated call from doubling the entries, since everything below
  // appends.
  SuperPunchesList.clear();
  SuperPunchesEnums = {superpunches1, superpunches2, superpunches3, superpunches4,
                       superpunches5, superpunches6, superpunches7};
  Super_Punches1();

  SuperKicksList.clear();
  SuperCombosEnums = {superkicks1, superkicks2, superkicks3, superkicks4, superkicks5, superkicks6};
  Super_Combo1();

  // Custom moves are added behind the slot moves rather than replacing them. References that
  // resolve to null are skipped, and repeated numbers are kept.
  if (customMoves) {
    for (const engine::Ref<Moves>& move : SpecialMoves) {
      if (const Moves* m = move.Get()) {
        SuperPunchesList.push_back(m->Attack_Int);
      }
    }
    for (const engine::Ref<Moves>& move : ComboMoves) {
      if (const Moves* m = move.Get()) {
        SuperKicksList.push_back(m->Attack_Int);
      }
    }
  }

  Fighting_Style();
  Weight_Classes();
}

void FighterStats::HairColorSwitch() {
  const auto v = static_cast<std::int32_t>(haircolor);
  // For these values the colour's number is already its table row. The colours named below are
  // matched by name because their numbers differ from their rows. An unmatched value leaves
  // ColorSwitchInt as it was.
  if ((v >= 0 && v <= 11) || v == 16) {
    ColorSwitchInt = v;
    return;
  }
  switch (haircolor) {
    case HairColor::Ginger:
      ColorSwitchInt = 15;
      break;
    case HairColor::Purple:
      ColorSwitchInt = 12;
      break;
    case HairColor::Blue:
      ColorSwitchInt = 13;
      break;
    case HairColor::Green:
      ColorSwitchInt = 14;
      break;
    default:
      LogNothing();
      break;
  }
}

// Beard numbering starts at 1, so 0 is not a colour here and leaves ColorSwitchInt unchanged. The
// ginger and white rows, 15 and 16, cannot be reached from a beard colour.
void FighterStats::BeardColorSwitch() {
  const auto v = static_cast<std::int32_t>(beardColor);
  if (v >= 1 && v <= 15) {
    // Blond_Light (1) .. Green (15) are the hair rows 0 .. 14 of the same name.
    ColorSwitchInt = v - 1;
    return;
  }
  LogNothing();
}

void FighterStats::ColorSwitchFunc() {
  engine::Color c;
  // An invalid row keeps the previous HairColorSetup, because the colour is copied only on
  // success.
  if (ColorTableRow(ColorSwitchInt, c)) {
    HairColorSetup = c;
  }
}

namespace {

// The ability flags in declaration order: the name they are stored by, and the field.
struct AbilityFlagRow {
  const char* name;
  bool FighterStats::*flag;
};

// A flag's position here is both its AbilityFlag index and its place in AbilityFlagNames, so the
// order has to stay stable for callers that use numbers. The count 19 is repeated in both
// functions and must change with the table.
constexpr AbilityFlagRow kAbilityFlags[19] = {
    {"ExtraBlock_Bool", &FighterStats::ExtraBlock_Bool},
    {"ExtraTimeBlock_Bool", &FighterStats::ExtraTimeBlock_Bool},
    {"ExtraTimeDodge_Bool", &FighterStats::ExtraTimeDodge_Bool},
    {"ExtraTimeOnClinch_Bool", &FighterStats::ExtraTimeOnClinch_Bool},
    {"ExtraRegenClinch_Bool", &FighterStats::ExtraRegenClinch_Bool},
    {"ClinchOnCriticalEvent_Bool", &FighterStats::ClinchOnCriticalEvent_Bool},
    {"CriticalStartWithBlock_Bool", &FighterStats::CriticalStartWithBlock_Bool},
    {"StaminaBoost_On_CriticalEvent_Bool", &FighterStats::StaminaBoost_On_CriticalEvent_Bool},
    {"StaminaBoostOnCombo_Bool", &FighterStats::StaminaBoostOnCombo_Bool},
    {"Rage_When_You_are_inCritical_Bool", &FighterStats::Rage_When_You_are_inCritical_Bool},
    {"Rage_When_You_Cause_Critcial_Bool", &FighterStats::Rage_When_You_Cause_Critcial_Bool},
    {"ExtraTimeCriticalEventBool", &FighterStats::ExtraTimeCriticalEventBool},
    {"ComboBoost_Gives_More_Damage", &FighterStats::ComboBoost_Gives_More_Damage},
    {"BigStepBackward_Bool", &FighterStats::BigStepBackward_Bool},
    {"ReducedStaminaCoost_Bool", &FighterStats::ReducedStaminaCoost_Bool},
    {"SpecialPunchesHaveChanceToCauseCuts_Bool", &FighterStats::SpecialPunchesHaveChanceToCauseCuts_Bool},
    {"Hits_25_InRow_GivesStaminaBoost", &FighterStats::Hits_25_InRow_GivesStaminaBoost},
    {"Hits_30_InRow_Gives_SpecialPunch", &FighterStats::Hits_30_InRow_Gives_SpecialPunch},
    {"Hits_30_Gives_extra_Combo", &FighterStats::Hits_30_Gives_extra_Combo},
};

}  // namespace

const std::array<const char*, 19>& FighterStats::AbilityFlagNames() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static const std::array<const char*, 19> names = [] {
    std::array<const char*, 19> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = kAbilityFlags[i].name;
    return out;
  }();
  return names;
}

bool& FighterStats::AbilityFlag(int index) {
  ENGINE_ASSERT(index >= 0 && index < 19, "FighterStats::AbilityFlag index out of range");
  // Applies the row's member pointer to this record and returns the field itself, so a caller can
  // set the flag as well as read it.
  return this->*kAbilityFlags[index].flag;
}

}  // namespace game
