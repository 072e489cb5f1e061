/*
 * Pins the arithmetic that turns a fighter's stats into the values a fight runs on, using tables
 * of inputs with worked results. All and With build the stats, FightValues::Of combines them with
 * boosts, a side and an overall multiplier, and the remaining tests call the static helpers
 * directly. The side decides the dodge, the floor of the defence factor, the critical base and the
 * order in which the offence is rounded. Most results are compared with a tolerance, but the
 * offence per side and the unboosted stats must match exactly.
 */
#include "game/fight/FightValues.h"

#include <gtest/gtest.h>

#include <cstdint>

using game::FightValues;

namespace {

FightValues::Stats All(float value) {
  return {value, value, value, value, value};
}

FightValues::Stats With(float power, float speed, float defence) {
  FightValues::Stats stats = All(100);
  stats.Power = power;
  stats.Speed = speed;
  stats.Defence = defence;
  return stats;
}

TEST(FightValuesTest, BothSidesMapTheirStatsToTheFightsValues) {
  struct Row {
    const char* name;
    FightValues::Stats stats;
    FightValues::Boosts boosts;
    const FightValues::Side* side;
    float overall;
    float life, energy, offence, defenceValue, speedFactor, dodgeChance;
  };
  // At 100 per stat, life is 100 x 10, energy is 100 + 100 x 0.05, the defence factor is 1 - 100 /
  // 4750 and the speed factor is 1.422 + 100 x 0.0003. Boosts of 20 and 10 make 130 of each
  // boosted stat. The boosted offence, 0.376003 = 2.25 x (0.065 + 0.1 + 130 x 0.0325 / 2000),
  // shows that the speed inside the offence is boosted too.
  const Row rows[] = {
      // 0.3403125 = 2.25 * (100 / 2000 + 0.1 + 100 * 0.025 / 2000).
      {"player of hundreds", All(100), {}, &FightValues::Player, 1.0f, 1000, 105, 0.3403125f, 0.978947f, 1.452f, 6.0f},
      {"opponent of hundreds",
       All(100),
       {},
       &FightValues::Opponent,
       1.0f,
       1000,
       105,
       0.3403125f,
       0.978947f,
       1.452f,
       6.5f},
      // Boosts reach health, stamina, power and defence, not the speed factor or the dodge.
      {"boosted player",
       All(100),
       {20, 10},
       &FightValues::Player,
       1.0f,
       1300,
       106.5f,
       0.376003f,
       0.972631f,
       1.452f,
       6.0f},
      // The mode multiplier scales the offence and the defence, not life or stamina.
      {"opponent at OM 2", All(100), {}, &FightValues::Opponent, 2.0f, 1000, 105, 0.680625f, 0.957895f, 1.452f, 6.5f},
      // A defence past 4750 would heal: the player's factor stops at 0, the opponent's at 0.5.
      {"player of strong defence",
       With(100, 100, 9500),
       {},
       &FightValues::Player,
       1.0f,
       1000,
       105,
       0.3403125f,
       0.0f,
       1.452f,
       6.0f},
      {"opponent of strong defence",
       With(100, 100, 4750),
       {},
       &FightValues::Opponent,
       1.0f,
       1000,
       105,
       0.3403125f,
       0.5f,
       1.452f,
       6.5f},
      {"fast player", With(2000, 2000, 100), {}, &FightValues::Player, 1.0f, 1000, 105, 3.6f, 0.978947f, 2.022f, 25.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const FightValues v = FightValues::Of(row.stats, row.boosts, *row.side, row.overall);
    EXPECT_FLOAT_EQ(v.life, row.life);
    EXPECT_FLOAT_EQ(v.energy, row.energy);
    EXPECT_NEAR(v.offence, row.offence, 1e-6f);
    EXPECT_NEAR(v.defenceValue, row.defenceValue, 1e-5f);
    EXPECT_FLOAT_EQ(v.speedFactor, row.speedFactor);
    EXPECT_FLOAT_EQ(v.dodgeChance, row.dodgeChance);
  }
}

// The seeded fights are pinned to the bit: the player's offence rounds as 2.25 x core, the
// opponent's as ((OM x core) x 0.75) x 3, and the two differ for some stats.
TEST(FightValuesTest, EachSideKeepsItsOwnRoundingOfTheOffence) {
  // Counts the stats where the two roundings disagree. If it stayed at 0, the exact checks below
  // could not tell one side's formula from the other's.
  int differing = 0;
  for (float power = 50.0f; power <= 3000.0f; power += 37.0f) {
    for (float speed = 50.0f; speed <= 3000.0f; speed += 53.0f) {
      const FightValues::Stats stats = With(power, speed, 100);
      const float d = power / 2000.0f;
      const float core = d + 0.1f + speed * (d * 0.5f) / 2000.0f;
      const float player = FightValues::Of(stats, {}, FightValues::Player).offence;
      const float opponent = FightValues::Of(stats, {}, FightValues::Opponent, 1.0f).offence;
      // Negating a float is exact, so comparing negated values still compares every bit. -3 x 0.75
      // is exactly -2.25, which leaves one rounding after core, while the opponent's product
      // rounds twice.
      ASSERT_EQ(-player, -3.0f * 0.75f * core) << power << " " << speed;
      ASSERT_EQ(opponent, 1.0f * core * 0.75f * 3.0f) << power << " " << speed;
      differing += player != opponent ? 1 : 0;
    }
  }
  EXPECT_GT(differing, 0);
}

TEST(FightValuesTest, NoBoostsLeaveEveryStatAsItIs) {
  // Compared exactly: a zero boost must not disturb even the last bit of a stat.
  for (float x : {0.0f, 0.1f, 99.7f, 1234.5f, 15000.0f}) {
    EXPECT_EQ(FightValues::Boosts{}.Apply(x), x);
  }
  // The two boosts are percentages that add up before they apply: 100 x 1.3 = 130, where
  // compounding would give 132.
  EXPECT_FLOAT_EQ((FightValues::Boosts{20, 10}.Apply(100)), 130.0f);
}

// The total is the sum of the five stats times the multiplier, and the cap comes after the
// multiplication: 2 x 10000 = 20000 is cut to 15000.
TEST(FightValuesTest, TheOpponentsTotalStrengthIsCappedAt15000) {
  EXPECT_FLOAT_EQ(FightValues::TotalStrength(1.0f, All(100)), 500.0f);
  EXPECT_FLOAT_EQ(FightValues::TotalStrength(1.5f, All(1000)), 7500.0f);
  EXPECT_FLOAT_EQ(FightValues::TotalStrength(1.0f, All(4000)), 15000.0f);
  EXPECT_FLOAT_EQ(FightValues::TotalStrength(2.0f, All(2000)), 15000.0f);
}

// Each band includes its lower bound: 1499.9 still gives -3, 1500 gives -2, and from 3500 on there
// is no weakness.
TEST(FightValuesTest, AWeakOpponentsGuardBreaksSoonerByBand) {
  const struct {
    float strength;
    std::int32_t weakness;
  } rows[] = {{0, -3}, {1400, -3}, {1499.9f, -3}, {1500, -2}, {2499, -2}, {2500, -1}, {3499, -1}, {3500, 0}, {9000, 0}};
  for (const auto& row : rows) {
    EXPECT_EQ(FightValues::BlockWeakness(row.strength), row.weakness) << row.strength;
  }
}

// Every full 1000 of strength adds one to the base, so 999 gives 35 and 1000 gives 36. Outside
// brawling both sides start from 35; in a brawl the player starts from 45 and the opponent from
// 65, as in 65 + 15 = 80.
TEST(FightValuesTest, TheCriticalThresholdGrowsWithStrengthFromEachSidesBase) {
  const struct {
    float strength;
    const FightValues::Side* side;
    bool brawling;
    std::int32_t threshold;
  } rows[] = {
      {3000, &FightValues::Player, true, 48},    {3000, &FightValues::Opponent, true, 68},
      {3000, &FightValues::Player, false, 38},   {3000, &FightValues::Opponent, false, 38},
      {999, &FightValues::Player, false, 35},    {1000, &FightValues::Player, false, 36},
      {15000, &FightValues::Opponent, true, 80},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(FightValues::CriticalThreshold(row.strength, FightValues::CriticalBaseOf(*row.side, row.brawling)),
              row.threshold)
        << row.strength;
  }
}

// Both block chances fit multiplier x defence x 0.0275: 2000 gives 55 and 2 x 100 gives 5.5. The
// ground interval shrinks by one per step of its argument, 8 - 3 = 5.
TEST(FightValuesTest, TheOpponentsExtrasFollowStrengthAndDefence) {
  EXPECT_FLOAT_EQ(FightValues::SpeedFactor(0), 1.422f);
  EXPECT_FLOAT_EQ(FightValues::SpeedFactor(100), 1.452f);
  EXPECT_FLOAT_EQ(FightValues::StrengthFactor(0), 1.0f);
  EXPECT_FLOAT_EQ(FightValues::StrengthFactor(7000), 2.0f);
  EXPECT_FLOAT_EQ(FightValues::BlockChance(1.0f, 2000), 55.0f);
  EXPECT_FLOAT_EQ(FightValues::BlockChance(2.0f, 100), 5.5f);
  EXPECT_EQ(FightValues::GroundInterval(0), 8);
  EXPECT_EQ(FightValues::GroundInterval(3), 5);
}

}  // namespace
