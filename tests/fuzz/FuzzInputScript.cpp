// Any text as an input script: a script in time order or a clean "line N: ..." error.
#include "engine/input/InputScript.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::InputScript script;
  std::string error;
  if (!engine::InputScript::Parse(text, script, error)) {
    if (error.rfind("line ", 0) != 0) {
      __builtin_trap();
    }
    return 0;
  }
  double last = -INFINITY;
  for (const engine::InputCommand& command : script.Commands()) {
    if (!std::isfinite(command.time) || command.time < last) {
      __builtin_trap();
    }
    last = command.time;
  }
  if (std::isnan(script.Length())) {
    __builtin_trap();
  }
  return 0;
}
