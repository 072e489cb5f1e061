// Any text through the fight scene's values reader: the values or a clean error, never a
// crash, an escaping exception or an out-of-range conversion.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/scenes/FightSceneValues.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  game::FightSceneValues values;
  std::string error;
  if (game::FightSceneValues::Parse(text, values, error)) {
    if (!std::isfinite(values.player1Start.x) || !std::isfinite(values.fighterHeight)) __builtin_trap();
  } else if (error.empty()) {
    __builtin_trap();
  }
  return 0;
}
