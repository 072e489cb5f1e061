#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "apps/game/GameRunner.h"
#include "engine/core/Log.h"
#include "tests/e2e/support/RunnerTranscript.h"
#include "tests/engine/core/support/TempDirectory.h"

namespace {

using e2e::All;
using e2e::Find;
using e2e::Has;
using e2e::Repository;

// The player jabs and hooks; once the knock-out replay shows, it switches the camera right, a
// second later left, ends the replay and leaves the results board (a line's time counts on from
// the end of the wait before it). A strong fighter against a weak one wins by knock-out without
// the development cheat.
std::string KnockOutScript() {
  return "clock realtime\n"
         "0 wait 120 press \"OptionsPanel/CloseButton\"\n"
         "0 every 0.35 for 300 press \"Attacks/Jab\"\n"
         "0.2 every 1.1 for 300 press \"Attacks/Hook\"\n"
         "1 wait 320 press \"ReplayPanel/SwitchRight\"\n"
         "2 press \"ReplayPanel/SwitchLeft\"\n"
         "3 press \"ReplayPanel/EndReplay\"\n"
         "3 wait 60 press \"RematchGO/Leave\"\n";
}

// The player walks in jabbing in bursts, 8 s on and 3 s off, so his stamina stays spent and the
// computer's blows fill his critical counter: he is knocked down early in round 3 and mashes back
// up. Bursts that would fall wholly in a break or in his count are left out (every press of them
// is refused, which fails the run). From 216 s (counted from the options panel's close) he paces
// himself: a jab every 0.45 s, a hook every 0.9 s and the special strikes as they light, to a
// knock-out late in the last round; then the replay is switched right and left and ended.
// The fight is seeded, so a change to the fight's rules moves it: sweep the release runner
// over seeds, burst lengths and the fight-back time with this script's shape to stage it again.
std::string KnockedDownScript() {
  constexpr int kBurst = 8, kRest = 3, kFightsBackAt = 216;
  constexpr int kRefusedBursts[] = {66, 154, 187};
  std::string script =
      "clock realtime\n"
      "0 wait 120 press \"OptionsPanel/CloseButton\"\n";
  for (int at = 0; at < kFightsBackAt; at += kBurst + kRest) {
    if (std::find(std::begin(kRefusedBursts), std::end(kRefusedBursts), at) == std::end(kRefusedBursts)) {
      script += std::to_string(at) + " every 0.12 for " + std::to_string(kBurst) + " press \"Attacks/Jab\"\n";
    }
  }
  const std::string back = std::to_string(kFightsBackAt);
  return script + "0.05 every 0.12 for 600 press \"Mash\"\n" +       //
         back + " every 0.45 for 300 press \"Attacks/Jab\"\n" +      //
         back + ".2 every 0.9 for 300 press \"Attacks/Hook\"\n" +    //
         back + ".1 every 0.5 for 300 press \"SuperPunchBtn1\"\n" +  //
         back + ".3 every 0.5 for 300 press \"SuperPunchBtn2\"\n" +
         "0.7 wait 10 joystick Movement 1 0 1 600\n"
         "1 wait 600 press \"ReplayPanel/SwitchRight\"\n"
         "2 press \"ReplayPanel/SwitchLeft\"\n"
         "3 press \"ReplayPanel/EndReplay\"\n"
         "3 wait 60 press \"RematchGO/Leave\"\n";
}

runner::RunResult Fight(const engine::TempDirectory& data, const char* arena, const char* fighter, const char* opponent,
                        std::uint32_t seed, const std::string& input) {
  const std::string script = (data.Path() / "knockout.txt").string();
  std::ofstream(script) << input;
  runner::RunnerOptions o;
  o.dataDir = (data.Path() / "data").string();
  o.scene = "MMA_GameScene";
  o.contentDir = Repository() + "/content";
  o.inputFile = script;
  o.arena = arena;
  o.fighter = fighter;
  o.opponent = opponent;
  o.seed = seed;
  o.logLevel = engine::LogLevel::Error;
  return runner::RunGame(o);
}

// The two staged fights, each played once for the suite: a quick fight in "RipperArena", where
// the player is knocked down once and then wins by knock-out, and a quick brawl in "Mexico",
// won by knock-out. A brawl shows no knock-down of the player: there a knock-down is itself the
// finish (the fighter's life is set to 0), so a downed player has lost.
class StagedKnockOutRunTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fightData_ = std::make_unique<engine::TempDirectory>();
    brawlData_ = std::make_unique<engine::TempDirectory>();
    fight_ = std::make_unique<runner::RunResult>(
        Fight(*fightData_, "RipperArena", "IronKane", "XanXiong", 3, KnockedDownScript()));
    brawl_ = std::make_unique<runner::RunResult>(
        Fight(*brawlData_, "Mexico", "IronKane", "JonahKrell", 1, KnockOutScript()));
  }
  static void TearDownTestSuite() {
    fight_.reset();
    brawl_.reset();
    fightData_.reset();
    brawlData_.reset();
  }

  // What a player follows of a knock-out win, in order: the bell or the walk-in under the fight
  // camera, the commentator, the knock-out with the slow roll, the ropes with the winner standing
  // at a fighter's root height, the replay switched right and left and ended, the announcer's
  // call, the board; the walking referee on his points meanwhile.
  // shakes: the player's special strikes shake the fight camera (the brawl ends before one is
  // lit).
  static void ExpectTheStagedKnockOut(const runner::RunResult& r, const char* arena, const char* winner,
                                      const char* referee, bool shakes) {
    const std::vector<std::string>& t = r.transcript;
    ASSERT_EQ(r.exitCode, 0) << All(t);
    EXPECT_TRUE(r.scriptFailures.empty()) << r.scriptFailures.front();
    EXPECT_EQ(r.errorsLogged, 0);
    EXPECT_TRUE(r.boardShown);
    const int place = Find(t, std::string("Arena: ") + arena);
    ASSERT_GE(place, 0) << All(t);
    const int orbit = Find(t, "Camera: orbit (", place);
    EXPECT_GT(orbit, place) << All(t);
    EXPECT_GT(Find(t, "Commentator: ", orbit), orbit) << All(t);
    if (shakes) {
      EXPECT_GT(Find(t, "Camera shakes: ", orbit), orbit) << All(t);
    }
    // The walking referee walks his points from the fight's start, each pick a free point.
    EXPECT_GT(Find(t, std::string("Referee: ") + referee + " walks to Path ", place), place) << All(t);
    std::string bad;
    EXPECT_GT(e2e::RefereePicks(t, bad), 0) << All(t);
    EXPECT_TRUE(bad.empty()) << bad;
    const int over = Find(t, "Fight over: the player wins by knock-out");
    ASSERT_GT(over, orbit) << All(t);
    EXPECT_FALSE(Has(t, "wins on points"));
    EXPECT_GT(Find(t, "Camera: slow roll (", orbit), orbit) << All(t);
    const int ropes = Find(t, std::string("Ropes scene: ") + winner + " (winner) at height 1.01", over);
    EXPECT_GT(ropes, over) << All(t);
    const int replay = Find(t, "Replay of the knock-out", over);
    ASSERT_GT(replay, over) << All(t);
    const int first = Find(t, "Replay camera: ReplayCam0", replay);
    const int right = Find(t, "Replay camera: ReplayCam1", first);
    const int left = Find(t, "Replay camera: ReplayCam0", right);
    const int ended = Find(t, "Replay ended", replay);
    EXPECT_GT(first, replay) << All(t);
    EXPECT_GT(right, first) << All(t);
    EXPECT_GT(left, right) << All(t);
    EXPECT_GT(ended, left) << All(t);
    EXPECT_GT(Find(t, "Announcer: Announcer Knock-out", ended), ended) << All(t);
    EXPECT_GT(Find(t, "Board: WINNER", ended), ended) << All(t);
  }

  static std::unique_ptr<engine::TempDirectory> fightData_;
  static std::unique_ptr<engine::TempDirectory> brawlData_;
  static std::unique_ptr<runner::RunResult> fight_;
  static std::unique_ptr<runner::RunResult> brawl_;
};

