// Any ladder, reward-table or opponent body: the readers return whole records or refuse the
// body, and what they return holds to the rules they check.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/multiplayer/LadderReplies.h"
#include "game/sync/ServerReply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string body(reinterpret_cast<const char*>(data), size);
  std::string error;
  for (auto which : {game::ladder::Ladder::Daily, game::ladder::Ladder::Weekly, game::ladder::Ladder::AllTime}) {
    game::ladder::LadderReply reply;
    if (game::ladder::ReadLadder(body, which, reply, error)) {
      if (reply.emptyLadderMessage && (!reply.noMatches || reply.replacesRows)) __builtin_trap();
    }
  }
  game::ladder::RewardTable table;
  if (game::ladder::ReadRewards(body, table, error)) {
    if (table.positions.size() != table.all.size()) __builtin_trap();
    if (table.daily.size() + table.weekly.size() + table.monthly.size() > table.all.size()) __builtin_trap();
  }
  std::string name;
  if (game::ladder::ReadOpponent(body, name, error) && !game::ServerReply::IsUserName(name)) __builtin_trap();
  return 0;
}
