// Any text read with each of the daily reward's date patterns, and any tick count written with
// them. Oracles: a text that reads gives a valid instant whose own text, in that pattern, reads
// back to the same instant (or, for a 12-hour pattern without "tt", twelve hours later from
// midnight's hour); a valid instant always has a text.
#include "engine/core/UtcClock.h"
#include "engine/data/DateTimeText.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

const char* const kPatterns[] = {"M/d/yyyy h:mm:ss tt",
                                 "M/d/yyyy h:mm tt",
                                 "MM/dd/yyyy hh:mm:ss",
                                 "M/d/yyyy h:mm:ss",
                                 "M/d/yyyy hh:mm tt",
                                 "M/d/yyyy hh tt",
                                 "M/d/yyyy h:mm",
                                 "MM/dd/yyyy hh:mm",
                                 "M/dd/yyyy hh:mm",
                                 "ddd, dd MMM yyyy HH:mm:ss 'GMT'",
                                 "dd MMM yyyy HH:mm:ss 'GMT'",
                                 "ddd, dd MMM yyyy HH:mm:ss",
                                 "dd MMM yyyy HH:mm:ss"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const char* pattern : kPatterns) {
    const auto read = engine::DateTimeText::ParseExact(text, pattern);
    if (!read) continue;
    if (!engine::UtcClock::IsValid(*read)) __builtin_trap();
    const std::string again = engine::DateTimeText::Format(*read, pattern);
    const auto back = engine::DateTimeText::ParseExact(again, pattern);
    // A 12-hour pattern without "tt" writes hour 0 as 12, which reads back as noon: such a
    // pattern cannot tell the two apart, so its round trip holds up to those twelve hours.
    const bool noDesignator = std::strchr(pattern, 'h') != nullptr && std::strstr(pattern, "tt") == nullptr;
    const bool midnightAsNoon = noDesignator && back && *back == *read + engine::UtcClock::kTicksPerDay / 2;
    if (back != read && !midnightAsNoon) __builtin_trap();
  }
  // The same bytes as an instant, and as a pattern of its own.
  if (size >= 8) {
    std::int64_t raw = 0;
    std::memcpy(&raw, data, 8);
    const engine::UtcClock::Ticks ticks =
        static_cast<engine::UtcClock::Ticks>(static_cast<std::uint64_t>(raw) % (engine::UtcClock::kMaxTicks + 1));
    for (const char* pattern : kPatterns) {
      if (engine::DateTimeText::Format(ticks, pattern).empty()) __builtin_trap();
    }
    const std::string_view own = text.substr(8);
    const std::string written = engine::DateTimeText::Format(ticks, own);
    (void)engine::DateTimeText::ParseExact(written, own);
  }
  return 0;
}
