/*
 * Keeps a ladder's top rows together with their finished JSON array. The constructor formats each
 * row through AppendStandingRow and stores its user-name key at the same index, so PlaceOf can
 * turn a key's index into a place.
 */
#include "server/LadderList.h"

#include "server/Validation.h"

namespace gameserver {

LadderList::LadderList(std::vector<Standing> rows, JsonStyle style, bool allTimeNames) : rows_(std::move(rows)) {
  keys_.reserve(rows_.size());
  // 128 bytes a row is only a reservation; longer rows still fit.
  text_.reserve(rows_.size() * 128 + 2);
  text_ += '[';
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (i > 0) text_ += ',';
    AppendStandingRow(text_, rows_[i], style, allTimeNames);
    keys_.push_back(UniqueKey(rows_[i].username));
  }
  text_ += ']';
}

std::size_t LadderList::PlaceOf(std::string_view usernameKey) const {
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == usernameKey) return i + 1;
  }
  return 0;
}

void AppendStandingRow(std::string& out, const Standing& standing, JsonStyle style, bool allTimeNames) {
  JsonObject row(style);
  row.Add("username", standing.username).Add("belts_won", standing.belts);
  // The flag changes only these two names.
  row.Add(allTimeNames ? "total_wins" : "total_fights_won", standing.wins);
  row.Add(allTimeNames ? "total_lost" : "total_fights_lost", standing.losses);
  row.AddFixed2("win_rate", standing.WinRate()).Add("total_mxp", standing.mxp);
  out += row.Finish();
}

}  // namespace gameserver
