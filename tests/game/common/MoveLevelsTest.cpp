/*
 * Covers the level of each move a fighter owns: where it is stored, how it is read back, what it
 * costs to raise and how it scales damage. Levels sit in one save file per fighter with the move
 * name as the tag, and the prices and damage are plain functions of the level.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/stores/Stores.h"
#include "game/common/MoveLevels.h"
#include "tests/game/support/TempStores.h"

using game::MoveLevels;

TEST(MoveLevels, LevelsLiveInTheFightersMoveFile) {
  gametest::TempStores stores;
  EXPECT_EQ(MoveLevels::FileOf("My_LW_Fighter"),
            "ALL_MY_MOVES"
            "My_LW_Fighter.txt");
  std::int32_t level = -1;
  EXPECT_FALSE(MoveLevels::TryGetLevel("My_LW_Fighter", "Front Kick", level));
  // A move with no stored level counts as level 1, while TryGetLevel reports it as absent.
  EXPECT_EQ(MoveLevels::LevelOrOne("My_LW_Fighter", "Front Kick"), 1);

  ASSERT_TRUE(MoveLevels::SetLevel("My_LW_Fighter", "Front Kick", 7));
  EXPECT_TRUE(engine::Stores::SaveFiles().Exists("ALL_MY_MOVESMy_LW_Fighter.txt?tag=Front Kick"));
  EXPECT_TRUE(MoveLevels::TryGetLevel("My_LW_Fighter", "Front Kick", level));
  EXPECT_EQ(level, 7);
  // Another fighter's file is separate, and names are case-sensitive.
  EXPECT_FALSE(MoveLevels::TryGetLevel("my_lw_fighter", "Front Kick", level));
  EXPECT_FALSE(MoveLevels::TryGetLevel("My_LW_Fighter", "front kick", level));
}

TEST(MoveLevels, ANameThatWouldLeaveTheFolderHasNoLevel) {
  gametest::TempStores stores;
  std::int32_t level = 0;
  EXPECT_FALSE(MoveLevels::TryGetLevel("../evil", "Front Kick", level));
  EXPECT_FALSE(MoveLevels::SetLevel("../evil", "Front Kick", 3));
}

TEST(MoveLevels, AStoredLevelOutsideOneToTenIsReadClamped) {
  gametest::TempStores stores;
  struct Case {
    std::int32_t stored, read;
  };
  for (const Case c : {Case{0, 1}, Case{-3, 1}, Case{12, 10}, Case{5, 5}}) {
    // Saved straight to the store, so that the clamping seen is that of the read and not of
    // SetLevel.
    engine::Stores::SaveFiles().Save("ALL_MY_MOVESMy_LW_Fighter.txt?tag=Low Kick", c.stored);
    EXPECT_EQ(MoveLevels::LevelOrOne("My_LW_Fighter", "Low Kick"), c.read) << c.stored;
  }
}

TEST(MoveLevels, LevelFactorUsesTheDivisor6666) {
  // The factor is 1 + level / 6.666, so level 10 gives 1 + 1.50015 and level 1 gives 1 + 0.150015.
  EXPECT_NEAR(MoveLevels::LevelFactor(10), 2.50015f, 1e-4);
  EXPECT_NEAR(MoveLevels::LevelFactor(1), 1.150015f, 1e-5);
  EXPECT_FLOAT_EQ(MoveLevels::LevelFactor(0), 1.0f);
  // 20/3 would give exactly 2.5 at level 10.
  EXPECT_GT(MoveLevels::LevelFactor(10), 2.5f);
}

TEST(MoveLevels, PricesOfTheStandUpAndGroundLevels) {
  struct Case {
    std::int32_t level, upgrade, ground;
  };
  // The stand-up price is 50 * level and the ground price 50 + 25 * level, so level 9 gives 450
  // and 275.
  const Case cases[] = {{1, 50, 75}, {2, 100, 100}, {9, 450, 275}, {10, 500, 300}};
  std::int32_t total = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(MoveLevels::UpgradePrice(c.level), c.upgrade) << c.level;
    EXPECT_EQ(MoveLevels::GroundPrice(c.level), c.ground) << c.level;
  }
  // The price at a level buys the next one, so the sum stops at 9: 50 * (1 + 2 + ... + 9) = 2250.
  for (std::int32_t level = 1; level < MoveLevels::MaxLevel; ++level) total += MoveLevels::UpgradePrice(level);
  EXPECT_EQ(total, 2250) << "one move from level 1 to 10";
}

TEST(MoveLevels, ShownDamageOfBaseDamage40AtPower100Speed100) {
  // Bracket 0.05 + 0.1 + 100 * 0.025 / 2000 = 0.15125.
  EXPECT_NEAR(MoveLevels::PowerSpeedBracket(100, 100), 0.15125f, 1e-6);
  // 40 * 0.15125 = 6.05; times 1.150015 it is about 6.96 and rounds to 7, times 2.50015 about
  // 15.13 and rounds to 15.
  EXPECT_EQ(std::lround(MoveLevels::ShownDamage(40, 100, 100, 1)), 7);
  EXPECT_EQ(std::lround(MoveLevels::ShownDamage(40, 100, 100, 10)), 15);
}
