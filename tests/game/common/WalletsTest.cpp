/*
 * Holds the wallet functions to their limits: a sum that leaves the 32-bit range stops at its
 * edge, and a negative stored balance reads as 0. The first test works on plain numbers. The other
 * two go through the preference store in a temporary folder and also read the captured log,
 * because both corrections must leave a warning.
 */
#include "game/common/Wallets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>

#include "engine/core/LogCapture.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "tests/game/support/TempStores.h"

namespace {

using game::Wallets;
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(WalletsTest, SumsStopAtTheLimitsInsteadOfWrapping) {
  struct Case {
    std::int32_t a;
    std::int64_t b;
    std::int32_t sum;
    bool clamped;
  } cases[] = {
      {2147483600, 252, kMax, true},  // a fight's pay on a full wallet
      {kMax, 0, kMax, false},
      {kMax - 1, 1, kMax, false},
      {kMin, -1, kMin, true},
      {0, std::numeric_limits<std::int64_t>::max(), kMax, true},
      {0, std::numeric_limits<std::int64_t>::min(), kMin, true},
      {-100, 300, 200, false},
  };
  for (const Case& c : cases) {
    bool clamped = false;
    EXPECT_EQ(Wallets::SaturatingAdd(c.a, c.b, &clamped), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(clamped, c.clamped) << c.a << " + " << c.b;
  }
}

TEST(WalletsTest, AFullWalletIsHeldWithAWarning) {
  gametest::TempStores stores;
  engine::LogCapture log;
  engine::Stores::Prefs().SetInt("Silver", 2147483600);
  EXPECT_EQ(Wallets::Add("Silver", 252), kMax);
  EXPECT_EQ(engine::Stores::Prefs().GetInt("Silver"), kMax);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Wallet \"Silver\" is held at 2147483647"));
  EXPECT_EQ(Wallets::AddToCount("MultiplayerLooses", -1), -1);  // a counter has no floor
}

// A negative balance in the file costs that key only: it reads as 0, is logged and rewritten;
// the other wallets keep their values.
TEST(WalletsTest, ANegativeBalanceInTheFileReadsAsZero) {
  gametest::TempStores stores;
  // The store is closed while its file is written by hand, so that the reopening takes the
  // balances from disk.
  engine::Stores::Close();
  std::ofstream(stores.Folder() + "/prefs.txt") << "ringfighters-store 1\n"
                                                   "\"Silver\" int -250\n"
                                                   "\"Gold\" int 40\n"
                                                   "end 2\n";
  engine::Stores::Open(stores.Folder());
  engine::LogCapture log;
  EXPECT_EQ(Wallets::Read("Silver"), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Wallet \"Silver\" held -250; taken as 0"));
  // The default of -1 tells a rewritten 0 from a key that was dropped.
  EXPECT_EQ(engine::Stores::Prefs().GetInt("Silver", -1), 0);
  EXPECT_EQ(Wallets::Read("Gold"), 40);
  // Counted from 0, not from -250, which would give -200.
  EXPECT_EQ(Wallets::Add("Silver", 50), 50);
}

}  // namespace
