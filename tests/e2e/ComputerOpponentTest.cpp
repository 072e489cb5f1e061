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

// One quick fight through the runner: the pair, the seed, and whether the player fights (the demo
// script's jabs and hooks) or stands idle after closing the options panel.
struct OpponentCase {
  const char* name;
  const char* fighter;
  const char* opponent;
  std::uint32_t seed;
  bool idle;
};

const OpponentCase kCases[] = {
    // A stronger computer against the demo player: it froze for whole rounds from round 2 on.
    {"StrongerComputerAgainstTheDemo", "TomasArdeni", "DarioVelk", 1, false},
    {"StrongerComputerAgainstTheDemoOtherPair", "IvoBrankov", "MarcusOyelaran", 2, false},
    // An idle player against a much stronger computer loses.
    {"IdlePlayerAgainstAStrongerComputer", "TomasArdeni", "OrenHale", 4, true},
};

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

TEST_P(ComputerOpponentTest, TheComputerStepsAndStrikesInEveryRound) {
  const OpponentCase& c = GetParam();
  engine::TempDirectory data;
  runner::RunnerOptions o;
  o.dataDir = data.Path().string();
  o.scene = "MMA_GameScene";
  o.contentDir = Repository() + "/content";
  if (c.idle) {
    const std::string script = (data.Path() / "idle.txt").string();
    // The last line keeps the run going to the board.
    std::ofstream(script) << "clock realtime\n0 wait 120 press \"OptionsPanel/CloseButton\"\n"
                          << "1 wait 900 press \"RematchGO/Leave\"\n";
    o.inputFile = script;
  } else {
    o.inputFile = Repository() + "/content/InputScripts/QuickFight.txt";
  }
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
  int rounds = 0;
  for (int at = Find(t, "Bell: round "); at >= 0; at = Find(t, "Bell: round ", at + 1)) ++rounds;
  ASSERT_GE(rounds, 2) << All(t);
  for (int round = 1; round <= rounds; ++round) {
    EXPECT_GT(RoundCount(debug, "steps", round), 0) << "round " << round << "\n" << All(t);
    EXPECT_GT(RoundCount(debug, "blows", round), 0) << "round " << round << "\n" << All(t);
  }
  if (c.idle) {
    EXPECT_GE(Find(t, "Fight over: the opponent wins"), 0) << All(t);
  }
}

INSTANTIATE_TEST_SUITE_P(PairsAndSeeds, ComputerOpponentTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<OpponentCase>& param) { return param.param.name; });

}  // namespace
