// Any text through the fight scene's values reader: the values or a clean error, never a
// crash, an escaping exception or an out-of-range conversion; the clock and the divisors within
// their ranges.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/LogCapture.h"
#include "game/scenes/FightSceneValues.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::LogCapture quiet;
  game::FightSceneValues values;
  std::string error;
  if (game::FightSceneValues::Parse(text, values, error)) {
    if (!std::isfinite(values.player1Start.x) || !std::isfinite(values.fighterHeight)) __builtin_trap();
    // The clock and the divisors stay within their ranges.
    if (!(values.firstRoundTimer >= 0.0f && values.firstRoundTimer <= 60.0f) || values.firstRoundTimeInt < 1 ||
        values.firstRoundTimeInt > 2 || !(values.firstRoundSpeedTime >= 0.1f) || !(values.intervallGet >= 1.0f) ||
        !(values.interval > 0.0f) || values.superPunchIntervall < 1 || values.comboInterval < 1 ||
        values.clinchInterval < 1) {
      __builtin_trap();
    }
  } else if (error.empty()) {
    __builtin_trap();
  }
  return 0;
}
