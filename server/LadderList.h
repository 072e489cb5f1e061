#pragma once
#include "server/Json.h"
#include "server/Ranking.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace gameserver {

// A ladder's top rows with the reply text of their list, built once per loaded top: every
// read of the ladder reuses the text and only builds the player's own part.
class LadderList {
 public:
  LadderList() = default;
  LadderList(std::vector<Standing> rows, JsonStyle style, bool allTimeNames);

  const std::vector<Standing>& Rows() const { return rows_; }
  bool Empty() const { return rows_.empty(); }
  // "[{row},…]", escaped and formatted as the reply writes it.
  const std::string& Text() const { return text_; }
  // The place of a player by user-name key: 1 for the first row, 0 when not in the list.
  std::size_t PlaceOf(std::string_view usernameKey) const;

 private:
  std::vector<Standing> rows_;
  std::vector<std::string> keys_;  // the user-name keys, row by row
  std::string text_;
};

// One standing as a reply row: {"username":…,"belts_won":…,…,"win_rate":…,"total_mxp":…}.
// The all-time list names wins and losses "total_wins" / "total_lost".
void AppendStandingRow(std::string& out, const Standing& standing, JsonStyle style, bool allTimeNames);

}  // namespace gameserver
