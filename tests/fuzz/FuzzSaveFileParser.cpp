// Any text: the parser never crashes, and whatever it accepts writes back to a text that
// parses to the same data and writes identically; read leniently (bad values left out), the
// same holds, and a text the strict read accepts reads the same and leaves nothing out.
#include "engine/stores/internal/SaveFileFormat.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::SaveFileData parsed;
  std::string error;
  std::vector<engine::SaveFileFormat::BadValue> bad;
  engine::SaveFileData lenient;
  const bool lenientOk = engine::SaveFileFormat::Parse(text, lenient, error, &bad);
  if (lenientOk) {
    const std::string written = engine::SaveFileFormat::Write(lenient);
    engine::SaveFileData again;
    if (!engine::SaveFileFormat::Parse(written, again, error) || !(again == lenient)) __builtin_trap();
  }
  if (!engine::SaveFileFormat::Parse(text, parsed, error)) {
    return 0;
  }
  if (!lenientOk || !bad.empty() || !(lenient == parsed)) __builtin_trap();
  std::string written = engine::SaveFileFormat::Write(parsed);
  engine::SaveFileData again;
  if (!engine::SaveFileFormat::Parse(written, again, error) || !(again == parsed) ||
      engine::SaveFileFormat::Write(again) != written) {
    __builtin_trap();
  }
  return 0;
}
