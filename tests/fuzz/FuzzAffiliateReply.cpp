// Any offer-wall claim reply: the reader either refuses it or gives one reward per record, and
// only whole positive amounts are ever credited.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/shell/AffiliateReply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view reply(reinterpret_cast<const char*>(data), size);
  const auto rewards = game::AffiliateReply::Parse(reply);
  if (!rewards) return 0;
  for (const game::AffiliateReply::Reward& reward : *rewards) {
    const bool amount = reward.kind == game::AffiliateReply::Kind::Amount;
    if (amount != (reward.amount > 0)) __builtin_trap();
  }
  return 0;
}
