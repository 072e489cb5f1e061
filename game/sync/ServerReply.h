#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/sync/ReplyRecords.h"

namespace game {

// Reading the game server's online replies. A reply is read whole (every piece and every field
// the game uses) before the caller writes anything; a reply that fails gives the reason and the
// caller changes nothing.
class ServerReply {
 public:
  // The framing of login and ladder bodies: several JSON arrays back to back, split at every
  // "]" with "]" appended to every piece (a body ending in "]" gives a last, lone "]").
  static std::vector<std::string> Frame(std::string_view body);
  // True for a piece that holds nothing but "]" (and blanks): the tail of a framed body.
  static bool IsTail(std::string_view piece);

  // The server's user-name rule: 3 to 14 ASCII letters, digits, "_", "-" or ".".
  static bool IsUserName(std::string_view name);
  // A name usable as one resource or file name: not empty, no path separator, not "." or "..",
  // no control character.
  static bool IsPlainName(std::string_view name);
  // A 32-bit decimal integer with an optional sign.
  static std::optional<std::int32_t> Decimal32(std::string_view text);

  struct Login {
    Rank rank;
    UserInfo user;
    std::int32_t beltsWon = 0;
  };
  // A login body: [Rank][UserInfo], each with at least one row; the player's user name must
  // pass the rule and `belts_won` must be a decimal.
  static bool ReadLogin(std::string_view body, Login& out, std::string& error);

  // A reward-check body: one array of rows (not framed); an equipment row must name its icon
  // plainly.
  static bool ReadRewards(std::string_view body, std::vector<Rewards>& out, std::string& error);
};

}  // namespace game
