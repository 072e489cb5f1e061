/*
 * Tests the readers that turn the game server's reply bodies into typed data. Frame cuts a body
 * into pieces at each closing bracket; ReadLogin expects two arrays, rank and user, while
 * ReadRewards expects one list. Decimal32 and IsUserName are the field rules, and are also tested
 * by themselves. A refused body must give a reason and leave the caller's output as it was, which
 * the tests check by filling the output beforehand.
 */
#include "game/sync/ServerReply.h"

#include <gtest/gtest.h>

namespace {

using game::ServerReply;

TEST(ServerReplyTest, FramingSplitsAtEveryCloseAndClosesEveryPiece) {
  struct Case {
    const char* body;
    std::vector<std::string> pieces;
  };
  // The body is split at "]" and the bracket is put back on each piece, including the one after
  // the last split. So "]]" gives three empty parts and thus three "]", and a body that ends in
  // "]" leaves a lone "]" at the end. A caller that counts arrays must allow for that extra piece.
  const Case cases[] = {
      {"[{\"rank\":\"17\"}][{\"id\":42}]", {"[{\"rank\":\"17\"}]", "[{\"id\":42}]", "]"}},
      {"No matches]There are no matches in this ladder", {"No matches]", "There are no matches in this ladder]"}},
      {"No matches][][{\"a\":1}]", {"No matches]", "[]", "[{\"a\":1}]", "]"}},
      {"", {"]"}},
      {"]]", {"]", "]", "]"}},
      // No quoting is considered: a raw "]" in a value splits it.
      {"[{\"n\":\"a]b\"}]", {"[{\"n\":\"a]", "b\"}]", "]"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ServerReply::Frame(c.body), c.pieces) << c.body;
}

TEST(ServerReplyTest, UserNamesFollowTheServersRule) {
  // The accepted names run from 3 to 14 characters and use letters, digits, underscore, dot and
  // hyphen. Dots alone pass; what keeps out path-like names such as "../x" is that slashes are
  // refused.
  for (const char* good : {"abc", "Player_01", "a.b-c", "abcdefghijklmn", "..."}) {
    EXPECT_TRUE(ServerReply::IsUserName(good)) << good;
  }
  // Two and fifteen characters fall just outside the length limits. The others hold a slash, a
  // space, a backslash, non-ASCII bytes or a line break.
  for (const char* bad : {"", "ab", "abcdefghijklmno", "../x", "a/b", "a b", "a\\b\\c", "na\xC3\xAFve", "x\ny"}) {
    EXPECT_FALSE(ServerReply::IsUserName(bad)) << bad;
  }
}

TEST(ServerReplyTest, TheServersLoginBodyIsRead) {
  ServerReply::Login login;
  std::string error;
  ASSERT_TRUE(ServerReply::ReadLogin(
      "[{\"rank\":\"17\"}][{\"id\":42,\"username\":\"Ana_B\",\"fighter_name\":\"Ana Bo\",\"belts_won\":\"3\","
      "\"total_wins\":10,\"total_lost\":4,\"total_mxp\":600}]",
      login, error))
      << error;
  EXPECT_EQ(login.rank.rank, "17");
  EXPECT_EQ(login.user.id, 42);
  EXPECT_EQ(login.user.username, "Ana_B");
  EXPECT_EQ(login.beltsWon, 3);
  EXPECT_EQ(login.user.total_wins, 10);
  EXPECT_EQ(login.user.total_lost, 4);
  EXPECT_EQ(login.user.total_mxp, 600);
  // Integers as quoted decimals, a numeric rank as text, escaped brackets inside a value.
  ASSERT_TRUE(ServerReply::ReadLogin(
      "[{\"rank\":\"1\"}][{\"id\":\"7\",\"username\":\"Bo.b\",\"fighter_name\":\"\\u005bX\\u005d\",\"belts_won\":\"0\","
      "\"total_wins\":\"0\"}]",
      login, error))
      << error;
  EXPECT_EQ(login.user.id, 7);
  EXPECT_EQ(login.user.fighter_name, "[X]");
}

TEST(ServerReplyTest, HostileLoginBodiesFailWithAReason) {
  const std::string rank = "[{\"rank\":\"1\"}]";
  auto user = [](const std::string& fields) { return "[{\"id\":5," + fields + "}]"; };
  const std::string good = "\"username\":\"Ana\",\"belts_won\":\"2\"";
  struct Case {
    std::string body;
    const char* reason;
  };
  // Each body breaks one rule and the reason must name the part at fault. 99999999999 is made of
  // digits but exceeds 32 bits. In the last case the rank array lacks its "]", so the first cut
  // comes after the user array and both land in one unreadable piece.
  const Case cases[] = {
      {"You have been banned!", "not two arrays"},
      {rank, "user"},
      {rank + user("\"username\":\"../x\",\"belts_won\":\"2\""), "user name"},
      {rank + user("\"username\":\"a/b\",\"belts_won\":\"2\""), "user name"},
      {rank + user("\"belts_won\":\"2\""), "user name"},
      {rank + "[{\"id\":5,\"username\":\"Ana\",\"belts_w", "user"},
      {rank + user("\"username\":\"Ana\",\"belts_won\":\"12abc\""), "belts_won"},
      {rank + user("\"username\":\"Ana\",\"belts_won\":\"99999999999\""), "belts_won"},
      {rank + user("\"username\":\"Ana\",\"belts_won\":\"\""), "belts_won"},
      {rank + user(good + ",\"total_wins\":\"3x\""), "total_wins"},
      {rank + user(good + ",\"total_mxp\":1e40"), "total_mxp"},
      {rank + "[{\"id\":{}," + good + "}]", "id"},
      {"[]" + user(good), "empty"},
      {rank + "[]", "empty"},
      {rank + user(good) + "[{\"x\":1}]", "more than two"},
      {"[1]" + user(good), "rank"},
      {"[{\"rank\":\"1\"}" + user(good), "rank"},
  };
  for (const Case& c : cases) {
    ServerReply::Login login;
    // A marker value: a failed read must not leave a half-filled login behind.
    login.user.username = "untouched";
    std::string error;
    EXPECT_FALSE(ServerReply::ReadLogin(c.body, login, error)) << c.body;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.body << " -> " << error;
    EXPECT_EQ(login.user.username, "untouched");
  }
  // A trailing newline after the last array is no extra array.
  ServerReply::Login login;
  std::string error;
  EXPECT_TRUE(ServerReply::ReadLogin(rank + user(good) + "\n", login, error)) << error;
}

TEST(ServerReplyTest, RewardRowsAreReadAndEquipmentIconsMustBePlainNames) {
  std::vector<game::Rewards> rows;
  std::string error;
  ASSERT_TRUE(ServerReply::ReadRewards(
      "[{\"mpb_rewards_won_id\":12,\"reward_name\":\"Gold\",\"amount_name\":\"500\",\"ladder\":\"d\"},"
      "{\"mpb_rewards_won_id\":\"15\",\"reward_name\":\"EQ\",\"amount_name\":\"Gloves Gold\",\"ladder\":\"w\"}]",
      rows, error))
      << error;
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].mpb_rewards_won_id, 12);
  EXPECT_EQ(rows[1].mpb_rewards_won_id, 15);
  EXPECT_EQ(rows[1].amount_name, "Gloves Gold");
  EXPECT_EQ(rows[1].ladder, "w");
  // An EQ reward's amount_name serves as an icon name, so slashes and an empty name are refused,
  // while the space in "Gloves Gold" above is fine. A second array after the list is refused too,
  // even an empty one.
  for (const char* bad :
       {"[{\"reward_name\":\"EQ\",\"amount_name\":\"../x\"}]", "[{\"reward_name\":\"EQ\",\"amount_name\":\"a/b\"}]",
        "[{\"reward_name\":\"EQ\",\"amount_name\":\"\"}]", "[{\"mpb_rewards_won_id\":\"1x\"}]",
        "[{\"mpb_rewards_won_id\":1,", "device id not found", "[{\"mpb_rewards_won_id\":1}][]"}) {
    // One default row stands in for earlier data; it must survive the failed read.
    std::vector<game::Rewards> kept(1);
    EXPECT_FALSE(ServerReply::ReadRewards(bad, kept, error)) << bad;
    EXPECT_EQ(kept.size(), 1u);
  }
}

// Despite the name, one leading minus is accepted. The whole string has to be the number, so
// spaces, trailing letters and a minus alone fail. 2147483647 is the largest 32-bit value and the
// next one up gives no value.
TEST(ServerReplyTest, Decimal32TakesDigitsOnly) {
  EXPECT_EQ(ServerReply::Decimal32("12"), 12);
  EXPECT_EQ(ServerReply::Decimal32("-3"), -3);
  EXPECT_EQ(ServerReply::Decimal32("2147483647"), 2147483647);
  for (const char* bad : {"", " 1", "1 ", "12abc", "x", "-", "2147483648", "1.5", "0x10"}) {
    EXPECT_FALSE(ServerReply::Decimal32(bad).has_value()) << bad;
  }
}

}  // namespace
