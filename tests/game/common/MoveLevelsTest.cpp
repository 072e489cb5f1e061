#include <gtest/gtest.h>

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
