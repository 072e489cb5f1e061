#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "game/scenes/FightSceneValues.h"

namespace {

TEST(FightSceneValuesTest, ReadsTheValuesItNames) {
  game::FightSceneValues values;
  std::string error;
  ASSERT_TRUE(game::FightSceneValues::Parse(
      R"({"player1Start": [1, 2, 3], "firstRound": {"speedTime": 1.5}, "skipCornerBool": true,
          "rage": {"percentagePlayer2": 100, "intervalPlayer1": 4}})",
      values, error))
      << error;
  EXPECT_FLOAT_EQ(values.player1Start.z, 3.0f);
  EXPECT_FLOAT_EQ(values.firstRoundSpeedTime, 1.5f);
  EXPECT_TRUE(values.skipCornerBool);
  EXPECT_FLOAT_EQ(values.standingRootHeight, 1.01f);
  EXPECT_FLOAT_EQ(values.ragePercentagePlayer2, 100.0f);
  EXPECT_FLOAT_EQ(values.rageIntervalPlayer1, 4.0f);
  EXPECT_FLOAT_EQ(values.ragePercentagePlayer1, 3.0f);
}

TEST(FightSceneValuesTest, ReadsTheFightCoreValues) {
  game::FightSceneValues values;
  std::string error;
  ASSERT_TRUE(game::FightSceneValues::Parse(
      R"({"fightCore": {"lifePercentage": 80, "facingTimerFloat": 0.5,
                        "staminaRegeneration": [[0, 0.1], [1, 0.3]]}})",
      values, error))
      << error;
  EXPECT_FLOAT_EQ(values.lifePercentage, 80.0f);
  EXPECT_FLOAT_EQ(values.facingTimerFloat, 0.5f);
  EXPECT_FLOAT_EQ(values.staminaRegeneration.Evaluate(0.0f), 0.1f);
  EXPECT_FLOAT_EQ(values.staminaRegeneration.Evaluate(1.0f), 0.3f);
}

TEST(FightSceneValuesTest, ReadsTheGrapplingValues) {
  game::FightSceneValues values;
  std::string error;
  ASSERT_TRUE(game::FightSceneValues::Parse(
      R"({"miniGame": {"intervallGet": 8, "interval": 0.5, "hardTime": 0, "guitineDmg_P2": 3},
          "meters": {"comboInterval": 4}})",
      values, error))
      << error;
  EXPECT_FLOAT_EQ(values.intervallGet, 8.0f);
  EXPECT_FLOAT_EQ(values.interval, 0.5f);
  EXPECT_FLOAT_EQ(values.hardTime, 0.0f) << "a bar that never shrinks is allowed";
  EXPECT_FLOAT_EQ(values.guitineDmgP2, 3.0f);
  EXPECT_EQ(values.comboInterval, 4);
  EXPECT_EQ(values.superPunchIntervall, 12);
}

TEST(FightSceneValuesTest, RefusesMalformedFilesAndKeepsTheDefaults) {
  const char* cases[] = {
      "not json",
      R"({"player1Start": [1, 2]})",
      R"({"player1Start": "front"})",
      R"({"firstRound": 3})",
      R"({"skipCornerBool": 1})",
      R"({"greetPos": [[0, 0, 0]]})",
      R"({"fightCore": 3})",
      R"({"fightCore": {"lifePercentage": "all"}})",
      R"({"fightCore": {"staminaRegeneration": []}})",
      R"({"fightCore": {"staminaRegeneration": [[0, 1, 2]]}})",
      R"({"fightCore": {"staminaRegeneration": [[0, "x"]]}})",
      // Numbers a float or an int cannot hold.
      R"({"player1Start": [1e300, 0, 0]})",
      R"({"firstRound": {"timeInt": 1e30}})",
      R"({"firstRound": {"timeInt": 2.5}})",
      R"({"fightCore": {"staminaRegeneration": [[0, 1e300]]}})",
      R"({"hitbox": {"radius": true}})",
      R"({"hints": ["one", 2]})",
      "[1, 2, 3]",
      // The bar's and the meters' divisors must be positive.
      R"({"miniGame": {"intervallGet": 0}})",
      R"({"miniGame": {"interval": -0.25}})",
      R"({"meters": {"superPunchIntervall": 0}})",
      R"({"meters": {"comboInterval": -3}})",
      R"({"meters": {"clinchInterval": 0}})",
      R"({"meters": {"clinchInterval": 2.5}})",
      R"({"miniGame": {"hardTime": "hard"}})",
      R"({"rage": {"intervalPlayer1": "often"}})",
      R"({"rage": 100})",
      R"({"multiplayerPhases": {"focusTime": [[1, 2]]}})",
      R"({"multiplayerPhases": {"rageTime": [[3, 2], [3, 2], [3, 2], [3, 2], [3, 2], [3, 2], [3, 2], [3, 2], [3, 2]]}})",
      R"({"multiplayerPhases": [1, 2]})",
  };
  for (const char* text : cases) {
    game::FightSceneValues values;
    std::string error;
    EXPECT_FALSE(game::FightSceneValues::Parse(text, values, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_FLOAT_EQ(values.player1Start.z, -2.5f) << text;
  }
}

// A rage phase as long as its focus phase would never end: the shipped ranges keep below.
TEST(FightSceneValuesTest, TheShippedRagePhasesAreShorterThanTheirFocusPhases) {
  const char* root = std::getenv("PROJECT_SOURCE_DIR");
  std::ifstream file(std::string(root != nullptr ? root : ".") + "/content/" + game::FightSceneValues::Path);
  ASSERT_TRUE(file);
  std::stringstream text;
  text << file.rdbuf();
  game::FightSceneValues values;
  values.focusTime = {};
  std::string error;
  ASSERT_TRUE(game::FightSceneValues::Parse(text.str(), values, error)) << error;
  for (std::size_t i = 0; i < game::FightSceneValues::PhaseStages; ++i) {
    EXPECT_GT(values.focusTime[i].min, 0.0f) << "stage " << i + 1;
    EXPECT_LT(values.rageTime[i].max, values.focusTime[i].min) << "stage " << i + 1;
  }
}

}  // namespace
