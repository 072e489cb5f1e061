/*
 * Checks how an opponent's stats are derived from the player's for each game mode, and how
 * multiplayer opponents and their move levels are drawn. Modes go through ApplyMode, which reads
 * the stage from preferences and changes the opponent in place; the multiplayer path also writes a
 * save file and the preference keys for the fight. EndDraws replaces the random source, so a test
 * can force either end of a range and count the draws. Preferences last through a whole test, and
 * several checks rely on what an earlier call stored. The final tests cover loading and parsing
 * the multiplayer ranges.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "game/common/FighterStats.h"
#include "game/common/Stores.h"
#include "game/roster/StageStrength.h"
#include "tests/game/support/GameContentFixture.h"

using game::FighterStats;
using game::StageStrength;
using game::Stores;

namespace {

// Strength() is the sum of these five values, which is what the expected totals in the tests are
// built on.
void SetStats(FighterStats& f, float health, float power, float speed, float stamina, float defense) {
  f.Health = health;
  f.Power = power;
  f.Speed = speed;
  f.Stamina = stamina;
  f.Defense = defense;
}

// Draws that always give one end of the asked range, and count.
struct EndDraws {
  bool high = false;
  int floats = 0;
  std::vector<std::pair<int, int>> intRanges;
  // The returned callables hold a pointer to this object, so it has to outlive them and must not
  // be moved while they are in use.
  StageStrength::Random Source() {
    return StageStrength::Random{[this](float lo, float hi) {
                                   ++floats;
                                   return high ? hi : lo;
                                 },
                                 [this](int lo, int hi) {
                                   intRanges.emplace_back(lo, hi);
                                   // The upper bound of an integer draw is excluded, so the
                                   // highest value for the range 1 to 7 is 6. The float draw above
                                   // can return its upper end itself.
                                   return high ? hi - 1 : lo;
                                 }};
  }
};

class StageStrengthTest : public ::testing::Test {
 protected:
  // The player's stats all differ, so a stat copied to the wrong field would show. The opponent's
  // are equal and sum to 500, which makes uneven scaling visible.
  StageStrengthTest() {
    SetStats(player, 200, 300, 100, 250, 150);  // 1000
    SetStats(opponent, 100, 100, 100, 100, 100);
    player.Name = "Me";
    opponent.Name = "Them";
  }
  // The calls under test change the opponent in place, so it is put back to a total of 500 before
  // the next one.
  void Fresh() { SetStats(opponent, 100, 100, 100, 100, 100); }

  gametest::GameContentFixture fixture{"CharacterScene"};
  FighterStats player;
  FighterStats opponent;
  const float t1 = 1100.0f;  // the player's 1000 with a 10 % permanent boost
};

// Every challenge road and stage: the factor comes from the stage's range (both ends reached),
// is stored, and scales the opponent to T1 x (1 + f); a stage played again keeps it.
TEST_F(StageStrengthTest, ChallengeFactorsByRoadAndStage) {
  // One road: the keys for the last stage played and for the stored factor, then the low and high
  // end of the factor for stages 0 to 7.
  struct Row {
    const char* mode;
    const char* lastKey;
    const char* factorKey;
    float ranges[8][2];
  };
  const Row rows[] = {
      {"MW_Challenge",
       "My_Last_Opponent_Stage_MW",
       "ChallangeStrength_MW",
       {{-0.20f, -0.15f},
        {-0.15f, -0.10f},
        {-0.10f, -0.05f},
        {0.00f, 0.05f},
        {0.10f, 0.15f},
        {0.15f, 0.20f},
        {0.20f, 0.25f},
        {0.25f, 0.30f}}},
      {"Prison_Challenge",
       "My_Last_Opponent_Stage_Prison",
       "ChallangeStrength_Prison",
       {{-0.20f, -0.15f},
        {-0.10f, -0.05f},
        {-0.05f, -0.01f},
        {0.00f, 0.05f},
        {0.10f, 0.15f},
        {0.15f, 0.20f},
        {0.20f, 0.25f},
        {0.30f, 0.50f}}},
      {"HW_Challenge",
       "My_Last_Opponent_Stage_HW",
       "ChallangeStrength_HW",
       {{0.00f, 0.04f},
        {0.04f, 0.08f},
        {0.08f, 0.12f},
        {0.16f, 0.20f},
        {0.20f, 0.24f},
        {0.24f, 0.28f},
        {0.28f, 0.32f},
        {0.32f, 0.36f}}},
  };
  auto& prefs = Stores::Prefs();
  for (const Row& row : rows) {
    for (int stage = 0; stage < 8; ++stage) {
      // Stage 0 of the middleweight road at the low end gives 1100 x 0.80 = 880. The opponent's
      // 500 is multiplied by 1.76, so each stat becomes 176.
      for (bool high : {false, true}) {
        SCOPED_TRACE(std::string(row.mode) + " stage " + std::to_string(stage) + (high ? " high" : " low"));
        EndDraws draws{high, 0, {}};
        prefs.SetInt("My_Slected_Opponent_Stage", stage);
        // A last stage that differs from the selected one is what causes a draw. For stage 0 this
        // writes -1.
        prefs.SetInt(row.lastKey, stage - 1);
        Fresh();
        StageStrength::ApplyMode(row.mode, opponent, player, t1, draws.Source());
        const float f = row.ranges[stage][high ? 1 : 0];
        EXPECT_EQ(draws.floats, 1);
        EXPECT_FLOAT_EQ(prefs.GetFloat(row.factorKey), f);
        // This stored stage is what makes the replay below skip its draw.
        EXPECT_EQ(prefs.GetInt(row.lastKey), stage);
        EXPECT_NEAR(opponent.Strength(), t1 * (1.0f + f), 0.01f);
        EXPECT_FLOAT_EQ(opponent.Health, opponent.Power);  // scaled evenly

        // Lost and replayed: the same stage draws nothing and gives the same opponent.
        EndDraws again{!high, 0, {}};
        Fresh();
        StageStrength::ApplyMode(row.mode, opponent, player, t1, again.Source());
        EXPECT_EQ(again.floats, 0);
        EXPECT_NEAR(opponent.Strength(), t1 * (1.0f + f), 0.01f);
      }
    }
  }
}

TEST_F(StageStrengthTest, ChallengeEdgesAndTheSeededSource) {
  auto& prefs = Stores::Prefs();
  // A new installation's first prison road: the last stage reads 0, so stage 0 draws nothing and
  // the missing factor reads 0.
  EndDraws draws;
  prefs.SetInt("My_Slected_Opponent_Stage", 0);
  StageStrength::ApplyMode("Prison_Challenge", opponent, player, t1, draws.Source());
  EXPECT_EQ(draws.floats, 0);
  // With a factor of 0 the opponent gets exactly T1, which is 1100.
  EXPECT_NEAR(opponent.Strength(), t1, 0.01f);

  // The game's seeded source stays inside the range, and a new stage draws anew.
  engine::Random::InitState(99);
  prefs.SetInt("My_Last_Opponent_Stage_MW", -1);  // as the first run leaves it
  prefs.SetInt("My_Slected_Opponent_Stage", 2);
  Fresh();
  StageStrength::ApplyMode("MW_Challenge", opponent, player, t1, StageStrength::Random::Game());
  const float stage2 = prefs.GetFloat("ChallangeStrength_MW");
  EXPECT_GE(stage2, -0.10f);
  EXPECT_LE(stage2, -0.05f);
  // The range for stage 3 does not overlap the one for stage 2, so a factor from 0 to 0.05 can
  // only come from a new draw.
  prefs.SetInt("My_Slected_Opponent_Stage", 3);
  Fresh();
  StageStrength::ApplyMode("MW_Challenge", opponent, player, t1, StageStrength::Random::Game());
  EXPECT_GE(prefs.GetFloat("ChallangeStrength_MW"), 0.0f);
  EXPECT_LE(prefs.GetFloat("ChallangeStrength_MW"), 0.05f);

  // A stage outside the table draws nothing and keeps the stored factor.
  prefs.SetInt("My_Slected_Opponent_Stage", 8);
  EndDraws none;
  Fresh();
  StageStrength::ApplyMode("MW_Challenge", opponent, player, t1, none.Source());
  EXPECT_EQ(none.floats, 0);
  // The stage is recorded even though nothing was drawn for it.
  EXPECT_EQ(prefs.GetInt("My_Last_Opponent_Stage_MW"), 8);

  // The lightweight road keeps the roster values.
  Fresh();
  // This reuses the first counter, but no count is checked here, only that the total stays at 500.
  StageStrength::ApplyMode("LW_Challenge", opponent, player, t1, draws.Source());
  EXPECT_FLOAT_EQ(opponent.Strength(), 500.0f);
}

TEST_F(StageStrengthTest, RumblePlayOffsAndTournamentsByStage) {
  auto& prefs = Stores::Prefs();
  EndDraws draws;
  // A row fills one of the two multipliers and leaves the other at 0, which selects the check in
  // the loop. The first works on the player's plain stats, the second on T1, which includes the
  // permanent boost.
  struct Row {
    const char* mode;
    const char* stageKey;
    int stage;
    float copyTimes;   // > 0: every stat is the player's times this
    float totalTimes;  // > 0: the total is T1 times this
  };
  // The order matters for rumble stage 9: it falls back to the multiplier stored by the stage 7
  // row just before it. As an example, rumble stage 5 turns the player's power of 300 into 375,
  // and play-off stage 2 gives a total of 1100 x 1.052 = 1157.2.
  const Row rows[] = {
      {"Rumble_Challenge", "My_Slected_Opponent_Stage", 0, 1.0f, 0},
      {"Rumble_Challenge", "My_Slected_Opponent_Stage", 5, 1.25f, 0},
      {"Rumble_Challenge", "My_Slected_Opponent_Stage", 7, 1.35f, 0},
      {"Rumble_Challenge", "My_Slected_Opponent_Stage", 9, 1.35f, 0},  // past the table: the stored one
      {"CyberLeague_PlayOffs", "My_Slected_Opponent_Stage_League", 0, 0, 1.051f},
      {"CyberLeague_PlayOffs", "My_Slected_Opponent_Stage_League", 1, 0, 1.051f},
      {"CyberLeague_PlayOffs", "My_Slected_Opponent_Stage_League", 2, 0, 1.052f},
      {"CyberLeague_PlayOffs", "My_Slected_Opponent_Stage_League", 3, 0, 1.053f},
      {"CyberLeague_PlayOffs", "My_Slected_Opponent_Stage_League", 7, 0, 1.053f},
      {"LW_Tournament", "My_Slected_Opponent_Stage_Tournament", 0, 1.1f, 0},
      {"LW_Tournament", "My_Slected_Opponent_Stage_Tournament", 1, 1.2f, 0},
      {"MW_Tournament", "My_Slected_Opponent_Stage_Tournament", 2, 1.3f, 0},
      {"MW_Tournament", "My_Slected_Opponent_Stage_Tournament", 3, 1.3f, 0},  // past the table: the last
      {"Rumble_Tournament", "My_Slected_Opponent_Stage_Tournament", 3, 1.3f, 0},
      {"Rumble_Tournament", "My_Slected_Opponent_Stage_Tournament", 4, 1.3f, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.mode) + " stage " + std::to_string(row.stage));
    prefs.SetInt(row.stageKey, row.stage);
    Fresh();
    StageStrength::ApplyMode(row.mode, opponent, player, t1, draws.Source());
    if (row.copyTimes > 0) {
      EXPECT_FLOAT_EQ(opponent.Health, 200 * row.copyTimes);
      EXPECT_FLOAT_EQ(opponent.Power, 300 * row.copyTimes);
      EXPECT_FLOAT_EQ(opponent.Speed, 100 * row.copyTimes);
      EXPECT_FLOAT_EQ(opponent.Stamina, 250 * row.copyTimes);
      EXPECT_FLOAT_EQ(opponent.Defense, 150 * row.copyTimes);
    } else {
      EXPECT_NEAR(opponent.Strength(), t1 * row.totalTimes, 0.01f);
    }
  }
  // These modes use fixed multipliers, so no row may draw.
  EXPECT_EQ(draws.floats, 0);
  // The heavyweight tournament and the quick modes keep the roster values.
  for (const char* mode : {"HW_Tournament", "QuickFight", "QuickBrawl", "Career", ""}) {
    Fresh();
    StageStrength::ApplyMode(mode, opponent, player, t1, draws.Source());
    EXPECT_FLOAT_EQ(opponent.Strength(), 500.0f) << mode;
  }
}

// Scaling to a total needs a ratio of target to current strength, and a current strength of 0 has
// none. The stats stay at 0 and a warning is logged.
TEST_F(StageStrengthTest, AnOpponentWithoutStrengthKeepsItsStats) {
  SetStats(opponent, 0, 0, 0, 0, 0);
  engine::LogCapture log;
  StageStrength::PlayOffs(opponent, t1);
  EXPECT_EQ(opponent.Strength(), 0.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no strength"));
}

TEST_F(StageStrengthTest, MultiplayerOpponentByEvent) {
  auto& prefs = Stores::Prefs();
  auto& saves = Stores::Saves();
  StageStrength::MultiplayerRanges ranges = StageStrength::MultiplayerRanges::Defaults();
  // Each event gets its own low end, from 1.0 to 1.7, so the factor that comes out shows which
  // range was used. The belt range starts at 3.0, clear of all of them.
  for (std::size_t e = 0; e < 8; ++e) ranges.events[e] = {1.0f + 0.1f * static_cast<float>(e), 2.0f};
  ranges.belt = {3.0f, 3.5f};
  // Reads one stat of the opponent from the save file, to compare it with the record and the
  // preference keys.
  auto file = [&](const char* tag) {
    return saves.LoadFloat(game::Stores::Address("MultiplayerOpponent.txt", tag)).Value();
  };

  struct Row {
    int event;
    int winStreak;
    float g;  // the low end drawn
  };
  // The belt range applies to event 7 with a win streak of 10. A streak of 9 in event 7, or a
  // streak of 10 in event 6, still uses the event's own range.
  const Row rows[] = {{0, 0, 1.0f}, {3, 0, 1.3f}, {6, 10, 1.6f}, {7, 9, 1.7f}, {7, 10, 3.0f}};
  for (const Row& row : rows) {
    SCOPED_TRACE("event " + std::to_string(row.event) + " streak " + std::to_string(row.winStreak));
    prefs.SetInt("MultiplayerEvent", row.event);
    prefs.SetInt("MultiplayerWinStreak", row.winStreak);
    EndDraws draws;
    Fresh();
    // The drawn opponent ends up in three places: the record, the save file and the Fake_
    // preference keys. For event 3 the power is 300 x 1.3 = 390 in each of them.
    StageStrength::Multiplayer(opponent, player, ranges, draws.Source());
    EXPECT_EQ(draws.floats, 1);
    EXPECT_FLOAT_EQ(opponent.Power, 300 * row.g);
    EXPECT_FLOAT_EQ(file("Power"), 300 * row.g);
    EXPECT_FLOAT_EQ(prefs.GetFloat("Fake_Power"), 300 * row.g);
    // The key is spelled Fake_Defence while the field is Defense, so the two spellings have to be
    // kept apart.
    EXPECT_FLOAT_EQ(prefs.GetFloat("Fake_Defence"), 150 * row.g);
  }

  // Totals below 800 become 160 a stat, above 20000 4000 a stat; a single low stat is clamped to
  // 100 for the fight only.
  prefs.SetInt("MultiplayerEvent", 0);
  // Equal ends fix the factor even with the real random source. The total would be 1000 x 0.7 =
  // 700, below 800, so each stat is set to 160.
  ranges.events[0] = {0.7f, 0.7f};
  Fresh();
  StageStrength::Multiplayer(opponent, player, ranges, StageStrength::Random::Game());
  EXPECT_FLOAT_EQ(opponent.Strength(), 800.0f);
  EXPECT_FLOAT_EQ(file("Speed"), 160.0f);
  // Here the total would be 25000, above 20000, so each stat becomes 4000.
  ranges.events[0] = {25.0f, 25.0f};
  StageStrength::Multiplayer(opponent, player, ranges, StageStrength::Random::Game());
  EXPECT_FLOAT_EQ(opponent.Strength(), 20000.0f);
  EXPECT_FLOAT_EQ(prefs.GetFloat("Fake_Health"), 4000.0f);
  FighterStats weak;
  // The total of 3690 lies within the limits, so the stats are not evened out. The speed of 90
  // goes to the file as it is, while the fight gets 100.
  SetStats(weak, 900, 900, 90, 900, 900);
  ranges.events[0] = {1.0f, 1.0f};
  StageStrength::Multiplayer(opponent, weak, ranges, StageStrength::Random::Game());
  EXPECT_FLOAT_EQ(file("Speed"), 90.0f);
  EXPECT_FLOAT_EQ(prefs.GetFloat("Fake_Speed"), 100.0f);
  EXPECT_FLOAT_EQ(prefs.GetFloat("Fake_Power"), 900.0f);

  // An event outside 0..7 draws nothing: the record's own stats, clamped, reach the fight.
  prefs.SetInt("MultiplayerEvent", 8);
  // One value lies below and one above the limits for a single stat, so both clamps are exercised:
  // 50 becomes 100 and 5000 becomes 4000.
  SetStats(opponent, 50, 160, 160, 160, 5000);
  EndDraws draws;
  StageStrength::Multiplayer(opponent, player, ranges, draws.Source());
  EXPECT_EQ(draws.floats, 0);
  EXPECT_FLOAT_EQ(prefs.GetFloat("Fake_Health"), 100.0f);
  EXPECT_FLOAT_EQ(prefs.GetFloat("Fake_Defence"), 4000.0f);
  EXPECT_FLOAT_EQ(file("Speed"), 90.0f);  // the file keeps the last drawn opponent
}

TEST_F(StageStrengthTest, MultiplayerMoveLevelsByEventAndAverage) {
  // An empty list gives the second argument instead of dividing by zero.
  EXPECT_EQ(StageStrength::AverageLevel({}, 4), 4);
  EXPECT_EQ(StageStrength::AverageLevel({1, 2, 2}, 4), 1);  // 5 / 3, truncated
  EXPECT_EQ(StageStrength::AverageLevel({5, 6}, 0), 5);

  struct Row {
    int event, average, low, high;  // the drawn range, high excluded; low == high: no draw
  };
  // The low end is the larger of the event's own minimum and the average. Event 0 starts at 1, so
  // an average of 5 raises the range to 5 up to 7; event 1 starts at 2, so an average of 0 has no
  // effect.
  const Row rows[] = {{0, 1, 1, 7},  {0, 5, 5, 7},  {1, 0, 2, 8},  {2, 1, 2, 11}, {3, 1, 3, 11}, {3, 5, 5, 11},
                      {4, 1, 3, 11}, {5, 1, 4, 11}, {6, 1, 5, 11}, {7, 1, 6, 11}, {7, 9, 9, 11}};
  for (const Row& row : rows) {
    SCOPED_TRACE("event " + std::to_string(row.event) + " average " + std::to_string(row.average));
    for (bool high : {false, true}) {
      EndDraws draws{high, 0, {}};
      const int level = StageStrength::MoveLevel(row.event, row.average, draws.Source());
      ASSERT_EQ(draws.intRanges.size(), 1u);
      EXPECT_EQ(draws.intRanges[0], std::make_pair(row.low, row.high));
      EXPECT_EQ(level, high ? row.high - 1 : row.low);
    }
  }
  // An empty range gives the average; an event outside the table gives 0; neither draws.
  for (const auto& [event, average, expected] :
       std::vector<std::tuple<int, int, int>>{{0, 7, 7}, {1, 9, 9}, {8, 5, 0}, {-1, 5, 0}}) {
    // In event 0 an average of 7 raises the low end to the excluded upper bound of 7, and in event
    // 1 an average of 9 passes the bound of 8. Neither leaves a value to draw.
    EndDraws draws;
    EXPECT_EQ(StageStrength::MoveLevel(event, average, draws.Source()), expected) << event << " " << average;
    EXPECT_TRUE(draws.intRanges.empty());
  }

  engine::LogCapture log;
  EndDraws draws{true, 0, {}};
  // Event 3 with an average of 1 draws from 3 up to 11 with 11 excluded, so the high end writes
  // level 10. Each move gets its own tag in the fighter's file and one information entry in the
  // log.
  StageStrength::WriteMoveLevels("Them", {"Front Kick", "Left Jab Super"}, 3, 1, draws.Source());
  auto& saves = Stores::Saves();
  EXPECT_EQ(saves.Tags("ALL_MY_MOVESThem.txt").Value(), (std::vector<std::string>{"Front Kick", "Left Jab Super"}));
  EXPECT_EQ(saves.LoadInt("ALL_MY_MOVESThem.txt?tag=Front Kick").Value(), 10);
  EXPECT_EQ(log.Count(engine::LogLevel::Info), 2u);
}

TEST_F(StageStrengthTest, TheShippedRangesAreTheDefaults) {
  // The capture has to exist before Load runs in order to see what it logs.
  engine::LogCapture log;
  const StageStrength::MultiplayerRanges loaded = StageStrength::MultiplayerRanges::Load();
  const StageStrength::MultiplayerRanges defaults = StageStrength::MultiplayerRanges::Defaults();
  for (std::size_t e = 0; e < 8; ++e) {
    EXPECT_FLOAT_EQ(loaded.events[e].min, defaults.events[e].min);
    EXPECT_FLOAT_EQ(loaded.events[e].max, defaults.events[e].max);
    EXPECT_LE(loaded.events[e].min, loaded.events[e].max);
  }
  EXPECT_FLOAT_EQ(loaded.belt.min, defaults.belt.min);
  EXPECT_FLOAT_EQ(loaded.belt.max, defaults.belt.max);
  // Equal values alone would not tell a file that was read from a fallback to the defaults, so the
  // absence of errors is checked too.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace

namespace {

TEST(MultiplayerRanges, TheReaderRefusesEveryMalformedFile) {
  // Each entry breaks a single rule where it can: a JSON object at the top, exactly eight events,
  // a belt, two numbers per range, low end not above high end, no negative values. The value 1e300
  // is valid JSON but does not fit in a float.
  const char* refused[] = {
      "",
      "[]",
      R"({"events": [], "belt": [1, 2]})",
      R"({"events": [[1,2],[1,2],[1,2],[1,2],[1,2],[1,2],[1,2]], "belt": [1, 2]})",
      R"({"events": [[1,2],[1,2],[1,2],[1,2],[1,2],[1,2],[1,2],[1,2]]})",
      R"({"events": [[1,2],[1,2],[1,2],[1,2],[1,2],[1,2],[1,2],[2,1]], "belt": [1, 2]})",
      R"({"events": [[1,2],[1,2],[1,2],[1,2],[1,2],[1,2],[1,2],[1,2]], "belt": [-1, 2]})",
      R"({"events": [[1,2],[1,2],[1,2],[1,2],[1,2],[1,2],[1,2],[1,2]], "belt": [1e300, 1e301]})",
      R"({"events": [[1,2],[1,2],[1,2],[1,2],[1,2],[1,2],[1,2],["1",2]], "belt": [1, 2]})",
      R"({"events": [[1,2],[1,2],[1,2],[1,2],[1,2],[1,2],[1,2],[1,2,3]], "belt": [1, 2]})",
  };
  for (const char* text : refused) {
    // Starts again from the defaults for each text, so that a changed value can be blamed on that
    // one call.
    StageStrength::MultiplayerRanges ranges = StageStrength::MultiplayerRanges::Defaults();
    std::string error;
    EXPECT_FALSE(StageStrength::MultiplayerRanges::Parse(text, ranges, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_FLOAT_EQ(ranges.belt.min, 1.30f) << text;  // untouched
  }
  StageStrength::MultiplayerRanges ranges;
  std::string error;
  // The range [0,0] must be accepted: zero is allowed as a low end, and both ends may be equal.
  ASSERT_TRUE(StageStrength::MultiplayerRanges::Parse(
      R"({"events": [[0,0],[1,2],[1,2],[1,2],[1,2],[1,2],[1,2],[3,4]], "belt": [5, 6]})", ranges, error));
  EXPECT_FLOAT_EQ(ranges.events[7].max, 4.0f);
  EXPECT_FLOAT_EQ(ranges.belt.min, 5.0f);
}

}  // namespace
