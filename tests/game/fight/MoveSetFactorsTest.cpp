/*
 * Pins the arithmetic that turns a fighter's stats and the fight mode into damage and strength
 * factors. The functions are called statically with plain values, so each expectation is an input
 * and its result, with no scene to set up. The roster damage factor is also the input of
 * DefaultListDamage, which ties the first test to the third.
 */
#include <gtest/gtest.h>

#include "game/fight/MoveSetFactors.h"

using game::MoveSetFactors;

TEST(MoveSetFactors, DamageMultiplicatorOfBothLoads) {
  struct Case {
    float power, speed, roster, custom;
  };
  // w = power / 2000; bracket = w + 0.1 + speed * w * 0.5 / 2000.
  const Case cases[] = {
      {1000, 1000, 1.63125f, 1.468125f},    // bracket 0.725
      {100, 100, 0.3403125f, 0.30628125f},  // bracket 0.15125
      {0, 4000, 0.225f, 0.2025f},           // no power: only the 0.1 remains
      {4000, 4000, 9.225f, 8.3025f},        // bracket 4.1
  };
  for (const Case& c : cases) {
    // The roster factor is the bracket times 2.25 and the custom one the bracket times 2.025, nine
    // tenths of it: 0.725 gives 1.63125 and 1.468125.
    EXPECT_NEAR(MoveSetFactors::RosterDamageMultiplicator(c.power, c.speed), c.roster, 1e-5) << c.power;
    EXPECT_NEAR(MoveSetFactors::CustomDamageMultiplicator(c.power, c.speed), c.custom, 1e-5) << c.power;
  }
}

TEST(MoveSetFactors, StrengthFactorOfTheStatSum) {
  // The factor is 1 + sum / 7000: five stats of 700 make 3500 and give 1.5.
  EXPECT_FLOAT_EQ(MoveSetFactors::StrengthFactor(700, 700, 700, 700, 700), 1.5f);
  EXPECT_FLOAT_EQ(MoveSetFactors::StrengthFactor(0, 0, 0, 0, 0), 1.0f);
  EXPECT_FLOAT_EQ(MoveSetFactors::StrengthFactor(1400, 1400, 1400, 1400, 1400), 2.0f);
}

TEST(MoveSetFactors, FreshDamageListScalesOnlyIdsUpTo12) {
  const float dm = MoveSetFactors::RosterDamageMultiplicator(1000, 1000);
  // A scaled entry is -50 * 1.63125 = -81.5625. Id 12 is the last one scaled; from 13 on the plain
  // -50 stays.
  EXPECT_NEAR(MoveSetFactors::DefaultListDamage(0, dm), -81.5625f, 1e-4);
  EXPECT_NEAR(MoveSetFactors::DefaultListDamage(12, dm), -81.5625f, 1e-4);
  EXPECT_FLOAT_EQ(MoveSetFactors::DefaultListDamage(13, dm), -50.0f);
  EXPECT_FLOAT_EQ(MoveSetFactors::DefaultListDamage(149, dm), -50.0f);
}

TEST(MoveSetFactors, BrawlingModesDifferBetweenTheLoads) {
  struct Case {
    const char* mode;
    bool roster, custom;
  };
  const Case cases[] = {
      {"QuickBrawl", true, true},
      {"MW_Challenge", true, true},
      {"MW_Tournament", true, true},
      {"Prison_Challenge", true, true},
      {"Rumble_Challenge", true, true},
      {"CyberLeague", false, true},
      {"CyberLeague_PlayOffs", false, true},
      {"QuickFight", false, false},
      {"Survival", false, false},
      {"Rumble_Tournament", false, false},
      {"", false, false},
      {"quickbrawl", false, false},
  };
  // The whole name has to match, letter case included: Rumble_Challenge counts while
  // Rumble_Tournament and quickbrawl do not. In these rows the two loads differ just in the league
  // modes.
  for (const Case& c : cases) {
    EXPECT_EQ(MoveSetFactors::IsRosterBrawlingMode(c.mode), c.roster) << c.mode;
    EXPECT_EQ(MoveSetFactors::IsCustomBrawlingMode(c.mode), c.custom) << c.mode;
  }
}
