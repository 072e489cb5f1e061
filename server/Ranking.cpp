/*
 * Reads and updates ladder standings in SQL, for single periods and for all time. AddResult adds
 * the given numbers to the user's totals and to the current row of each ladder; the top, standing
 * and rank queries read those rows; ClosePeriods turns the final top of a finished period into
 * rewards. The sort order in the top queries and the comparison in the rank queries state the same
 * rule, so change them together. The functions run on the caller's connection and leave the
 * transaction to the caller.
 */
#include "server/Ranking.h"

#include <algorithm>

namespace gameserver {

double Standing::WinRate() const {
  // In percent: 3 wins and 1 loss give 75. Without fights the rate is 0 instead of a division by
  // zero.
  const std::int64_t fights = wins + losses;
  return fights > 0 ? static_cast<double>(wins) * 100.0 / static_cast<double>(fights) : 0.0;
}

namespace ranking {

namespace {
// Reads by column number, so each query passed here must select id, name, belts, wins, losses, mxp
// and update time in this order.
Standing ReadStanding(const SqlResult& result, std::size_t row) {
  Standing standing;
  standing.userId = result.Int(row, 0);
  standing.username = result.Text(row, 1);
  standing.belts = result.Int(row, 2);
  standing.wins = result.Int(row, 3);
  standing.losses = result.Int(row, 4);
  standing.mxp = result.Int(row, 5);
  standing.reachedAt = result.Int(row, 6);
  return standing;
}

std::vector<Standing> ReadStandings(const SqlResult& result) {
  std::vector<Standing> standings;
  standings.reserve(result.rows.size());
  for (std::size_t i = 0; i < result.rows.size(); ++i) standings.push_back(ReadStanding(result, i));
  return standings;
}
}  // namespace

std::vector<Standing> PeriodTop(Connection& connection, Ladder ladder, std::int64_t periodStart, std::int64_t limit) {
  // Ties on mxp fall to more wins, fewer losses, the earlier update and then the lower user id, so
  // no two rows rank as equal.
  return ReadStandings(
      connection.Run("SELECT s.user_id, u.username, s.belts, s.wins, s.losses, s.mxp, s.updated_at "
                     "FROM ladder_stats s JOIN users u ON u.id = s.user_id "
                     "WHERE s.ladder = $1 AND s.period_start = $2 AND u.banned = 0 "
                     "ORDER BY s.mxp DESC, s.wins DESC, s.losses ASC, s.updated_at ASC, s.user_id ASC LIMIT $3",
                     {LadderCode(ladder), periodStart, limit}));
}

bool PeriodStanding(Connection& connection, Ladder ladder, std::int64_t periodStart, std::string_view usernameKey,
                    Standing& out) {
  // The inner join finds nothing for a player without a row in this period, and out then keeps its
  // old value.
  const SqlResult result = connection.Run(
      "SELECT s.user_id, u.username, s.belts, s.wins, s.losses, s.mxp, s.updated_at "
      "FROM users u JOIN ladder_stats s ON s.user_id = u.id AND s.ladder = $1 AND s.period_start = $2 "
      "WHERE u.username_key = $3 AND u.banned = 0",
      {LadderCode(ladder), periodStart, usernameKey});
  if (result.Empty()) return false;
  out = ReadStanding(result, 0);
  return true;
}

// The ranks count only the players ahead: the bound on experience, the first key of the
// ladder index after the period and the ban the row carries, keeps the count to a range of the
// index instead of the whole period, with no join.
std::int64_t PeriodRank(Connection& connection, Ladder ladder, std::int64_t periodStart, const Standing& standing) {
  // Counts the rows strictly ahead, which leaves out the player's own, and adds 1. With 500 mxp
  // and 10 wins each, a rival with 1 loss is ahead of a player with 2. This reads s.banned where
  // PeriodTop reads u.banned, so rank and list agree only while the two flags match.
  const SqlResult result = connection.Run(
      "SELECT COUNT(*) FROM ladder_stats s "
      "WHERE s.ladder = $1 AND s.period_start = $2 AND s.banned = 0 AND s.mxp >= $3 AND (s.mxp > $3 OR (s.mxp = $3 AND "
      "(s.wins > $4 OR (s.wins = $4 AND (s.losses < $5 OR (s.losses = $5 AND "
      "(s.updated_at < $6 OR (s.updated_at = $6 AND s.user_id < $7))))))))",
      {LadderCode(ladder), periodStart, standing.mxp, standing.wins, standing.losses, standing.reachedAt,
       standing.userId});
  return result.Int(0, 0) + 1;
}

std::vector<Standing> AllTimeTop(Connection& connection, std::int64_t limit) {
  return ReadStandings(connection.Run(
      "SELECT id, username, belts_won, total_wins, total_lost, total_mxp, updated_at FROM users "
      "WHERE banned = 0 ORDER BY total_mxp DESC, total_wins DESC, total_lost ASC, updated_at ASC, id ASC LIMIT $1",
      {limit}));
}

// Follows the order of AllTimeTop: with two players ahead the result is 3.
std::int64_t AllTimeRank(Connection& connection, const Standing& standing) {
  const SqlResult result = connection.Run(
      "SELECT COUNT(*) FROM users WHERE banned = 0 AND total_mxp >= $1 AND (total_mxp > $1 OR (total_mxp = $1 AND "
      "(total_wins > $2 OR (total_wins = $2 AND (total_lost < $3 OR (total_lost = $3 AND "
      "(updated_at < $4 OR (updated_at = $4 AND id < $5))))))))",
      {standing.mxp, standing.wins, standing.losses, standing.reachedAt, standing.userId});
  return result.Int(0, 0) + 1;
}

bool AllTimeStanding(Connection& connection, std::string_view usernameKey, Standing& out) {
  const SqlResult result = connection.Run(
      "SELECT id, username, belts_won, total_wins, total_lost, total_mxp, updated_at FROM users "
      "WHERE username_key = $1 AND banned = 0",
      {usernameKey});
  if (result.Empty()) return false;
  out = ReadStanding(result, 0);
  return true;
}

std::vector<RewardTableRow> LoadRewardTable(Connection& connection, std::string_view ladder) {
  // An empty ladder sets $2 to 1, which lets the rows of all ladders through.
  const SqlResult result = connection.Run(
      "SELECT ladder, position, reward_name, amount_name FROM ladder_reward_table "
      "WHERE ladder = $1 OR $2 = 1 ORDER BY position, seq",
      {ladder, std::int64_t{ladder.empty() ? 1 : 0}});
  std::vector<RewardTableRow> rows;
  for (std::size_t i = 0; i < result.rows.size(); ++i) {
    rows.push_back({result.Text(i, 0), result.Int(i, 1), result.Text(i, 2), result.Text(i, 3)});
  }
  return rows;
}

bool AddResult(Connection& connection, std::int64_t userId, std::int64_t now, std::int64_t wins, std::int64_t losses,
               std::int64_t mxp, std::int64_t belts) {
  // Runs first as the gate: for an unknown or banned user it changes no row, and the ladders stay
  // untouched.
  const SqlResult updated = connection.Run(
      "UPDATE users SET total_wins = total_wins + $2, total_lost = total_lost + $3, total_mxp = total_mxp + $4, "
      "belts_won = belts_won + $5, updated_at = $6 WHERE id = $1 AND banned = 0",
      {userId, wins, losses, mxp, belts, now});
  if (updated.affected != 1) return false;
  for (Ladder ladder : kLadders) {
    // The first result of a period inserts a row and later ones add to it. updated_at takes the
    // time of the latest result, so in a tie the player who got there first is ahead.
    connection.Run(
        "INSERT INTO ladder_stats (ladder, period_start, user_id, wins, losses, mxp, belts, updated_at) "
        "VALUES ($1, $2, $3, $4, $5, $6, $7, $8) ON CONFLICT (ladder, period_start, user_id) DO UPDATE SET "
        "wins = ladder_stats.wins + excluded.wins, losses = ladder_stats.losses + excluded.losses, "
        "mxp = ladder_stats.mxp + excluded.mxp, belts = ladder_stats.belts + excluded.belts, "
        "updated_at = excluded.updated_at",
        {LadderCode(ladder), PeriodStart(ladder, now), userId, wins, losses, mxp, belts, now});
  }
  return true;
}

// Call it inside one write transaction: if the mark in closed_periods stayed without its rewards,
// later calls would skip the period.
void ClosePeriods(Connection& connection, Ladder ladder, std::int64_t currentStart, std::int64_t now) {
  const std::string_view code = LadderCode(ladder);
  const SqlResult open = connection.Run(
      "SELECT DISTINCT s.period_start FROM ladder_stats s WHERE s.ladder = $1 AND s.period_start < $2 "
      "AND NOT EXISTS (SELECT 1 FROM closed_periods c WHERE c.ladder = s.ladder AND c.period_start = "
      "s.period_start) ORDER BY s.period_start",
      {code, currentStart});
  if (open.Empty()) return;
  const std::vector<RewardTableRow> table = LoadRewardTable(connection, code);
  std::int64_t lastPosition = 0;
  // The deepest rewarded position limits how many standings are read.
  for (const RewardTableRow& row : table) lastPosition = std::max(lastPosition, row.position);
  for (std::size_t p = 0; p < open.rows.size(); ++p) {
    const std::int64_t periodStart = open.Int(p, 0);
    const SqlResult marked = connection.Run(
        "INSERT INTO closed_periods (ladder, period_start, closed_at) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING",
        {code, periodStart, now});
    // No new row means the period was closed already, so its rewards are not given twice. With an
    // empty reward table the period is still marked, and gets none later.
    if (marked.affected != 1 || lastPosition == 0) continue;
    const std::vector<Standing> top = PeriodTop(connection, ladder, periodStart, lastPosition);
    for (std::size_t place = 0; place < top.size(); ++place) {
      const auto position = static_cast<std::int64_t>(place + 1);
      for (const RewardTableRow& reward : table) {
        // Places count from 1, and one place can have several rewards.
        if (reward.position != position) continue;
        connection.Run(
            "INSERT INTO rewards_won (user_id, ladder, period_start, position, reward_name, amount_name, "
            "claimed) VALUES ($1, $2, $3, $4, $5, $6, 0)",
            {top[place].userId, code, periodStart, position, std::string_view(reward.rewardName),
             std::string_view(reward.amountName)});
      }
    }
  }
}

}  // namespace ranking
}  // namespace gameserver
