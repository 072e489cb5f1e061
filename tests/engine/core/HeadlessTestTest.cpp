/*
 * Checks what the headless fixture promises other tests: a known random seed, frames of fixed
 * length and an empty data folder that exists. It also checks that a temporary directory
 * disappears with its owner.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/engine/core/support/HeadlessTest.h"

namespace engine {
namespace {

class FixtureTest : public HeadlessTest {};

TEST_F(FixtureTest, SeededRandomFixedFramesAndEmptyDataFolder) {
  int first = Random::Range(0, 1000000);
  Random::InitState(kSeed);
  // Seeding again with kSeed repeats the first draw, so the fixture must have started from that
  // seed with nothing drawn since.
  EXPECT_EQ(first, Random::Range(0, 1000000));

  StepSeconds(1.0f);
  EXPECT_EQ(60, Time::FrameCount());
  EXPECT_NEAR(1.0, Time::RealtimeSinceStartup(), 1e-6);
  StepFrames(3);
  EXPECT_EQ(63, Time::FrameCount());
  // Stops at the frame where the condition holds, seven frames on, and not at the one-second
  // limit.
  EXPECT_TRUE(StepUntil([] { return Time::FrameCount() >= 70; }, 1.0f));
  EXPECT_EQ(70, Time::FrameCount());
  EXPECT_FALSE(StepUntil([] { return false; }, 0.1f));

  EXPECT_TRUE(std::filesystem::is_directory(DataPath()));
  EXPECT_TRUE(std::filesystem::is_empty(DataPath()));
}

TEST(TempDirectory, RemovedWithItsContents) {
  std::filesystem::path kept;
  {
    TempDirectory dir;
    kept = dir.Path();
    std::filesystem::create_directories(kept / "a" / "b");
  }
  EXPECT_FALSE(std::filesystem::exists(kept));
}

}  // namespace
}  // namespace engine
