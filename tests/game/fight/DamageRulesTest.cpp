/*
 * Checks the damage arithmetic by passing plain numbers to static functions and comparing the
 * results, with no fight or engine object set up. Blows and life changes are negative here, while
 * recoverable health and the block drain are positive. Where several cases share a formula, a
 * table of rows feeds it and a failure prints the row's key value.
 */
#include "game/fight/DamageRules.h"

#include <gtest/gtest.h>

#include <cstdint>

using game::DamageRules;

namespace {

// Full stamina is fixed at 100, so energy reads as a percentage. The boost, extra damage and
// defence keep their defaults unless a test overrides them.
DamageRules::StandingBlow Blow(float lifeFloat2, float energy, float comboFactor, bool player) {
  DamageRules::StandingBlow blow;
  blow.lifeFloat2 = lifeFloat2;
  blow.energy = energy;
  blow.startEnergy = 100.0f;
  blow.comboFactor = comboFactor;
  blow.defenderIsPlayer = player;
  return blow;
}

// At full stamina the raw blow is -20 x 1 - 1 = -21, and -21 x 2 x 0.7 x 0.99967 x 0.666 =
// -19.5739. The 2 is 1 plus the combo factor, so a factor of 1.3 scales the damage by 2.3 / 2 =
// 1.15, to -22.51.
TEST(DamageRulesTest, AStandingBlowTakesMoreFromTheTiredThePlayerAndTheCombo) {
  const struct {
    const char* name;
    DamageRules::StandingBlow blow;
    float change;
  } rows[] = {
      {"computer at full stamina", Blow(-20, 100, 1.0f, false), -19.5739f},
      {"player at full stamina", Blow(-20, 100, 1.0f, true), -20.5526f},
      {"computer at half stamina", Blow(-20, 50, 1.0f, false), -22.8367f},
      {"computer exhausted", Blow(-20, 0, 1.0f, false), -26.1007f},
      {"combo blow on the computer", Blow(-20, 100, 1.3f, false), -22.5100f},
      {"a zero blow still costs", Blow(0, 100, 1.0f, false), -0.931932f},
  };
  for (const auto& row : rows) {
    EXPECT_NEAR(DamageRules::Standing(row.blow), row.change, 1e-3f) << row.name;
  }
  DamageRules::StandingBlow boosted = Blow(-20, 100, 1.0f, false);
  boosted.damageBoost = 1.05f;
  boosted.extraDamage = 1.5f;
  boosted.defenceValue = 0.5f;
  // raw = -20 x 0.5 - 1 = -11, x 2 x 1.05 x 0.7 x 1.5 x (1.333 - 1 / 3) x 0.666.
  EXPECT_NEAR(DamageRules::Standing(boosted), -16.1484f, 1e-3f);
}

// The two factors run separately: the third blow has the highest ground factor, 2.5, but no
// standing bonus, and the fourth is the reverse.
TEST(DamageRulesTest, TheComboFactorsFollowTheBlowsPlaceInTheCombo) {
  const struct {
    bool combo;
    std::int32_t counter;
    float standing, ground;
  } rows[] = {
      {false, 1, 1.0f, 1.0f}, {true, 0, 1.0f, 1.0f}, {true, 1, 1.3f, 2.0f},
      {true, 2, 1.3f, 2.1f},  {true, 3, 1.0f, 2.5f}, {true, 4, 1.3f, 1.0f},
  };
  for (const auto& row : rows) {
    EXPECT_FLOAT_EQ(DamageRules::StandingComboFactor(row.combo, row.counter), row.standing) << row.counter;
    EXPECT_FLOAT_EQ(DamageRules::GroundComboFactor(row.combo, row.counter), row.ground) << row.counter;
  }
}

// Blows are negative, so the cap is a lower bound.
TEST(DamageRulesTest, ABlowsRawValueStopsAt1700) {
  EXPECT_FLOAT_EQ(DamageRules::Capped(-2500), -1700);
  EXPECT_FLOAT_EQ(DamageRules::Capped(-1700), -1700);
  EXPECT_FLOAT_EQ(DamageRules::Capped(-20), -20);
}

// The gain is 0.4 x (20 x defence + 1): 10 + 0.4 x 11 = 14.4 in the second row. In the third, 145
// + 8.4 passes 0.15 x 1000 and stops at 150.
TEST(DamageRulesTest, FortyPercentOfTheRawBlowBecomesRecoverableUpTo15PercentOfHealth) {
  const struct {
    float before, lifeFloat2, defence, startLife, after;
  } rows[] = {
      {0, -20, 1, 1000, 8.4f},   {10, -20, 0.5f, 1000, 14.4f}, {145, -20, 1, 1000, 150},
      {150, -100, 1, 1000, 150}, {0, 0, 1, 1000, 0.4f},
  };
  for (const auto& row : rows) {
    EXPECT_NEAR(DamageRules::Recoverable(row.before, row.lifeFloat2, row.defence, row.startLife), row.after, 1e-4f)
        << row.before << " " << row.lifeFloat2;
  }
}

// The raw value is blow x defence - 3, so -20 x 0.5 - 3 = -13. Landing multiplies it by 0.7, the
// combo factor and the extra damage: -23 x 2.5 x 1.5 x 0.7 = -60.375.
TEST(DamageRulesTest, AGroundBlowLandsSeventyPercentOfItsRawValue) {
  EXPECT_FLOAT_EQ(DamageRules::GroundRaw(-20, 1), -23);
  EXPECT_FLOAT_EQ(DamageRules::GroundRaw(-20, 0.5f), -13);
  const struct {
    float raw, combo, extra, change;
  } rows[] = {{-23, 1, 1, -16.1f}, {-23, 2, 1, -32.2f}, {-23, 2.5f, 1.5f, -60.375f}, {-3, 1, 1, -2.1f}};
  for (const auto& row : rows) {
    EXPECT_NEAR(DamageRules::Ground(row.raw, row.combo, row.extra), row.change, 1e-4f) << row.combo;
  }
  EXPECT_FLOAT_EQ(1000 * DamageRules::SubmissionFloor, 50);
  EXPECT_FLOAT_EQ(DamageRules::GroundRecoverableShare, -0.65f);
  EXPECT_FLOAT_EQ(DamageRules::GroundRecoverableCap, 0.5f);
}

TEST(DamageRulesTest, ABlockedBlowCostsTheAttackersPowerOver80) {
  EXPECT_FLOAT_EQ(DamageRules::BlockDrain(100), 1.25f);
  EXPECT_FLOAT_EQ(DamageRules::BlockDrain(2000), 25.0f);
  EXPECT_FLOAT_EQ(DamageRules::BlockDrain(0), 0.0f);
  // 15 % of full health returns in 188 physics steps.
  EXPECT_EQ(static_cast<int>(0.15f / DamageRules::RecoveryPerStep) + 1, 188);
}

}  // namespace
