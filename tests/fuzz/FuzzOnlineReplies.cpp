// Any login or reward-check body: the readers accept or refuse it; what they accept holds a user
// name by the server's rule and plain equipment icon names, and the framing closes every piece.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/sync/ServerReply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string body(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> pieces = game::ServerReply::Frame(body);
  std::size_t total = 0;
  for (const std::string& piece : pieces) {
    if (piece.empty() || piece.back() != ']') __builtin_trap();
    total += piece.size() - 1;
  }
  if (total + pieces.size() - 1 != body.size()) __builtin_trap();

  game::ServerReply::Login login;
  std::string error;
  if (game::ServerReply::ReadLogin(body, login, error)) {
    if (!game::ServerReply::IsUserName(login.user.username)) __builtin_trap();
    if (game::ServerReply::Decimal32(login.user.belts_won) != login.beltsWon) __builtin_trap();
  } else if (error.empty()) {
    __builtin_trap();
  }
  std::vector<game::Rewards> rows;
  if (game::ServerReply::ReadRewards(body, rows, error)) {
    for (const game::Rewards& row : rows) {
      if (row.reward_name == "EQ" && !game::ServerReply::IsPlainName(row.amount_name)) __builtin_trap();
    }
  }
  return 0;
}
