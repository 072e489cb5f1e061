#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The arithmetic every earner and spender of a wallet or a counting preference goes through
// ("Gold", "Silver", "Experience", ...: integer preferences, 0 when missing). A sum past the
// 32-bit limits stops at the limit, with a warning, rather than wrapping to the other sign; a
// wallet read as negative (a hand-edited or damaged file) is logged and taken as 0, the value of
// a missing key, for that key alone.
class Wallets {
 public:
  // a + b, held to the limits of a 32-bit balance; `clamped` tells whether it was held.
  static std::int32_t SaturatingAdd(std::int32_t a, std::int64_t b, bool* clamped = nullptr);

  // The balance under a wallet key, never negative.
  static std::int32_t Read(std::string_view key);
  // Adds `amount` (negative: takes it) to the wallet and writes it at once; the new balance.
  static std::int32_t Add(std::string_view key, std::int64_t amount);
  // The same for a counter (wins, losses, experience of a mode): no floor, only the limits.
  static std::int32_t AddToCount(std::string_view key, std::int64_t amount);
};

}  // namespace game
