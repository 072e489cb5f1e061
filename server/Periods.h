#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace gameserver {

// The three period ladders. Times are Unix seconds, UTC.
enum class Ladder { Daily, Weekly, Monthly };

inline constexpr std::array<Ladder, 3> kLadders = {Ladder::Daily, Ladder::Weekly, Ladder::Monthly};

std::string_view LadderCode(Ladder ladder);  // "d", "w", "m"
std::optional<Ladder> ParseLadder(std::string_view code);

// Start of the period holding `now`: the UTC day; the week from Sunday 00:00; the UTC month.
std::int64_t PeriodStart(Ladder ladder, std::int64_t now);

}  // namespace gameserver