std::unique_ptr<engine::TempDirectory> StagedKnockOutRunTest::fightData_;
std::unique_ptr<engine::TempDirectory> StagedKnockOutRunTest::brawlData_;
std::unique_ptr<runner::RunResult> StagedKnockOutRunTest::fight_;
std::unique_ptr<runner::RunResult> StagedKnockOutRunTest::brawl_;

}  // namespace

TEST_F(StagedKnockOutRunTest, AQuickFightInTheRipperArenaIsWonByKnockOutAndItsReplaySwitched) {
  ExpectTheStagedKnockOut(*fight_, "RipperArena", "Iron Kane", "Ref_AI", true);
  const std::vector<std::string>& t = fight_->transcript;
  // Knocked down once: the get-up camera films him while he mashes back up, and he goes on to
  // the knock-out. The camera turns to him as he falls, before the count starts.
  const int camera = Find(t, "Camera: get-up camera on the player");
  ASSERT_GE(camera, 0) << All(t);
  const int down = Find(t, "Knock-down: the player is down", camera);
  EXPECT_GT(down, camera) << All(t);
  EXPECT_LT(Find(t, "Knock-down: the player is down", down + 1), 0) << All(t);
  const int mashed = Find(t, "Mash: the player gets up", down);
  EXPECT_GT(mashed, down) << All(t);
  const int up = Find(t, "Get-up: the player is up at ", mashed);
  EXPECT_GT(up, mashed) << All(t);
  EXPECT_GT(Find(t, "Fight over: the player wins by knock-out", up), up) << All(t);
  EXPECT_TRUE(Has(t, "Dressing: arena 23, Map RipperArena")) << All(t);
  EXPECT_TRUE(Has(t, "Bell: round 1")) << All(t);
  EXPECT_TRUE(Has(t, "Announcer: Announcer Welcome")) << All(t);
}

