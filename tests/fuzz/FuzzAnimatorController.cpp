// Any text as an animator controller file: a resolved controller or a clean error, never
// both, never a crash.
#include "engine/animation/AnimatorControllerJson.h"
#include "engine/core/LogCapture.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::LogCapture quiet;
  engine::AnimatorControllerJson::Result result = engine::AnimatorControllerJson::Parse(text, "Fuzzed");
  if (static_cast<bool>(result) == !result.error.empty()) {
    __builtin_trap();
  }
  return 0;
}
