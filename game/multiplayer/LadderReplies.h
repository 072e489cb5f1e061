#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The records of the ladder, reward-table and opponent replies of the game server, and their
// readers. Every reader takes the whole body and either returns every record or fails with a
// reason; nothing is half read, so a caller applies a reply only when it was read whole.
namespace ladder {

// First array of a ladder reply: the player's place.
struct Rank {
  std::int32_t rank = 0;
};

// Second array of every ladder reply (the player's own row) and the rows of a daily, weekly or
// monthly ladder.
struct PersonalLeaderboard {
  std::string username;
  std::int32_t belts_won = 0;
  std::int32_t total_fights_won = 0;
  std::int32_t total_fights_lost = 0;
  float win_rate = 0.0f;
  std::int32_t total_mxp = 0;
  std::string boxing_device_id;
};
using Leaderboard = PersonalLeaderboard;

// A row of the all-time ladder: wins and losses under their own names.
struct LeaderboardGlobal {
  std::string username;
  std::int32_t belts_won = 0;
  std::int32_t total_wins = 0;
  std::int32_t total_lost = 0;
  float win_rate = 0.0f;
  std::int32_t total_mxp = 0;
  std::string boxing_device_id;
};

// A row of the ladder reward table; all strings, `position` a decimal integer.
struct LeaderboardRewards {
  std::string ladder;
  std::string position;
  std::string reward_name;
  std::string amount_name;
};

// A row of the opponent reply.
struct RandomName {
  std::string username;
};

// Which ladder a reply belongs to.
enum class Ladder { Daily, Weekly, Monthly, AllTime };

// The form field "ladder" of a daily, weekly or monthly request ("d", "w", "m").
std::string_view LadderCode(Ladder ladder);

// A ladder reply read whole.
struct LadderReply {
  // "No matches" bodies: the own row shows placeholders.
  bool noMatches = false;
  // A daily no-matches body that says the ladder is empty: the screen shows its message.
  bool emptyLadderMessage = false;
  // The tab's rows are replaced only when set (a no-matches body may keep them).
  bool replacesRows = false;
  Rank rank;
  PersonalLeaderboard own;
  std::vector<Leaderboard> rows;
  std::vector<LeaderboardGlobal> globalRows;
};

// The reward table split by ladder, reply order kept; rows of other ladders are dropped.
struct RewardTable {
  std::vector<LeaderboardRewards> all;
  std::vector<LeaderboardRewards> daily, weekly, monthly;
  // Positions as read, one per row of `all`.
  std::vector<std::int32_t> positions;
};

// Readers (the ladder bodies in the server's framing, ServerReply::Frame). Each returns false with `error` set when the
// body is not of its form.
bool ReadLadder(std::string_view body, Ladder ladder, LadderReply& out, std::string& error);
bool ReadRewards(std::string_view body, RewardTable& out, std::string& error);
// The opponent's user name: the first row's `username`, which must pass the server's name rule.
bool ReadOpponent(std::string_view body, std::string& username, std::string& error);

}  // namespace ladder
}  // namespace game
