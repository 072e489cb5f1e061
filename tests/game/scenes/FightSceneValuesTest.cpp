/*
 * Feeds JSON text to FightSceneValues::Parse and checks the record it fills, the error string and
 * the captured log. Parse has three outcomes here: good text overwrites the fields it names,
 * malformed text returns false with an error, and a number outside its range returns true but logs
 * a warning and leaves that field alone. Fields the text doesn't name keep the record's own
 * defaults, so most tests start from a fresh record. The last two tests read the shipped file from
 * the content folder, so editing that file can fail them without any code change.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/LogCapture.h"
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
  // The text has no such key, so 1.01 is the record's default and shows that a partial file is
  // enough.
  EXPECT_FLOAT_EQ(values.standingRootHeight, 1.01f);
  EXPECT_FLOAT_EQ(values.ragePercentagePlayer2, 100.0f);
  EXPECT_FLOAT_EQ(values.rageIntervalPlayer1, 4.0f);
  // Only player 2's percentage is in the "rage" object. Player 1's stays at its default of 3, so
  // naming a group doesn't reset the members it leaves out.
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
  // The curve is given as [time, value] pairs. Evaluating exactly at the two key times, 0 and 1,
  // must return the keys' own values, so the test doesn't depend on how the curve blends between
  // them.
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
  // "meters" is present but holds only comboInterval, so 12 is the default of a sibling that was
  // left out.
  EXPECT_EQ(values.superPunchIntervall, 12);
}

TEST(FightSceneValuesTest, RefusesMalformedFilesAndKeepsTheDefaults) {
  // Wrong types, wrong array lengths, fractions for whole numbers and numbers too large for their
  // type all fail the whole parse. This differs from a readable number outside its range, which
  // costs only its own field: timeInt 2.5 belongs here, timeInt 0 in the next test.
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
      R"({"meters": {"clinchInterval": 2.5}})",
      R"({"miniGame": {"hardTime": "hard"}})",
      R"({"rage": {"intervalPlayer1": "often"}})",
      R"({"rage": 100})",
      R"({"multiplayerPhases": {"focusTime": [[1, 2]]}})",
      R"({"multiplayerPhases": {"rageTime": [[3, 2], [3, 2], [3, 2], [3, 2], [3, 2], [3, 2], [3, 2], [3, 2], [3, 2]]}})",
      R"({"multiplayerPhases": [1, 2]})",
  };
  for (const char* text : cases) {
    // A fresh record and error string for each text, so a message or value left by one case can't
    // satisfy the checks of the next.
    game::FightSceneValues values;
    std::string error;
    EXPECT_FALSE(game::FightSceneValues::Parse(text, values, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    // The default z is -2.5. In the case [1e300, 0, 0] the z itself is readable, so a vector
    // stored element by element before the whole was accepted would show 0 here.
    EXPECT_FLOAT_EQ(values.player1Start.z, -2.5f) << text;
  }
}

// A number out of its range costs that value alone: a warning names the file and the field, the
// value keeps its default and the rest of the file reads.
TEST(FightSceneValuesTest, AValueOutOfItsRangeIsLoggedAndKeepsItsDefault) {
  struct Case {
    // A JSON object with exactly one bad value. It needs at least one member, because the loop
    // inserts another one in front of it.
    const char* text;
    // The dotted path, group then key, that the warning must quote.
    const char* field;
  };
  const Case cases[] = {
      // A first round that never ends, or ends at once.
      {R"({"firstRound": {"timer": 3e38}})", "firstRound.timer"},
      {R"({"firstRound": {"timer": -1}})", "firstRound.timer"},
      {R"({"firstRound": {"timeInt": 0}})", "firstRound.timeInt"},
      {R"({"firstRound": {"timeInt": 2000000000}})", "firstRound.timeInt"},
      {R"({"firstRound": {"speedTime": 0}})", "firstRound.speedTime"},
      {R"({"firstRound": {"speedTime": 1e30}})", "firstRound.speedTime"},
      // Fighters that start without health, or with more than their full health.
      {R"({"fightCore": {"lifePercentage": 0}})", "fightCore.lifePercentage"},
      {R"({"fightCore": {"lifePercentage": 250}})", "fightCore.lifePercentage"},
      {R"({"fightCore": {"facingTimerFloat": -0.5}})", "fightCore.facingTimerFloat"},
      // The bar's and the meters' divisors.
      {R"({"miniGame": {"intervallGet": 0}})", "miniGame.intervallGet"},
      {R"({"miniGame": {"interval": -0.25}})", "miniGame.interval"},
      {R"({"miniGame": {"hardTime": 1.5}})", "miniGame.hardTime"},
      {R"({"meters": {"superPunchIntervall": 0}})", "meters.superPunchIntervall"},
      {R"({"meters": {"comboInterval": -3}})", "meters.comboInterval"},
      {R"({"meters": {"clinchInterval": 0}})", "meters.clinchInterval"},
      {R"({"grapple": {"rotationDelay": 1e9}})", "grapple.rotationDelay"},
      {R"({"grapple": {"randomGroundInterval": 0}})", "grapple.randomGroundInterval"},
      {R"({"grapple": {"randomGroundChance": 101}})", "grapple.randomGroundChance"},
      {R"({"rage": {"percentagePlayer1": -5}})", "rage.percentagePlayer1"},
      {R"({"rage": {"intervalPlayer2": 0}})", "rage.intervalPlayer2"},
  };
  // An untouched record supplies the expected numbers, so changing a default doesn't mean editing
  // this test.
  const game::FightSceneValues defaults;
  for (const Case& c : cases) {
    // The bad value beside a good one, which still reads.
    std::string text = c.text;
    // Position 1 is just after the opening brace: {"rage": ...} becomes {"player1Start": [1, 2,
    // 3], "rage": ...}. The inserted text ends in a comma, which is why an empty object can't be a
    // case.
    text.insert(1, R"("player1Start": [1, 2, 3], )");
    // One capture per case, so the count of exactly one warning below belongs to this text alone.
    engine::LogCapture log;
    game::FightSceneValues values;
    std::string error;
    ASSERT_TRUE(game::FightSceneValues::Parse(text, values, error)) << text << ": " << error;
    EXPECT_FLOAT_EQ(values.player1Start.z, 3.0f) << text;
    // Must stop the test on failure, because the next line takes the first entry and there may be
    // none. It also relies on the warning being the first thing logged.
    ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1u) << text;
    const std::string& warning = log.Entries().front().message;
    EXPECT_NE(warning.find(game::FightSceneValues::Path), std::string::npos) << warning;
    // The quotes are part of the search, so a longer path that merely contains this one doesn't
    // count as a match.
    EXPECT_NE(warning.find(std::string("\"") + c.field + "\""), std::string::npos) << warning;
    EXPECT_NE(warning.find("default"), std::string::npos) << warning;
    // Every field that some case spoils is compared in every case, which also catches a bad value
    // landing in the wrong field. A new case for another field needs its own line here.
    EXPECT_FLOAT_EQ(values.firstRoundTimer, defaults.firstRoundTimer) << text;
    EXPECT_EQ(values.firstRoundTimeInt, defaults.firstRoundTimeInt) << text;
    EXPECT_FLOAT_EQ(values.firstRoundSpeedTime, defaults.firstRoundSpeedTime) << text;
    EXPECT_FLOAT_EQ(values.lifePercentage, defaults.lifePercentage) << text;
    EXPECT_FLOAT_EQ(values.facingTimerFloat, defaults.facingTimerFloat) << text;
    EXPECT_FLOAT_EQ(values.intervallGet, defaults.intervallGet) << text;
    EXPECT_FLOAT_EQ(values.interval, defaults.interval) << text;
    EXPECT_FLOAT_EQ(values.hardTime, defaults.hardTime) << text;
    EXPECT_EQ(values.superPunchIntervall, defaults.superPunchIntervall) << text;
    EXPECT_EQ(values.comboInterval, defaults.comboInterval) << text;
    EXPECT_EQ(values.clinchInterval, defaults.clinchInterval) << text;
    EXPECT_FLOAT_EQ(values.rotationDelay, defaults.rotationDelay) << text;
    EXPECT_FLOAT_EQ(values.randomGroundInterval, defaults.randomGroundInterval) << text;
    EXPECT_FLOAT_EQ(values.randomGroundChance, defaults.randomGroundChance) << text;
    EXPECT_FLOAT_EQ(values.ragePercentagePlayer1, defaults.ragePercentagePlayer1) << text;
    EXPECT_FLOAT_EQ(values.rageIntervalPlayer2, defaults.rageIntervalPlayer2) << text;
  }
}

// The ends of each range are inside it; the shipped file is inside every range.
TEST(FightSceneValuesTest, TheEndsOfTheRangesAndTheShippedValuesRead) {
  engine::LogCapture log;
  game::FightSceneValues values;
  std::string error;
  // Each number sits on an edge the previous test steps over: timeInt 1 reads where 0 is refused,
  // and hardTime 1 reads where 1.5 is refused.
  ASSERT_TRUE(game::FightSceneValues::Parse(
      R"({"firstRound": {"timer": 60, "timeInt": 1, "speedTime": 0.1}, "fightCore": {"lifePercentage": 1},
          "miniGame": {"hardTime": 1}, "meters": {"comboInterval": 1}, "rage": {"percentagePlayer2": 0}})",
      values, error))
      << error;
  // Parse also returns true when it drops a value, so only the absence of warnings shows that each
  // number was accepted.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
  EXPECT_FLOAT_EQ(values.firstRoundTimer, 60.0f);
  EXPECT_EQ(values.firstRoundTimeInt, 1);
  EXPECT_FLOAT_EQ(values.firstRoundSpeedTime, 0.1f);
  EXPECT_FLOAT_EQ(values.lifePercentage, 1.0f);
  EXPECT_FLOAT_EQ(values.hardTime, 1.0f);
  EXPECT_EQ(values.comboInterval, 1);
  EXPECT_FLOAT_EQ(values.ragePercentagePlayer2, 0.0f);

  // Without the variable the path starts at the working directory. The null check is needed
  // because a std::string can't be built from a null pointer.
  const char* root = std::getenv("PROJECT_SOURCE_DIR");
  std::ifstream file(std::string(root != nullptr ? root : ".") + "/content/" + game::FightSceneValues::Path);
  ASSERT_TRUE(file);
  std::stringstream text;
  text << file.rdbuf();
  game::FightSceneValues shipped;
  ASSERT_TRUE(game::FightSceneValues::Parse(text.str(), shipped, error)) << error;
  // The same capture has run since the start of the test, so zero covers both parses. The message
  // after << is evaluated only on failure, when there is an entry for front() to return.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << log.Entries().front().message;
}

// A rage phase as long as its focus phase would never end: the shipped ranges keep below.
TEST(FightSceneValuesTest, TheShippedRagePhasesAreShorterThanTheirFocusPhases) {
  const char* root = std::getenv("PROJECT_SOURCE_DIR");
  std::ifstream file(std::string(root != nullptr ? root : ".") + "/content/" + game::FightSceneValues::Path);
  ASSERT_TRUE(file);
  std::stringstream text;
  text << file.rdbuf();
  game::FightSceneValues values;
  // Clears the default focus ranges, so the check for a minimum above zero shows that the file
  // supplied them. This relies on a cleared range having a minimum of zero.
  values.focusTime = {};
  std::string error;
  ASSERT_TRUE(game::FightSceneValues::Parse(text.str(), values, error)) << error;
  for (std::size_t i = 0; i < game::FightSceneValues::PhaseStages; ++i) {
    EXPECT_GT(values.focusTime[i].min, 0.0f) << "stage " << i + 1;
    // Compares the worst case, the longest rage against the shortest focus. With a focus of 10 to
    // 15, a rage of 3 to 8 passes, while one of 3 to 10 fails because equal lengths aren't
    // allowed.
    EXPECT_LT(values.rageTime[i].max, values.focusTime[i].min) << "stage " << i + 1;
  }
}

}  // namespace
