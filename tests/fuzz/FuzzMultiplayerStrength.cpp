// Any text through the online strength ranges' reader: ranges inside their bounds or a clean
// error, never a crash, an escaping exception or an out-of-range conversion.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/roster/StageStrength.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  game::StageStrength::MultiplayerRanges ranges;
  std::string error;
  if (game::StageStrength::MultiplayerRanges::Parse(text, ranges, error)) {
    for (const auto& range : ranges.events) {
      if (!(range.min >= 0.0f && range.min <= range.max && range.max <= 1000.0f)) __builtin_trap();
    }
    if (!(ranges.belt.min >= 0.0f && ranges.belt.min <= ranges.belt.max)) __builtin_trap();
  } else if (error.empty()) {
    __builtin_trap();
  }
  return 0;
}
