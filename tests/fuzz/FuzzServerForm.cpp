// Any request body through the game server's form decoder: fields within the limits, or a
// refusal that leaves no fields behind.
#include "server/FormDecoder.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  gameserver::FormLimits limits;
  limits.maxFields = 8;
  limits.maxFieldBytes = 64;
  gameserver::FormFields fields;
  const gameserver::FormError error = gameserver::DecodeForm(text, fields, limits);
  if (error != gameserver::FormError::None) {
    if (!fields.empty()) __builtin_trap();
    return 0;
  }
  if (fields.size() > limits.maxFields) __builtin_trap();
  for (const auto& [name, value] : fields) {
    if (name.size() > limits.maxFieldBytes || value.size() > limits.maxFieldBytes) __builtin_trap();
    if (name.empty() && value.empty()) __builtin_trap();
  }
  return 0;
}
