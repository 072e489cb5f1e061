/*
 * Checks the counting rules behind a fight's move meters by calling MoveMeter's static functions
 * directly, with no scene or engine. Each counter belongs to the test and is passed by reference,
 * so what one call leaves in it is the next call's input. The streak and button tests therefore
 * run past the reset and then read the counter as well as the results.
 */
#include "game/fight/MoveMeter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using game::MoveMeter;

namespace {

TEST(MoveMeterTest, AMetersBarGrowsByOneSharePerBlow) {
  const struct {
    float width;
    std::int32_t interval;
    float perBlow;
  } rows[] = {{200, 8, 25}, {200, 5, 40}, {120, 1, 120}, {200, 0, 0}, {200, -2, 0}};
  for (const auto& row : rows) {
    // The share is width / interval, so 200 / 8 = 25. An interval of zero or less yields 0 instead
    // of a division by zero or a negative share.
    EXPECT_FLOAT_EQ(MoveMeter::PerBlow(row.width, row.interval), row.perBlow) << row.interval;
  }
  EXPECT_FALSE(MoveMeter::Full(4, 5));
  EXPECT_TRUE(MoveMeter::Full(5, 5));
  EXPECT_TRUE(MoveMeter::Full(6, 5));
  // The ground meter of a fighter with 8 ground steps has no interval: every blow fills it.
  EXPECT_TRUE(MoveMeter::Full(1, 0));
}

TEST(MoveMeterTest, AStreakPaysAtItsLengthAndStartsAgain) {
  for (const std::int32_t length : {MoveMeter::StaminaStreak, MoveMeter::SpecialStreak}) {
    std::int32_t counter = 0;
    std::vector<std::int32_t> paid;
    for (std::int32_t blow = 1; blow <= 3 * length; ++blow) {
      if (MoveMeter::CountStreak(counter, length)) paid.push_back(blow);
    }
    EXPECT_EQ(paid, (std::vector<std::int32_t>{length, 2 * length, 3 * length})) << length;
    EXPECT_EQ(counter, 0);
  }
  // The loop above takes its lengths from these constants and would pass with other values, so the
  // numbers are pinned here.
  EXPECT_EQ(MoveMeter::StaminaStreak, 25);
  EXPECT_EQ(MoveMeter::SpecialStreak, 26);
}

TEST(MoveMeterTest, TheGroundButtonsLightInTurnElbowHammerSubmission) {
  std::int32_t counter = 0;
  std::vector<std::int32_t> lit;
  for (int fill = 0; fill < 7; ++fill) lit.push_back(MoveMeter::NextGroundButton(counter));
  EXPECT_EQ(lit, (std::vector<std::int32_t>{1, 2, 3, 1, 2, 3, 1}));
  // A count knocked out of the cycle goes on with the submission button.
  counter = 5;
  EXPECT_EQ(MoveMeter::NextGroundButton(counter), 3);
  EXPECT_EQ(counter, 0);
}

TEST(MoveMeterTest, APictureCounterPastItsListStartsAgain) {
  const struct {
    std::int32_t before;
    std::size_t size;
    std::int32_t after;
  } rows[] = {{0, 3, 0}, {2, 3, 2}, {3, 3, 0}, {7, 3, 0}, {-1, 3, 0}, {0, 0, 0}};
  for (const auto& row : rows) {
    std::int32_t counter = row.before;
    // An index from 0 to size - 1 stays as it is. Anything else goes to 0, even for an empty list,
    // where 0 is no valid index either.
    MoveMeter::WrapPicture(counter, row.size);
    EXPECT_EQ(counter, row.after) << row.before << " of " << row.size;
  }
  EXPECT_FLOAT_EQ(MoveMeter::ClinchReach, 1.2f);
}

}  // namespace
