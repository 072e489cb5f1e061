/*
 * Turns the reply text into one reward per record, with Read sorting each value into a kind. One
 * record that is not an object rejects the whole reply, while a bad value spoils only its own
 * record.
 */
#include "game/shell/AffiliateReply.h"

#include <limits>

#include "engine/data/Json.h"

namespace game {

namespace {

AffiliateReply::Reward Read(const engine::JsonValue& value) {
  using Kind = AffiliateReply::Kind;
  if (value.is_null()) return {Kind::Null, 0};
  if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    if (v == 0) return {Kind::Zero, 0};
    // Compared in 64 bits before narrowing: 2147483647 passes as an Amount, 2147483648 becomes
    // Invalid instead of wrapping.
    if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      return {Kind::Amount, static_cast<std::int32_t>(v)};
    }
    return {Kind::Invalid, 0};
  }
  if (value.is_number_integer()) {
    return {value.get<std::int64_t>() == 0 ? Kind::Zero : Kind::Invalid, 0};
  }
  return {Kind::Invalid, 0};
}

}  // namespace

std::optional<std::vector<AffiliateReply::Reward>> AffiliateReply::Parse(std::string_view text) {
  auto parsed = engine::Json::ParseArray(text);
  if (!parsed) return std::nullopt;
  std::vector<Reward> rewards;
  for (const engine::JsonValue& record : parsed.Value()) {
    if (!record.is_object()) return std::nullopt;
    auto it = record.find("total_reward");
    rewards.push_back(it == record.end() ? Reward{} : Read(*it));
  }
  return rewards;
}

}  // namespace game
