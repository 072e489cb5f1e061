// Any text: an input script either parses into commands in time order with sane forms, or is
// refused with a line number.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::InputScript script;
  std::string error;
  if (!engine::InputScript::Parse(text, script, error)) {
    if (error.rfind("line ", 0) != 0) __builtin_trap();
    return 0;
  }
  double last = 0.0;
  for (const engine::InputCommand& c : script.Commands()) {
    if (c.time < last || c.line < 1) __builtin_trap();
    if (c.Repeats() && (c.repeatEvery <= 0.0f || c.repeatFor < 0.0f || c.repeatFor / c.repeatEvery > 100000.0f))
      __builtin_trap();
    if (c.Waits() && c.Repeats()) __builtin_trap();
    last = c.time;
  }
  if (script.Length() < last) __builtin_trap();
  return 0;
}
