/*
 * Checks the parsers that turn the server's text replies into ladder rows, reward tables and an
 * opponent's name. A ladder body is a run of bracketed pieces: the rank, the player's own row,
 * then the ladder's rows. Each parser returns false and fills an error on bad input, and must
 * leave the caller's output as it was. The tests therefore put known values into the outputs
 * before parsing.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/multiplayer/LadderReplies.h"

using namespace game::ladder;

namespace {

// The server's own bodies (docs/server.md).
constexpr const char* kDaily =
    R"([{"rank":2}][{"username":"alpha","belts_won":"3","total_fights_won":2,"total_fights_lost":1,"win_rate":"66.67","total_mxp":600}])"
    R"([{"username":"beta","belts_won":0,"total_fights_won":5,"total_fights_lost":0,"win_rate":"100.00","total_mxp":900},)"
    R"({"username":"alpha","belts_won":3,"total_fights_won":2,"total_fights_lost":1,"win_rate":"66.67","total_mxp":600}])";

// The own row quotes belts_won while the beta row does not, so both spellings of a number are
// covered. Rows keep the server's order: beta comes first although the own row is alpha.
TEST(LadderRepliesTest, ADailyLadderGivesRankOwnRowAndRowsInOrder) {
  LadderReply reply;
  std::string error;
  ASSERT_TRUE(ReadLadder(kDaily, Ladder::Daily, reply, error)) << error;
  EXPECT_FALSE(reply.noMatches);
  EXPECT_TRUE(reply.replacesRows);
  EXPECT_EQ(reply.rank.rank, 2);
  EXPECT_EQ(reply.own.username, "alpha");
  EXPECT_EQ(reply.own.belts_won, 3) << "quoted decimals read as integers";
  ASSERT_EQ(reply.rows.size(), 2u);
  EXPECT_EQ(reply.rows[0].username, "beta");
  EXPECT_EQ(reply.rows[1].total_fights_lost, 1);
}

TEST(LadderRepliesTest, NoMatchesFormsKeepOrReplaceTheRowsAsTheServerSaysThem) {
  struct Case {
    const char* body;
    Ladder ladder;
    bool message;
    bool replaces;
    std::size_t rows;
  };
  // The outcome depends on the ladder and on the pieces after the marker. The monthly body has a
  // third piece with one row, so it replaces the rows; the same shape on the all-time ladder
  // leaves them alone. The message needs both the daily ladder and the text after the bracket.
  const Case cases[] = {
      {"No matches]There are no matches in this ladder", Ladder::Daily, true, false, 0},
      // The same body on the weekly tab shows no message; two pieces never read a third.
      {"No matches]There are no matches in this ladder", Ladder::Weekly, false, false, 0},
      {"No matches]", Ladder::Daily, false, false, 0},
      {R"(No matches][][{"username":"beta","total_fights_won":1}])", Ladder::Monthly, false, true, 1},
      {R"(No matches][][{"username":"beta"}])", Ladder::AllTime, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    LadderReply reply;
    std::string error;
    ASSERT_TRUE(ReadLadder(c.body, c.ladder, reply, error)) << error;
    EXPECT_TRUE(reply.noMatches);
    EXPECT_EQ(reply.emptyLadderMessage, c.message);
    EXPECT_EQ(reply.replacesRows, c.replaces);
    EXPECT_EQ(reply.rows.size(), c.rows);
  }
}

// All-time rows name their counts total_wins and total_lost and go to globalRows, while the own
// row keeps the field names of the other ladders.
TEST(LadderRepliesTest, AllTimeReadsNullAsZeroAndItsOwnRowNames) {
  LadderReply reply;
  std::string error;
  const std::string body =
      R"([{"rank":0}][{"username":"alpha","belts_won":0,"total_fights_won":0,"total_fights_lost":0,"total_mxp":null}])"
      R"([{"username":"beta","total_wins":7,"total_lost":3,"total_mxp":1400}])";
  ASSERT_TRUE(ReadLadder(body, Ladder::AllTime, reply, error)) << error;
  EXPECT_EQ(reply.own.total_mxp, 0);
  ASSERT_EQ(reply.globalRows.size(), 1u);
  EXPECT_EQ(reply.globalRows[0].total_wins, 7);
  EXPECT_EQ(reply.globalRows[0].total_lost, 3);
}

TEST(LadderRepliesTest, HostileLadderBodiesFailWhole) {
  // The first two numbers must be refused whole: 12abc starts with valid digits, and 99999999999
  // is larger than a 32-bit integer holds.
  const char* bodies[] = {
      R"([{"rank":2}][{"username":"alpha","belts_won":"12abc"}][])",
      R"([{"rank":2}][{"username":"alpha","belts_won":"99999999999"}][])",
      R"([{"rank":2}][{"username":"alpha"}][{"username":"beta",)",  // truncated
      R"([{"rank":2}][][])",                                        // own row missing
      R"([][{"username":"alpha"}][])",                              // rank missing
      R"([{"rank":"x"}][{"username":"alpha"}][])",
      R"([{"rank":2}][{"username":"alpha"}])",  // no ladder array
      "<html>error</html>",
  };
  for (const char* body : bodies) {
    SCOPED_TRACE(body);
    LadderReply reply;
    // A value that no body contains, so a parser that stored the rank before failing on a later
    // piece would be noticed.
    reply.rank.rank = 99;
    std::string error;
    EXPECT_FALSE(ReadLadder(body, Ladder::Daily, reply, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(reply.rank.rank, 99) << "nothing is half read";
  }
}

// Every entry lands in the full list, and d, w or m decides the shorter one. The unknown letter x
// appears only in the full list, which gives 4 entries in all, 2 daily and 1 weekly.
TEST(LadderRepliesTest, RewardTableSortsByLadderAndRefusesABadPosition) {
  RewardTable table;
  std::string error;
  const std::string body = R"([{"ladder":"d","position":"1","reward_name":"Gold","amount_name":"500"},)"
                           R"({"ladder":"w","position":"2","reward_name":"Silver","amount_name":"900"},)"
                           R"({"ladder":"x","position":"1","reward_name":"Gold","amount_name":"1"},)"
                           R"({"ladder":"d","position":"1","reward_name":"EQ","amount_name":"Gloves Gold"}])";
  ASSERT_TRUE(ReadRewards(body, table, error)) << error;
  EXPECT_EQ(table.all.size(), 4u);
  ASSERT_EQ(table.daily.size(), 2u);
  EXPECT_EQ(table.daily[1].reward_name, "EQ");
  EXPECT_EQ(table.weekly.size(), 1u);
  EXPECT_TRUE(table.monthly.empty());

  // 4294967296 is 2 to the 32nd and would wrap to 0 in 32 bits, and 1e3 is a number only in
  // exponent form. The last body lacks its closing bracket.
  for (const char* bad : {R"([{"ladder":"d","position":"x"}])", R"([{"ladder":"d","position":"1e3"}])",
                          R"([{"ladder":"d","position":"4294967296"}])", R"([{"ladder":"d","position":"1"})"}) {
    SCOPED_TRACE(bad);
    RewardTable untouched;
    EXPECT_FALSE(ReadRewards(bad, untouched, error));
    EXPECT_TRUE(untouched.all.empty());
  }
}

// Refused names contain path characters, are too short at 2 characters or too long at 15. An empty
// list, a missing key, a numeric value and plain text fail as well.
TEST(LadderRepliesTest, TheOpponentNameMustPassTheServersRule) {
  std::string name = "kept";
  std::string error;
  ASSERT_TRUE(ReadOpponent(R"([{"username":"Boxer_7.x-y"}])", name, error)) << error;
  EXPECT_EQ(name, "Boxer_7.x-y");
  for (const char* bad :
       {R"([{"username":"../x"}])", R"([{"username":"a/b"}])", R"([{"username":"ab"}])",
        R"([{"username":"fifteen_letters"}])", R"([])", R"([{"name":"x"}])", R"([{"username":7}])", "No matches"}) {
    SCOPED_TRACE(bad);
    // Reset on each pass, so every body is checked against an untouched name.
    name = "kept";
    EXPECT_FALSE(ReadOpponent(bad, name, error));
    EXPECT_EQ(name, "kept");
  }
}

}  // namespace
