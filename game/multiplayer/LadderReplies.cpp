/*
 * Turns the server's ladder, reward and opponent replies into records. Each reader parses JSON
 * arrays through a schema for the record type and then checks what it got. Results are gathered in
 * local values and handed over only at the end, so a failed read returns false with the error set
 * and leaves the caller's result as it was.
 */
#include "game/multiplayer/LadderReplies.h"

#include "engine/data/JsonRecordSchema.h"
#include "game/sync/ServerReply.h"

namespace game::ladder {

namespace {

// Built on the first call and shared by later ones, as are the other schemas here. The strings are
// the keys looked for in the reply.
const engine::JsonRecordSchema<Rank>& RankSchema() {
  static const auto schema = [] {
    engine::JsonRecordSchema<Rank> s;
    s.Field("rank", &Rank::rank);
    return s;
  }();
  return schema;
}

const engine::JsonRecordSchema<PersonalLeaderboard>& RowSchema() {
  static const auto schema = [] {
    engine::JsonRecordSchema<PersonalLeaderboard> s;
    s.Field("username", &PersonalLeaderboard::username)
        .Field("belts_won", &PersonalLeaderboard::belts_won)
        .Field("total_fights_won", &PersonalLeaderboard::total_fights_won)
        .Field("total_fights_lost", &PersonalLeaderboard::total_fights_lost)
        .Field("win_rate", &PersonalLeaderboard::win_rate)
        .Field("total_mxp", &PersonalLeaderboard::total_mxp)
        .Field("boxing_device_id", &PersonalLeaderboard::boxing_device_id);
    return s;
  }();
  return schema;
}

// All-time rows need their own schema: they name the fights total_wins and total_lost, where the
// other ladders use total_fights_won and total_fights_lost.
const engine::JsonRecordSchema<LeaderboardGlobal>& GlobalSchema() {
  static const auto schema = [] {
    engine::JsonRecordSchema<LeaderboardGlobal> s;
    s.Field("username", &LeaderboardGlobal::username)
        .Field("belts_won", &LeaderboardGlobal::belts_won)
        .Field("total_wins", &LeaderboardGlobal::total_wins)
        .Field("total_lost", &LeaderboardGlobal::total_lost)
        .Field("win_rate", &LeaderboardGlobal::win_rate)
        .Field("total_mxp", &LeaderboardGlobal::total_mxp)
        .Field("boxing_device_id", &LeaderboardGlobal::boxing_device_id);
    return s;
  }();
  return schema;
}

const engine::JsonRecordSchema<LeaderboardRewards>& RewardSchema() {
  static const auto schema = [] {
    engine::JsonRecordSchema<LeaderboardRewards> s;
    s.Field("ladder", &LeaderboardRewards::ladder)
        .Field("position", &LeaderboardRewards::position)
        .Field("reward_name", &LeaderboardRewards::reward_name)
        .Field("amount_name", &LeaderboardRewards::amount_name);
    return s;
  }();
  return schema;
}

const engine::JsonRecordSchema<RandomName>& NameSchema() {
  static const auto schema = [] {
    engine::JsonRecordSchema<RandomName> s;
    s.Field("username", &RandomName::username);
    return s;
  }();
  return schema;
}

// Replaces the contents of the output on success and does not append. The label given in what
// opens the error text, so the caller can tell which array failed.
template <class T>
bool ReadRows(const engine::JsonRecordSchema<T>& schema, std::string_view piece, const char* what, std::vector<T>& out,
              std::string& error) {
  auto rows = schema.ReadArray(piece);
  if (!rows.Ok()) {
    error = std::string(what) + ": " + rows.Error().message;
    return false;
  }
  out = std::move(rows.Value());
  return true;
}

// Works on the text before parsing: {"rank":null} becomes {"rank":0}. The search goes on just
// after the inserted 0.
std::string WithoutNull(std::string piece) {
  for (std::size_t at = piece.find("null"); at != std::string::npos; at = piece.find("null", at + 1)) {
    piece.replace(at, 4, "0");
  }
  return piece;
}

}  // namespace

// The letters are the ones ReadRewards sorts its rows by; the all-time ladder has no letter and
// gives an empty text.
std::string_view LadderCode(Ladder ladder) {
  switch (ladder) {
    case Ladder::Daily:
      return "d";
    case Ladder::Weekly:
      return "w";
    case Ladder::Monthly:
      return "m";
    case Ladder::AllTime:
      break;
  }
  return "";
}

bool ReadLadder(std::string_view body, Ladder ladder, LadderReply& out, std::string& error) {
  LadderReply reply;
  const bool allTime = ladder == Ladder::AllTime;
  // Tested before the three-array check, since such a reply may hold fewer pieces and still counts
  // as a success. For the all-time ladder nothing more is read.
  if (body.find("No matches") != std::string_view::npos) {
    reply.noMatches = true;
    if (!allTime) {
      const std::vector<std::string> pieces = ServerReply::Frame(body);
      // An empty daily ladder is told by the message in its second piece, and no rows are read.
      // Otherwise a third piece holds ladder rows, which are read although there is no rank or own
      // row.
      if (ladder == Ladder::Daily && pieces.size() >= 2 &&
          pieces[1].find("There are no matches in this ladder") != std::string::npos) {
        reply.emptyLadderMessage = true;
      } else if (pieces.size() >= 3) {
        if (!ReadRows(RowSchema(), pieces[2], "ladder rows", reply.rows, error)) return false;
        reply.replacesRows = true;
      }
    }
    out = std::move(reply);
    return true;
  }
  std::vector<std::string> pieces = ServerReply::Frame(body);
  // The order is fixed: the rank, the player's own row, then the rows of the ladder.
  if (pieces.size() < 3) {
    error = "expected three arrays, found " + std::to_string(pieces.size()) + " pieces";
    return false;
  }
  if (allTime) {
    // Done before any piece is parsed, so the schemas meet 0 in place of null.
    for (std::string& piece : pieces) piece = WithoutNull(std::move(piece));
  }
  std::vector<Rank> ranks;
  std::vector<PersonalLeaderboard> own;
  if (!ReadRows(RankSchema(), pieces[0], "rank", ranks, error)) return false;
  if (!ReadRows(RowSchema(), pieces[1], "own row", own, error)) return false;
  // The first rank and own row are taken below, so both arrays need at least one row; the ladder's
  // rows may be empty.
  if (ranks.empty() || own.empty()) {
    error = ranks.empty() ? "rank: no row" : "own row: no row";
    return false;
  }
  if (allTime) {
    if (!ReadRows(GlobalSchema(), pieces[2], "ladder rows", reply.globalRows, error)) return false;
  } else {
    if (!ReadRows(RowSchema(), pieces[2], "ladder rows", reply.rows, error)) return false;
  }
  reply.rank = ranks.front();
  reply.own = std::move(own.front());
  reply.replacesRows = true;
  out = std::move(reply);
  return true;
}

bool ReadRewards(std::string_view body, RewardTable& out, std::string& error) {
  RewardTable table;
  if (!ReadRows(RewardSchema(), body, "rewards", table.all, error)) return false;
  for (std::size_t i = 0; i < table.all.size(); ++i) {
    const LeaderboardRewards& row = table.all[i];
    // Positions arrive as text. One that is no decimal integer rejects the whole table, and the
    // error names its record, counted from 0.
    const std::optional<std::int32_t> position = ServerReply::Decimal32(row.position);
    if (!position) {
      error = "rewards: record " + std::to_string(i) + ": position \"" + row.position + "\" is no decimal integer";
      return false;
    }
    // Added for each row, whatever its ladder, so positions and all share their indices. A row
    // with another ladder code is found only in all.
    table.positions.push_back(*position);
    if (row.ladder == "d") {
      table.daily.push_back(row);
    } else if (row.ladder == "w") {
      table.weekly.push_back(row);
    } else if (row.ladder == "m") {
      table.monthly.push_back(row);
    }
  }
  out = std::move(table);
  return true;
}

bool ReadOpponent(std::string_view body, std::string& username, std::string& error) {
  std::vector<RandomName> rows;
  if (!ReadRows(NameSchema(), body, "opponent", rows, error)) return false;
  if (rows.empty()) {
    error = "opponent: no row";
    return false;
  }
  // Only the first row counts, and its name must pass the name rule before the caller gets it.
  if (!ServerReply::IsUserName(rows.front().username)) {
    error = "opponent: user name \"" + rows.front().username + "\" breaks the name rule";
    return false;
  }
  username = rows.front().username;
  return true;
}

}  // namespace game::ladder
