// Any text through the layer-name table's reader: a table of at most 32 names or a clean error
// with the names untouched, never a crash or an escaping exception.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/LayerMask.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const engine::LayerMask::Names before = engine::LayerMask::BuiltInNames();
  engine::LayerMask::Names names = before;
  std::string error;
  if (!engine::LayerMask::Parse(text, names, error)) {
    if (error.empty() || names != before) __builtin_trap();
  }
  return 0;
}
