/*
 * Pins the arithmetic of the stamina rules with plain numbers: limits, ceiling drains,
 * regeneration, animation speeds and fixed gains. The functions are static and need no fixture, so
 * the tests share no state and can run in any order. Tables stream their inputs or a case name
 * into the failure message, which tells the rows apart.
 */
#include "game/fight/StaminaRules.h"

#include <gtest/gtest.h>

#include <cstdint>

using game::StaminaRules;

namespace {

TEST(StaminaRulesTest, GainsAndDrainsStayWithinZeroAndTheCeiling) {
  const struct {
    float energy, ceiling, bounded;
  } rows[] = {{-5, 100, 0}, {0, 100, 0}, {50, 100, 50}, {100, 100, 100}, {150, 100, 100}, {10, -3, 0}};
  // The row with ceiling -3 fixes the order of the limits: the result is 0, so zero wins over a
  // negative ceiling.
  for (const auto& row : rows) {
    EXPECT_FLOAT_EQ(StaminaRules::Bounded(row.energy, row.ceiling), row.bounded) << row.energy << " " << row.ceiling;
  }
}

TEST(StaminaRulesTest, BodyBlowsLowerTheCeilingByTheCombo) {
  const struct {
    std::int32_t koInteger;
    bool body;
  } rows[] = {{6, false}, {7, true}, {9, true}, {12, true}, {13, false}, {0, false}};
  for (const auto& row : rows) {
    EXPECT_EQ(StaminaRules::IsBodyBlow(row.koInteger), row.body) << row.koInteger;
  }
  EXPECT_FLOAT_EQ(StaminaRules::BodyBlowCeilingDrain(true), 0.9f);
  EXPECT_FLOAT_EQ(StaminaRules::BodyBlowCeilingDrain(false), 0.45f);
  EXPECT_FLOAT_EQ(StaminaRules::LandedMoveCeilingDrain, 0.9f);
}

TEST(StaminaRulesTest, TheComputerRegeneratesFasterThanThePlayer) {
  // Both values fit 1.35 + input / 750: 105 gives 1.35 + 0.14 = 1.49, and 750 gives 1.35 + 1.
  EXPECT_FLOAT_EQ(StaminaRules::BaseRegen(105), 1.49f);
  EXPECT_FLOAT_EQ(StaminaRules::BaseRegen(750), 2.35f);
  // The first three arguments are multiplied, then scaled by 1.15 for true or 0.97 for false: 1.49
  // x 1.15 = 1.7135, and 0.5 x 2 x 1.1 x 0.97 = 1.067.
  EXPECT_FLOAT_EQ(StaminaRules::RegenGain(1.0f, 1.49f, 1.0f, true), 1.7135f);
  EXPECT_FLOAT_EQ(StaminaRules::RegenGain(1.0f, 1.49f, 1.0f, false), 1.4453f);
  EXPECT_FLOAT_EQ(StaminaRules::RegenGain(0.5f, 2.0f, 1.1f, false), 1.067f);
  EXPECT_FLOAT_EQ(StaminaRules::RegenGain(0.0f, 2.0f, 1.1f, true), 0.0f);
  // A pool of 0 has to give 0 instead of a division by zero.
  const struct { float energy, pool, fraction; } rows[] = {{50, 100, 0.5f}, {150, 100, 1.0f}, {0, 100, 0}, {50, 0, 0}};
  for (const auto& row : rows) {
    EXPECT_FLOAT_EQ(StaminaRules::Fraction(row.energy, row.pool), row.fraction) << row.energy << " " << row.pool;
  }
}

TEST(StaminaRulesTest, TheAnimationSpeedsFollowStaminaBoostAndSlowMotion) {
  const struct {
    const char* name;
    float energy, playerSpeed, fraction, boost, slowMotion;
    float speed, movement;
  } rows[] = {
      // v = 2 x (1.452 / 5 + 0.666) = 1.9128.
      {"fresh", 100, 1.452f, 1, 1, 1, 1.9128f, 0.9564f},
      {"tired ignores boost and slow motion", 20, 1.452f, 1, 2, 0.5f, 1.75f, 0.875f},
      {"fast stops at 2.2", 100, 5, 1, 1, 1, 2.2f, 1.1f},
      {"empty fraction starts at 1.75", 100, 1.452f, 0, 1, 1, 1.75f, 0.875f},
      {"weak boost keeps 1.7", 100, 1.452f, 1, 0.8f, 1, 1.7f, 0.76512f},
      {"slow motion has no lower bound", 100, 1.452f, 1, 1, 0.5f, 0.9564f, 0.7f},
      {"strong boost", 100, 1.452f, 1, 1.2f, 1, 2.29536f, 1.14768f},
  };
  // The 2.2 limit applies before the boost, as 1.9128 x 1.2 = 2.29536 passes it. Movement is half
  // the speed before the 1.7 floor (1.53024 / 2 = 0.76512) and has its own floor of 0.7.
  for (const auto& row : rows) {
    const StaminaRules::Speeds speeds =
        StaminaRules::AnimationSpeeds(row.energy, row.playerSpeed, row.fraction, row.boost, row.slowMotion);
    EXPECT_NEAR(speeds.speed, row.speed, 1e-4f) << row.name;
    EXPECT_NEAR(speeds.movement, row.movement, 1e-4f) << row.name;
  }
}

TEST(StaminaRulesTest, TheGainsOfCombosAndStreaks) {
  EXPECT_FLOAT_EQ(StaminaRules::ComboGain, 30);
  EXPECT_FLOAT_EQ(StaminaRules::ComboAbilityGain, 25);
  EXPECT_FLOAT_EQ(StaminaRules::StreakGain, 50);
  EXPECT_FLOAT_EQ(StaminaRules::MinStartEnergy, 1);
}

}  // namespace