TEST_F(StagedKnockOutRunTest, AQuickBrawlInMexicoIsWonByKnockOutAndItsReplaySwitched) {
  ExpectTheStagedKnockOut(*brawl_, "Mexico", "Iron Kane", "Ref_AI_Brawling", false);
  const std::vector<std::string>& t = brawl_->transcript;
  EXPECT_TRUE(Has(t, "Dressing: arena 10, Map Mexico")) << All(t);
  EXPECT_FALSE(Has(t, "Bell: round 1")) << "a brawl runs no round clock";
}

// The intro's skips through the runner: in a place without intros the first button skips to the
// red corner's walk-on, then the skip to the fight leaves out the rest; the bell follows.
TEST(IntroSkipRunTest, TheSkipsShowInTheTranscriptAndTheBellFollows) {
  engine::TempDirectory data;
  const std::string script = (data.Path() / "skips.txt").string();
  std::ofstream(script) << "clock realtime\n"
                        << "0 wait 30 press \"Skip2\"\n"
                        << "0.5 wait 30 press \"SkipToFight\"\n"
                        << "0.5 wait 120 press \"OptionsPanel/CloseButton\"\n"
                        << "0.5 wait 60 press \"Attacks/Jab\"\n";
  runner::RunnerOptions o;
  o.dataDir = (data.Path() / "data").string();
  o.scene = "MMA_GameScene";
  o.contentDir = Repository() + "/content";
  o.inputFile = script;
  o.arena = "SmallArena";
  o.logLevel = engine::LogLevel::Error;
  const runner::RunResult r = runner::RunGame(o);
  const std::vector<std::string>& t = r.transcript;
  ASSERT_EQ(r.exitCode, 0) << All(t);
  EXPECT_EQ(r.errorsLogged, 0);
  const int walkOn = Find(t, "Skip: to the red corner's walk-on");
  ASSERT_GE(walkOn, 0) << All(t);
  const int toFight = Find(t, "Skip: straight to the fight", walkOn);
  EXPECT_GT(toFight, walkOn) << All(t);
  EXPECT_GT(Find(t, "Bell: round 1", toFight), toFight) << All(t);
  EXPECT_FALSE(Has(t, "Skip: to the greeting"));
}
