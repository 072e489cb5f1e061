/*
 * Keeps pixels as bytes while callers work in float colours. Resize sets the dimensions and the
 * array length together, and Get, Set and Fill rely on that match.
 */
#include "engine/render/PixelBuffer.h"

#include <cmath>
#include <cstddef>

namespace engine {

PixelBuffer::PixelBuffer(int width, int height) {
  Resize(width, height);
}

void PixelBuffer::Resize(int width, int height) {
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
  // Old contents are not kept: every byte becomes zero, transparent black. Widening before the
  // multiplication avoids int overflow, as 30000 x 30000 x 4 would cause.
  bytes_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4u, 0);
}

std::uint8_t PixelBuffer::ToByte(float channel) {
  if (!(channel > 0.0f)) {
    return 0;  // also NaN
  }
  if (channel >= 1.0f) {
    return 255;
  }
  // Rounds to the nearest byte: 0.5 gives 127.5, stored as 128. The checks above keep the result
  // within 0 to 255.
  return static_cast<std::uint8_t>(std::lround(channel * 255.0f));
}

Color PixelBuffer::Get(int x, int y) const {
  // Row first, then column, four bytes each: with width 4, pixel (1, 2) starts at (2 * 4 + 1) * 4
  // = 36. The coordinates are not checked here, so they must satisfy InBounds.
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4u;
  return Color(ToFloat(bytes_[i]), ToFloat(bytes_[i + 1]), ToFloat(bytes_[i + 2]), ToFloat(bytes_[i + 3]));
}

void PixelBuffer::Set(int x, int y, Color color) {
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4u;
  bytes_[i] = ToByte(color.r);
  bytes_[i + 1] = ToByte(color.g);
  bytes_[i + 2] = ToByte(color.b);
  bytes_[i + 3] = ToByte(color.a);
}

void PixelBuffer::Fill(Color color) {
  // Converted once up front, since every pixel gets the same four bytes.
  const std::uint8_t c[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  for (std::size_t i = 0; i < bytes_.size(); i += 4) {
    bytes_[i] = c[0];
    bytes_[i + 1] = c[1];
    bytes_[i + 2] = c[2];
    bytes_[i + 3] = c[3];
  }
}

}  // namespace engine
