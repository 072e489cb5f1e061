/*
 * Bounds-checked reads over a byte span. Each read asks Take whether enough bytes remain and then
 * advances the position itself, so a failed read leaves the position where it was.
 */
#include "engine/core/BinaryReader.h"

#include <bit>

namespace engine {

bool BinaryReader::Take(std::size_t count) {
  if (short_ || count > Remaining()) {
    short_ = true;
    return false;
  }
  return true;
}

bool BinaryReader::ReadByte(std::uint8_t& value) {
  if (!Take(1)) return false;
  value = data_[position_++];
  return true;
}

bool BinaryReader::ReadFloat(float& value) {
  if (!Take(4)) return false;
  // Bytes 00 00 80 3F give 0x3F800000, which is 1.0f, whatever the host's byte order.
  const std::uint32_t bits =
      static_cast<std::uint32_t>(data_[position_]) | static_cast<std::uint32_t>(data_[position_ + 1]) << 8 |
      static_cast<std::uint32_t>(data_[position_ + 2]) << 16 | static_cast<std::uint32_t>(data_[position_ + 3]) << 24;
  position_ += 4;
  value = std::bit_cast<float>(bits);
  return true;
}

}  // namespace engine
