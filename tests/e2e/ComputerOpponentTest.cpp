#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "apps/game/GameRunner.h"
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "tests/e2e/support/RunnerTranscript.h"
#include "tests/engine/core/support/TempDirectory.h"

namespace {

using e2e::All;
using e2e::Find;
using e2e::Repository;

// What the player does in one quick fight through the runner (after closing the options panel).
enum class Player {
  kJabsAndHooks,  // jab and hook where it stands, raising the guard now and then
  kIdle,          // nothing
  kBlockMasher,   // presses block four times a second
  kWalksIn,       // holds the stick toward the computer and jabs and hooks
  kGrappler,      // walks in, takes every takedown offered, mashes and strikes on the ground
};

struct OpponentCase {
  const char* name;
  const char* fighter;
  const char* opponent;
  std::uint32_t seed;
  Player player;
};

const OpponentCase kCases[] = {
    // A stronger computer against the jabbing player: it froze for whole rounds from round 2 on.
    {"StrongerComputerAgainstTheDemo", "TomasArdeni", "DarioVelk", 2, Player::kJabsAndHooks},
    {"StrongerComputerAgainstTheDemoOtherPair", "IvoBrankov", "MarcusOyelaran", 2, Player::kJabsAndHooks},
    // An idle player against a much stronger computer loses.
    {"IdlePlayerAgainstAStrongerComputer", "TomasArdeni", "OrenHale", 5, Player::kIdle},
    // Every press restarts the guard and clears its count of blocked blows, and the computer's
    // blows come at least 0.45 s apart, so the guard never breaks; a blocked blow costs only the
    // attacker's power / 80 of stamina: nothing lands.
    {"BlockMasherTakesNoBlow", "RickyValdez", "JonahKrell", 1, Player::kBlockMasher},
    // The ropes keep both in the ring: walking in, the stronger player knocks the computer out.
    {"WalkingInKnocksTheWeakerComputerOut", "RickyValdez", "JonahKrell", 2, Player::kWalksIn},
    // Lying underneath, the computer ties up after the player's sixth ground blow; the player
    // mashes the fight back down and the ground game goes on (the fast-mashed submission still
    // ends it inside round 1: each press is a tick, and a computer underneath has no floor).
    {"TheComputerUnderneathTiesUp", "OrenHale", "KenjiMorrow", 3, Player::kGrappler},
};

std::string Script(Player player) {
  std::string s = "clock realtime\n0 wait 120 press \"OptionsPanel/CloseButton\"\n";
  const std::string strikes =
      "0 every 0.35 for 440 press \"Attacks/Jab\"\n0.2 every 0.9 for 440 press \"Attacks/Hook\"\n"
      "0.5 every 7 for 440 press \"Attacks/Block\"\n";
  switch (player) {
    case Player::kJabsAndHooks:
      s += strikes;
      break;
    case Player::kIdle:
      break;
    case Player::kBlockMasher:
      s += "0 every 0.25 for 440 press \"Attacks/Block\"\n";
      break;
    case Player::kGrappler:
      s += "0.3 every 0.5 for 400 press \"Attacks/Takedown\"\n0.05 every 0.12 for 400 press \"Mash\"\n"
           "0.15 every 0.4 for 400 press \"GroundJabLeft\"\n0.35 every 0.4 for 400 press \"GroundJabRight\"\n"
           "0.25 every 0.5 for 400 press \"Elbow\"\n0.45 every 0.5 for 400 press \"Submission\"\n"
           "0.7 wait 10 joystick Movement 1 0 0.5 400\n";
      return s + "1.1 wait 900 press \"RematchGO/Leave\"\n";
    case Player::kWalksIn:
      // The lines run in time order, and each wait holds the lines after it.
      s += strikes + "0.7 wait 10 joystick Movement 1 0 1 440\n1 wait 900 press \"ReplayPanel/EndReplay\"\n";
      return s + "1.1 wait 300 press \"RematchGO/Leave\"\n";
  }
  // The last line keeps the run going to the board.
  return s + "1 wait 900 press \"RematchGO/Leave\"\n";
}

class ComputerOpponentTest : public ::testing::TestWithParam<OpponentCase> {};

// The number at the end of the round's debug line ("Computer's steps in round 2: 80"), or -1.
int RoundCount(const std::vector<std::string>& t, const std::string& what, int round) {
  const int at = Find(t, "Computer's " + what + " in round " + std::to_string(round) + ": ");
  if (at < 0) return -1;
  const std::string& line = t[static_cast<std::size_t>(at)];
  int count = -1;
  std::sscanf(line.c_str() + line.rfind(": ") + 2, "%d", &count);
  return count;
}

TEST_P(ComputerOpponentTest, TheComputerStepsAndStrikesInEveryRoundAndThePlayersWayEndsTheFight) {
  const OpponentCase& c = GetParam();
  engine::TempDirectory data;
  runner::RunnerOptions o;
  o.dataDir = data.Path().string();
  o.scene = "MMA_GameScene";
  o.contentDir = Repository() + "/content";
  const std::string script = (data.Path() / "player.txt").string();
  std::ofstream(script) << Script(c.player);
  o.inputFile = script;
  o.seed = c.seed;
  o.fighter = c.fighter;
  o.opponent = c.opponent;
  o.logLevel = engine::LogLevel::Error;
  engine::LogCapture log;
  const runner::RunResult r = runner::RunGame(o);
  const std::vector<std::string>& t = r.transcript;
  ASSERT_EQ(r.exitCode, 0) << All(t);
  std::vector<std::string> debug;
  for (const engine::LogEntry& entry : log.Entries()) {
    if (entry.level == engine::LogLevel::Debug) debug.push_back(entry.message);
  }
  // Every round that went the distance (each has its end bell; a knock-down's own bell does not
  // count).
  int rounds = 0;
  while (Find(t, "Bell: end of round " + std::to_string(rounds + 1) + " (0:0") >= 0) ++rounds;
  const bool finishes = c.player == Player::kWalksIn || c.player == Player::kGrappler;
  if (!finishes) {
    ASSERT_GE(rounds, 2) << All(t);
  }
  for (int round = 1; round <= rounds; ++round) {
    EXPECT_GT(RoundCount(debug, "steps", round), 0) << "round " << round << "\n" << All(t);
    EXPECT_GT(RoundCount(debug, "blows", round), 0) << "round " << round << "\n" << All(t);
  }
  EXPECT_TRUE(r.scriptFailures.empty()) << All(r.scriptFailures);
  int landed1 = -1, thrown1 = -1, landed2 = -1, thrown2 = -1;
  const int strikes = Find(t, "Strikes landed: ");
  ASSERT_GE(strikes, 0) << All(t);
  const std::string& line = t[static_cast<std::size_t>(strikes)];
  ASSERT_EQ(std::sscanf(line.c_str() + line.find("Strikes landed: "), "Strikes landed: %d of %d / %d of %d", &landed1,
                        &thrown1, &landed2, &thrown2),
            4)
      << line;
  switch (c.player) {
    case Player::kIdle:
      EXPECT_GE(Find(t, "Fight over: the opponent wins"), 0) << All(t);
      break;
    case Player::kBlockMasher:
      EXPECT_EQ(landed2, 0) << line;
      EXPECT_GT(thrown2, 50) << line;
      break;
    case Player::kWalksIn:
      EXPECT_GE(Find(t, "Fight over: the player wins by knock-out"), 0) << All(t);
      break;
    case Player::kGrappler: {
      const int tieUp = Find(t, "Ground clinch: the opponent ties up from underneath");
      ASSERT_GE(tieUp, 0) << All(t);
      const int kept = Find(t, "Mash: the player keeps the fight on the ground", tieUp);
      ASSERT_GE(kept, 0) << All(t);
      EXPECT_GE(Find(t, "Landing: the player is on top", kept), 0) << All(t);
      break;
    }
    case Player::kJabsAndHooks:
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(PairsAndSeeds, ComputerOpponentTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<OpponentCase>& param) { return param.param.name; });

}  // namespace
