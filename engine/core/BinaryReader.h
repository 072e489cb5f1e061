#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

// Reads little-endian values from a byte span. A read that would pass the end reads nothing,
// returns false and marks the reader short; every later read fails too.
class BinaryReader {
 public:
  explicit BinaryReader(std::span<const std::uint8_t> data) : data_(data) {}

  bool ReadByte(std::uint8_t& value);
  // An IEEE 754 single-precision float, little-endian.
  bool ReadFloat(float& value);

  std::size_t Position() const { return position_; }
  std::size_t Remaining() const { return data_.size() - position_; }
  // A read asked for more than was left.
  bool IsShort() const { return short_; }

 private:
  bool Take(std::size_t count);

  std::span<const std::uint8_t> data_;
  std::size_t position_ = 0;
  bool short_ = false;
};

}  // namespace engine
