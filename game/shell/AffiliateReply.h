#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

// The offer wall's claim reply: a JSON array of {"total_reward": integer or null}.
class AffiliateReply {
 public:
  enum class Kind {
    Null,     // "total_reward" null (or absent): nothing earned yet
    Zero,     // 0: nothing earned yet
    Amount,   // Gold to credit, 1 to 2147483647
    Invalid,  // negative, fractional, too large or not a number: credits nothing
  };
  struct Reward {
    Kind kind = Kind::Null;
    std::int32_t amount = 0;
  };

  // The records in order; nothing for a reply that is not such an array.
  static std::optional<std::vector<Reward>> Parse(std::string_view text);
};

}  // namespace game
