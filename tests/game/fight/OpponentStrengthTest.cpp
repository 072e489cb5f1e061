/*
 * Checks how the fight mode decides an opponent's five stats and its overall multiplier. Base()
 * fills one set of inputs in which each possible source of stats has a different sum, and a test
 * then changes the mode, a stage or a record before it calls OpponentStrength::Compute. In most
 * modes the result is a source's stats scaled to a target total, so the tests compare the sum and,
 * in the mode table, the share of one stat. The last two tests cover the cases where scaling is
 * impossible or the mode is unknown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/LogCapture.h"
#include "game/fight/OpponentStrength.h"

using game::OpponentStrength;

namespace {

// The opponent's record (strength 1000) and the player's (strength 2000); the player's
// strength with boosts is 2500.
OpponentStrength::Inputs Base(const std::string& mode) {
  // The sums are 1000 for the opponent, 2000 for the player, 6000 for the fake values and 165 for
  // the league's, so a total that comes from the wrong source shows up at once.
  OpponentStrength::Inputs in;
  in.modeKnown = true;
  in.mode = mode;
  in.opponent = {300, 200, 100, 250, 150};
  in.player = {400, 400, 400, 400, 400};
  in.totalStrengthP1 = 2500.0f;
  in.fake = {1000, 1100, 1200, 1300, 1400};
  in.league = {11, 22, 33, 44, 55};
  // The first two challenge values are added to 1 (0.1 makes a factor of 1.1), while the Rumble
  // value is already the whole factor, 1.15.
  in.challengeMW = 0.1f;
  in.challengePrison = 0.2f;
  in.challengeRumble = 1.15f;
  return in;
}

// Names the input whose stats a mode hands to the opponent; the mode test maps it back to the
// matching field of the inputs.
enum class Source { Opponent, Player, Fake, League };

struct ModeCase {
  const char* mode;
  bool multiplayer;
  Source scaled;  // whose proportions the five values keep
  float total;    // the five values' sum
  float om;
  bool challenge, tournament, league, playOffs;
};

// The per-mode summary: whose stats the opponent gets, at which total, with which multiplier.
TEST(OpponentStrengthTest, EachModeGivesTheOpponentItsValuesAndMultiplier) {
  const ModeCase cases[] = {
      {"QuickFight", false, Source::Opponent, 1000, 1, false, false, false, false},
      {"Training", false, Source::Opponent, 1000, 1, false, false, false, false},
      {"LW_Challenge", false, Source::Opponent, 1000, 1, true, false, false, false},
      {"HW_Challenge", false, Source::Opponent, 1000, 1, true, false, false, false},
      {"QuickBrawl", false, Source::Opponent, 1000, 1, false, false, false, false},
      {"Multiplayer", true, Source::Fake, 6000, 1, false, false, false, false},
      {"MW_Challenge", false, Source::Opponent, 2500 * 1.1f, 1, true, false, false, false},
      {"Prison_Challenge", false, Source::Opponent, 2500 * 1.2f, 1, true, false, false, false},
      {"Rumble_Challenge", false, Source::Player, 2000 * 1.15f, 1, true, false, false, false},
      {"LW_Tournament", false, Source::Player, 2000 * 1.1f, 1, false, true, false, false},
      {"MW_Tournament", false, Source::Player, 2000 * 1.1f, 1, false, true, false, false},
      {"CyberLeague", false, Source::League, 165, 1, false, false, true, false},
      {"CyberLeague_PlayOffs", false, Source::Opponent, 2500 * 1.051f, 1, false, false, false, true},
  };
  // In MW_Challenge the target is 2500 * 1.1 = 2750, so each of the opponent's stats, which sum to
  // 1000, is multiplied by 2.75. CyberLeague takes the league values unscaled, with their sum of
  // 165.
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.mode);
    OpponentStrength::Inputs in = Base(c.mode);
    in.multiplayer = c.multiplayer;
    const OpponentStrength::Result r = OpponentStrength::Compute(in);
    EXPECT_NEAR(r.values.Sum(), c.total, 0.05f);
    EXPECT_FLOAT_EQ(r.overallMultiplicator, c.om);
    const OpponentStrength::Stats& source = c.scaled == Source::Opponent ? in.opponent
                                            : c.scaled == Source::Player ? in.player
                                            : c.scaled == Source::Fake   ? in.fake
                                                                         : in.league;
    // The sum alone could be right with the wrong stats behind it. Scaling by one factor leaves
    // Health's share of the sum unchanged, which ties the result to its source.
    EXPECT_NEAR(r.values.Health / r.values.Sum(), source.Health / source.Sum(), 1e-5) << "proportions kept";
    EXPECT_EQ(r.challenge, c.challenge);
    EXPECT_EQ(r.tournament, c.tournament);
    EXPECT_EQ(r.league, c.league);
    EXPECT_EQ(r.playOffs, c.playOffs);
    EXPECT_EQ(r.leagueWritesRecord, c.scaled == Source::League);
  }
}

struct StageCase {
  const char* mode;
  std::int32_t stage;
  float total;
  float om;
};

// The totals follow 420 + 96 * stage, with 76.8 more on stages 4, 9 and 19: stage 4 gives 420 +
// 384 + 76.8 = 880.8, and stage 5 gives 900. The multiplier has its own rhythm: in Career it is
// still 1 on stage 4 and 1.1 on stages 9 and 19, in Survival it is 1.3 on stages 4 and 9.
TEST(OpponentStrengthTest, CareerAndSurvivalTotalsRiseByStage) {
  const StageCase cases[] = {
      {"Career", 0, 420.0f, 1.0f},   {"Career", 4, 880.8f, 1.0f},    {"Career", 9, 1360.8f, 1.1f},
      {"Career", 10, 1380.0f, 1.0f}, {"Career", 19, 2320.8f, 1.1f},  {"Survival", 4, 880.8f, 1.3f},
      {"Survival", 5, 900.0f, 1.0f}, {"Survival", 9, 1360.8f, 1.3f}, {"Survival", 0, 420.0f, 1.0f},
  };
  for (const StageCase& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.stage));
    OpponentStrength::Inputs in = Base(c.mode);
    // Both counts get the same number, so one table can serve the two modes.
    in.careerStage = c.stage;
    in.survivalWave = c.stage;
    const OpponentStrength::Result r = OpponentStrength::Compute(in);
    EXPECT_NEAR(r.values.Sum(), c.total, 0.05f);
    EXPECT_FLOAT_EQ(r.overallMultiplicator, c.om);
  }
}

// Stages beyond the last step keep its factor: a tournament stays at 1.3 from stage 2 on, the
// play-offs at 1.053 from stage 3 on. Play-off stages 0 and 1 share 1.051.
TEST(OpponentStrengthTest, TournamentAndPlayOffStagesPickTheirFactors) {
  const struct {
    const char* mode;
    std::int32_t stage;
    float factor;
  } cases[] = {
      {"HW_Tournament", 0, 1.1f},          {"HW_Tournament", 1, 1.2f},          {"HW_Tournament", 2, 1.3f},
      {"HW_Tournament", 3, 1.3f},          {"CyberLeague_PlayOffs", 0, 1.051f}, {"CyberLeague_PlayOffs", 1, 1.051f},
      {"CyberLeague_PlayOffs", 2, 1.052f}, {"CyberLeague_PlayOffs", 3, 1.053f}, {"CyberLeague_PlayOffs", 7, 1.053f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.stage));
    OpponentStrength::Inputs in = Base(c.mode);
    in.tournamentStage = c.stage;
    in.playOffStage = c.stage;
    const OpponentStrength::Result r = OpponentStrength::Compute(in);
    const bool tournament = std::string(c.mode) == "HW_Tournament";
    // A tournament scales from the player's plain strength of 2000, the play-offs from the boosted
    // 2500.
    EXPECT_NEAR(r.values.Sum(), (tournament ? 2000.0f : 2500.0f) * c.factor, 0.05f);
    if (tournament) {
      EXPECT_NEAR(r.values.Defence, 400.0f * c.factor, 1e-3) << "each of the player's stats";
    }
  }
}

// These modes scale by target / own sum, which has no finite value for a sum of 0. The stats must
// then stay at zero, and a warning has to be logged.
TEST(OpponentStrengthTest, ARecordWithoutStrengthKeepsItsOwnStats) {
  engine::LogCapture log;
  for (const char* mode : {"Career", "MW_Challenge", "CyberLeague_PlayOffs"}) {
    OpponentStrength::Inputs in = Base(mode);
    in.opponent = {0, 0, 0, 0, 0};
    const OpponentStrength::Result r = OpponentStrength::Compute(in);
    EXPECT_FLOAT_EQ(r.values.Sum(), 0.0f) << mode;
    EXPECT_TRUE(std::isfinite(r.values.Health)) << mode;
  }
  // The capture spans the whole loop, so this asks for one warning from the three modes together,
  // not one from each.
  EXPECT_GT(log.Count(engine::LogLevel::Warning), 0);
}

TEST(OpponentStrengthTest, WithoutAModeFileTheOpponentKeepsItsStats) {
  OpponentStrength::Inputs in = Base("Career");
  // The name still says Career, which would give a total of 420 on stage 0; the flag has to win
  // over it.
  in.modeKnown = false;
  const OpponentStrength::Result r = OpponentStrength::Compute(in);
  EXPECT_FLOAT_EQ(r.values.Sum(), 1000.0f);
  EXPECT_FLOAT_EQ(r.overallMultiplicator, 1.0f);
}

}  // namespace
