#pragma once
#include "server/Database.h"
#include "server/Periods.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gameserver {

// One player's standing in a ladder.
struct Standing {
  std::int64_t userId = 0;
  std::string username;
  std::int64_t belts = 0;
  std::int64_t wins = 0;
  std::int64_t losses = 0;
  std::int64_t mxp = 0;
  std::int64_t reachedAt = 0;

  double WinRate() const;
};

// One reward of the ladder reward table.
struct RewardTableRow {
  std::string ladder;
  std::int64_t position = 0;
  std::string rewardName;
  std::string amountName;
};

// Ladder order: experience descending, then wins descending, losses ascending, earliest reach.
// Banned players are left out.
namespace ranking {
std::vector<Standing> PeriodTop(Connection& connection, Ladder ladder, std::int64_t periodStart, std::int64_t limit);
bool PeriodStanding(Connection& connection, Ladder ladder, std::int64_t periodStart, std::string_view usernameKey,
                    Standing& out);
std::int64_t PeriodRank(Connection& connection, Ladder ladder, std::int64_t periodStart, const Standing& standing);

std::vector<Standing> AllTimeTop(Connection& connection, std::int64_t limit);
std::int64_t AllTimeRank(Connection& connection, const Standing& standing);
// The all-time standing of a player by user-name key; false for none or a banned player.
bool AllTimeStanding(Connection& connection, std::string_view usernameKey, Standing& out);

// The reward table in position order; one ladder's rows, or all when `ladder` is empty.
std::vector<RewardTableRow> LoadRewardTable(Connection& connection, std::string_view ladder = {});

// Adds one result to the player's totals and the current day, week and month.
// Returns false when there is no such player or the player is banned.
bool AddResult(Connection& connection, std::int64_t userId, std::int64_t now, std::int64_t wins, std::int64_t losses,
               std::int64_t mxp, std::int64_t belts);

// Awards the finished periods of one ladder before `currentStart` that have not been awarded.
void ClosePeriods(Connection& connection, Ladder ladder, std::int64_t currentStart, std::int64_t now);
}  // namespace ranking

}  // namespace gameserver
