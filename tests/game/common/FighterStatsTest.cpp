/*
 * Checks how a FighterStats record turns its enumerations into derived fields: paint row and
 * colour, style text and ground values, weight class text and attack ids. Each test sets the
 * inputs, calls the deriving method and reads the result from the same record. A colour takes two
 * calls, HairColorSwitch or BeardColorSwitch for the row and then ColorSwitchFunc for the colour,
 * while CalcAvaiblePunches derives the style and weight class along with the ids. Casts force in
 * values outside an enumeration, to settle which fields then stay and which are emptied.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/LogCapture.h"
#include "game/common/FighterStats.h"

using game::FighterStats;
using HC = FighterStats::HairColor;
using BC = FighterStats::BeardColor;
using SP = FighterStats::SuperPunches1;
using SC = FighterStats::SuperCombo1;

TEST(FighterStats, DefaultsOfAFreshRecord) {
  FighterStats s;
  EXPECT_EQ(s.Prefab_MeshName, "Base");
  EXPECT_EQ(s.Height, 170);
  EXPECT_FLOAT_EQ(s.TrainingBoost, 1.0f);
  for (float stat : {s.Health, s.Power, s.Speed, s.Stamina, s.Defense}) {
    EXPECT_FLOAT_EQ(stat, 100.0f);
  }
  // Strength adds up the five stats: 5 * 100 = 500.
  EXPECT_FLOAT_EQ(s.Strength(), 500.0f);
  EXPECT_EQ(s.weightclass, FighterStats::WeightClass::Lightweight);
  EXPECT_EQ(s.fightingStyle, FighterStats::FightingStyle::CLASSIC);
  EXPECT_EQ(s.haircolor, HC::Blond_Light);
  EXPECT_EQ(s.beardColor, BC::Nothing);
  EXPECT_EQ(s.HairColorSetup, (engine::Color{0, 0, 0, 0}));
  EXPECT_FALSE(s.monster);
  EXPECT_FALSE(s.Hits_30_Gives_extra_Combo);
}

// A hair colour, the table row it must choose, and that row's red, green and blue from 0 to 255.
struct ColourCase {
  HC hair;
  int row;
  int r, g, b;
};

// Runs the test once per colour, so a wrong row is reported by itself.
class HairColourTable : public ::testing::TestWithParam<ColourCase> {};

TEST_P(HairColourTable, PaintsTheRowOfTheTable) {
  const ColourCase c = GetParam();
  FighterStats s;
  s.haircolor = c.hair;
  s.HairColorSwitch();
  EXPECT_EQ(s.ColorSwitchInt, c.row);
  s.ColorSwitchFunc();
  // The table's numbers become fractions of 255 with full alpha; Blond_Light's red of 211 gives
  // 211 / 255, about 0.827.
  EXPECT_EQ(s.HairColorSetup, (engine::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f}));
}

// Covers rows 0 to 16 once each. The row cannot be guessed from a colour's neighbours: Gray has 11
// and Purple 12, but Ginger between them has 15.
INSTANTIATE_TEST_SUITE_P(
    AllHairColours, HairColourTable,
    ::testing::Values(ColourCase{HC::Blond_Light, 0, 211, 167, 120}, ColourCase{HC::Medium_Blond, 1, 193, 142, 97},
                      ColourCase{HC::Blond_Dark, 2, 160, 123, 87}, ColourCase{HC::Brown, 3, 100, 75, 50},
                      ColourCase{HC::Brown_Dark, 4, 62, 35, 20}, ColourCase{HC::Brown_VeryDark, 5, 44, 22, 8},
                      ColourCase{HC::Black, 6, 31, 30, 30}, ColourCase{HC::LightRed, 7, 90, 15, 15},
                      ColourCase{HC::Medium_Red, 8, 181, 63, 63}, ColourCase{HC::Red, 9, 200, 15, 15},
                      ColourCase{HC::Orange, 10, 215, 100, 23}, ColourCase{HC::Gray, 11, 155, 155, 155},
                      ColourCase{HC::Ginger, 15, 162, 73, 38}, ColourCase{HC::Purple, 12, 95, 43, 147},
                      ColourCase{HC::Blue, 13, 0, 0, 255}, ColourCase{HC::Green, 14, 103, 160, 50},
                      ColourCase{HC::White, 16, 255, 255, 255}));

TEST(FighterStats, UnknownHairColourLogsAndKeepsTheRow) {
  FighterStats s;
  // Stands for a row chosen earlier. An unknown colour leaves it in place, so painting afterwards
  // would use the old row.
  s.ColorSwitchInt = 4;
  s.haircolor = static_cast<HC>(17);
  engine::LogCapture log;
  s.HairColorSwitch();
  EXPECT_EQ(s.ColorSwitchInt, 4);
  EXPECT_TRUE(log.Contains("NOTHING"));
}

// Beards share the paint rows of the hair. The beard colours listed reach rows 0 to 14, so none of
// them lands on Ginger's 15 or White's 16.
TEST(FighterStats, BeardColoursMapToTheHairRowOfTheSameName) {
  const std::vector<std::pair<BC, int>> cases{
      {BC::Blond_Light, 0},    {BC::Medium_Blond, 1}, {BC::Blond_Dark, 2}, {BC::Brown, 3},      {BC::Brown_Dark, 4},
      {BC::Brown_VeryDark, 5}, {BC::Black, 6},        {BC::LightRed, 7},   {BC::Medium_Red, 8}, {BC::Red, 9},
      {BC::Orange, 10},        {BC::Gray, 11},        {BC::Purple, 12},    {BC::Blue, 13},      {BC::Green, 14}};
  for (const auto& [beard, row] : cases) {
    FighterStats s;
    s.beardColor = beard;
    s.BeardColorSwitch();
    EXPECT_EQ(s.ColorSwitchInt, row) << static_cast<int>(beard);
  }
  // None of these values picks a row, so the 7 stays and a message is logged.
  for (int bad : {0, 16, -1}) {
    FighterStats s;
    s.ColorSwitchInt = 7;
    s.beardColor = static_cast<BC>(bad);
    engine::LogCapture log;
    s.BeardColorSwitch();
    EXPECT_EQ(s.ColorSwitchInt, 7);
    EXPECT_TRUE(log.Contains("NOTHING")) << bad;
  }
}

// Rows run from 0 to 16, which makes -1 and 17 the nearest ones outside. Unlike an unknown colour,
// a bad row is not logged, so the only sign of it is a colour that did not change.
TEST(FighterStats, ColourRowOutsideTheTableChangesNothingSilently) {
  FighterStats s;
  s.HairColorSetup = engine::Color{0.1f, 0.2f, 0.3f, 0.4f};
  for (int row : {-1, 17, 100}) {
    s.ColorSwitchInt = row;
    engine::LogCapture log;
    s.ColorSwitchFunc();
    EXPECT_EQ(s.HairColorSetup, (engine::Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_TRUE(log.Entries().empty());
  }
}

// FREESTYLE and BRUISER stand out with a GroundPercentage of 60 and 50 and three ground steps; the
// other six styles share 20 and one step. The order list is the same for all eight.
TEST(FighterStats, StyleTable) {
  struct Row {
    int style;
    const char* name;
    float ground;
    int steps;
  };
  const std::vector<Row> rows{{0, "CLASSIC", 20, 1}, {1, "STANDARD", 20, 1},  {2, "FREESTYLE", 60, 3},
                              {3, "BRAWLER", 20, 1}, {4, "BRUISER", 50, 3},   {5, "STING", 20, 1},
                              {6, "FURY", 20, 1},    {7, "OLD SCHOOL", 20, 1}};
  const std::vector<std::string> order{"K", "P", "K", "K", "P", "K", "K", "P", "K", "CD"};
  for (const Row& row : rows) {
    FighterStats s;
    // The list must be replaced and not appended to, so this entry may not survive.
    s.FightingStyle_Order_List = {"stale"};
    s.fightingStyle = static_cast<FighterStats::FightingStyle>(row.style);
    s.Fighting_Style();
    EXPECT_EQ(s.FightinStyle_String, row.name);
    EXPECT_FLOAT_EQ(s.GroundPercentage, row.ground);
    EXPECT_EQ(s.GroundStepsInt, row.steps);
    EXPECT_EQ(s.FightingStyle_Order_List, order);
  }
}

// An unknown style empties the order list but leaves the text, the percentage and the steps as
// they were. The record then holds the old style's values beside an empty list.
TEST(FighterStats, UnknownStyleLogsAndLeavesTheDerivedFields) {
  FighterStats s;
  s.FightinStyle_String = "FURY";
  s.GroundPercentage = 33;
  s.GroundStepsInt = 2;
  s.FightingStyle_Order_List = {"K"};
  s.fightingStyle = static_cast<FighterStats::FightingStyle>(9);
  engine::LogCapture log;
  s.Fighting_Style();
  EXPECT_TRUE(log.Contains("NOTHING"));
  EXPECT_EQ(s.FightinStyle_String, "FURY");
  EXPECT_FLOAT_EQ(s.GroundPercentage, 33);
  EXPECT_EQ(s.GroundStepsInt, 2);
  EXPECT_TRUE(s.FightingStyle_Order_List.empty());
}

// The list holds just the record's own class. For an unknown class it ends up empty, while the
// text keeps the class from before.
TEST(FighterStats, WeightClasses) {
  const std::vector<std::pair<int, const char*>> rows{{0, "Lightweight"}, {1, "Middleweight"}, {2, "Heavyweight"}};
  for (const auto& [wc, text] : rows) {
    FighterStats s;
    s.weightclass = static_cast<FighterStats::WeightClass>(wc);
    s.Weight_Classes();
    EXPECT_EQ(s.WeightClassString, text);
    EXPECT_EQ(s.WeightClass_List, std::vector<std::string>{text});
  }
  FighterStats s;
  s.WeightClassString = "Heavyweight";
  s.WeightClass_List = {"Heavyweight"};
  s.weightclass = static_cast<FighterStats::WeightClass>(3);
  engine::LogCapture log;
  s.Weight_Classes();
  EXPECT_TRUE(s.WeightClass_List.empty());
  EXPECT_EQ(s.WeightClassString, "Heavyweight");
  EXPECT_TRUE(log.Contains("NOTHING"));
}

TEST(FighterStats, SuperPunchSlotsGiveTheirAttackIds) {
  // Every slot value in order: 1..13 -> 100..112, 14 -> 113, 15..17 -> 115..117; nothing gives 114.
  std::vector<std::int32_t> expected;
  // Slot 3 is the only one filled, yet its id is expected at index 0: empty slots take no place in
  // the list.
  for (int v = 1; v <= 17; ++v) {
    FighterStats s;
    s.superpunches3 = static_cast<SP>(v);
    s.CalcAvaiblePunches();
    ASSERT_EQ(s.SuperPunchesList.size(), 1u) << v;
    // The offset grows by one after value 14: 14 gives 99 + 14 = 113, but 15 gives 100 + 15 = 115.
    const std::int32_t want = v <= 13 ? 99 + v : (v == 14 ? 113 : 100 + v);
    EXPECT_EQ(s.SuperPunchesList[0], want) << v;
    EXPECT_NE(s.SuperPunchesList[0], 114);
  }
}

// Punch slots 1, 4, 5 and 7 give 113, 115, 117 and 115: slot order is kept and the repeated
// SteppingJab is not merged. Combo ids lie 12 above the combo's number, so Combo1 gives 13 and
// Combo15 gives 27. The 999 entries from before must be gone.
TEST(FighterStats, CalcAvaiblePunchesKeepsSlotOrderAndDuplicates) {
  FighterStats s;
  s.superpunches1 = SP::RightOverHeadPunch;
  s.superpunches2 = SP::None;
  s.superpunches4 = SP::SteppingJab;
  s.superpunches5 = SP::BREAKER;
  s.superpunches7 = SP::SteppingJab;
  s.superkicks1 = SC::Combo1;
  s.superkicks6 = SC::Combo15;
  s.SuperPunchesList = {999};
  s.SuperKicksList = {999};
  s.weightclass = FighterStats::WeightClass::Middleweight;
  s.fightingStyle = FighterStats::FightingStyle::BRUISER;
  s.CalcAvaiblePunches();
  EXPECT_EQ(s.SuperPunchesList, (std::vector<std::int32_t>{113, 115, 117, 115}));
  EXPECT_EQ(s.SuperKicksList, (std::vector<std::int32_t>{13, 27}));
  // The enumeration lists keep one entry per slot, None included, seven for punches and six for
  // kicks. The id lists leave None out, so an index in one does not fit the other.
  EXPECT_EQ(s.SuperPunchesEnums.size(), 7u);
  EXPECT_EQ(s.SuperPunchesEnums[1], SP::None);
  EXPECT_EQ(s.SuperCombosEnums.size(), 6u);
  EXPECT_EQ(s.FightinStyle_String, "BRUISER");
  EXPECT_EQ(s.WeightClassString, "Middleweight");
}

// Empty slots do not cut the calculation short; the style and the weight class are still derived.
TEST(FighterStats, CalcAvaiblePunchesWithEmptySlotsStillDerivesStyleAndClass) {
  FighterStats s;
  s.fightingStyle = FighterStats::FightingStyle::OLD_SCHOOLD;
  s.weightclass = FighterStats::WeightClass::Heavyweight;
  s.CalcAvaiblePunches();
  EXPECT_TRUE(s.SuperPunchesList.empty());
  EXPECT_TRUE(s.SuperKicksList.empty());
  EXPECT_EQ(s.FightinStyle_String, "OLD SCHOOL");
  EXPECT_EQ(s.FightingStyle_Order_List.size(), 10u);
  EXPECT_EQ(s.WeightClass_List, std::vector<std::string>{"Heavyweight"});
}

// Both values lie just past the highest valid ones, 17 for punches and 15 for combos.
TEST(FighterStats, OutOfRangeSlotsLogAndAddNothing) {
  FighterStats s;
  s.superpunches1 = static_cast<SP>(18);
  s.superkicks1 = static_cast<SC>(16);
  engine::LogCapture log;
  s.CalcAvaiblePunches();
  EXPECT_TRUE(s.SuperPunchesList.empty());
  EXPECT_TRUE(s.SuperKicksList.empty());
  EXPECT_TRUE(log.Contains("NOTHING"));
}

// AbilityFlag and AbilityFlagNames share one index, so a number picks a flag and its key together.
// The odd spellings belong to the keys: a stored key is found again only if it matches letter for
// letter, so correcting one would lose the stored value.
TEST(FighterStats, AbilityFlagsAreAddressedByTheirPreferenceKeys) {
  FighterStats s;
  const auto& names = FighterStats::AbilityFlagNames();
  EXPECT_STREQ(names[0], "ExtraBlock_Bool");
  EXPECT_STREQ(names[10], "Rage_When_You_Cause_Critcial_Bool");
  EXPECT_STREQ(names[18], "Hits_30_Gives_extra_Combo");
  // AbilityFlag hands out the field itself, so assigning to the result changes the named member.
  s.AbilityFlag(14) = true;
  EXPECT_TRUE(s.ReducedStaminaCoost_Bool);
  s.AbilityFlag(5) = true;
  EXPECT_TRUE(s.ClinchOnCriticalEvent_Bool);
}
