// Any text: the parser never crashes, and whatever it accepts writes back to a text that
// parses to the same data and writes identically.
#include "engine/stores/internal/SaveFileFormat.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::SaveFileData parsed;
  std::string error;
  if (!engine::SaveFileFormat::Parse(text, parsed, error)) {
    return 0;
  }
  std::string written = engine::SaveFileFormat::Write(parsed);
  engine::SaveFileData again;
  if (!engine::SaveFileFormat::Parse(written, again, error) || !(again == parsed) ||
      engine::SaveFileFormat::Write(again) != written) {
    __builtin_trap();
  }
  return 0;
}
