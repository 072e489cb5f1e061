/*
 * Runs the whole game once per arena key, each time with a scripted input file and a fresh data
 * folder, and checks the transcript it returns. The line naming the arena is the anchor: dressing,
 * camera, fog and, outside brawls, the first bell must come after it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "apps/game/GameRunner.h"
#include "tests/e2e/support/RunnerTranscript.h"
#include "tests/engine/core/support/TempDirectory.h"

namespace {

using e2e::All;
using e2e::Find;
using e2e::Repository;

// The runner's --arena: a regular arena makes a quick fight, a brawling place a quick brawl. The
// script closes the options panel and throws one jab when the fight's start shows the buttons.
TEST(ArenaRunnerTest, EachArenaKeyIsDressedAndReachesTheFirstBell) {
  // The key given to the runner and the location it reports can differ: BigArena loads
  // ArenaSOLVANE. The other texts are matched as parts of transcript lines, so "Fog: (" accepts
  // any fog values while a full colour pins them.
  const struct {
    const char* arena;
    const char* location;
    const char* dressing;
    const char* camera;
    const char* fog;
    bool brawl = false;
  } cases[] = {
      {"SmallArena", "SmallArena", "Dressing: arena 0, Map SmallArena", "SmalArena_Cam", "Fog: ("},
      {"RipperArena", "RipperArena", "Dressing: arena 23, Map RipperArena", "Big_Arena_Cam", "Fog: (0, 255, 255, 255)"},
      {"MidArena", "MidArena", "Dressing: arena 21, Map MidArena", "MediumArena_Cam", "Fog: (130, 210, 253, 72)"},
      {"BigArena", "ArenaSOLVANE", "Dressing: big arena 19, golden ring, Map ArenaSOLVANE", "Big_Arena_Cam", "Fog: ("},
      {"Mexico", "Mexico", "Dressing: arena 10, Map Mexico", "MediumArena_Cam", "Fog: (123, 147, 226, 154) to 80",
       true},
      {"Brawling_WorldTour", "Brawling_WorldTour", "Dressing: arena 16, Map Brawling_WorldTour", "WorldTourCam",
       "Fog: off", true},
      {"XMAS", "XMAS", "Dressing: arena 30, Map XMAS", "MediumArena_Cam", "Fog: (", true},
      {"WarZone", "WarZone", "Dressing: arena 25, Map WarZone", "ZirerCam", "Fog: (185, 134, 59, 154) to 140", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arena);
    // Made inside the loop so that no stored data passes from one arena to the next.
    engine::TempDirectory data;
    const std::string script = (data.Path() / "bell.txt").string();
    // The unnamed stream closes at the end of this statement, so the script is fully on disk
    // before the runner reads it.
    std::ofstream(script) << "clock realtime\n0 wait 120 press \"OptionsPanel/CloseButton\"\n"
                          << "0 wait 120 press \"Attacks/Jab\"\n";
    runner::RunnerOptions o;
    o.dataDir = (data.Path() / "data").string();
    o.scene = "MMA_GameScene";
    o.contentDir = Repository() + "/content";
    o.inputFile = script;
    o.arena = c.arena;
    o.logLevel = engine::LogLevel::Error;
    const runner::RunResult r = runner::RunGame(o);
    const std::vector<std::string>& t = r.transcript;
    // A failed ASSERT leaves the whole test, so the remaining arenas are not run; a failed EXPECT
    // lets them go on.
    ASSERT_EQ(r.exitCode, 0) << All(t);
    EXPECT_TRUE(r.scriptFailures.empty()) << All(t);
    EXPECT_EQ(r.errorsLogged, 0);
    const int arena = Find(t, std::string("Arena: ") + c.location);
    // Find gives a negative index for a missing text. With arena known to be 0 or more, each later
    // "greater than arena" check also fails when its text is missing.
    ASSERT_GE(arena, 0) << All(t);
    EXPECT_GT(Find(t, c.dressing), arena) << All(t);
    EXPECT_GT(Find(t, std::string("Start camera: ") + c.camera), arena) << All(t);
    EXPECT_GT(Find(t, c.fog), arena) << All(t);
    // A brawl runs no round clock: its fight starts with the buttons the jab was pressed on.
    if (!c.brawl) {
      EXPECT_GT(Find(t, "Bell: round 1"), arena) << All(t);
    }
  }
}

}  // namespace
