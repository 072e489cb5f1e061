/*
 * Declares an image held in one flat byte array, four bytes per pixel, with float colours at its
 * interface. A default-constructed buffer is 0 x 0 and has no valid pixel.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// RGBA, 8 bits per channel, rows from the bottom (y = 0) upwards.
class PixelBuffer {
 public:
  PixelBuffer() = default;
  PixelBuffer(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  void Resize(int width, int height);
  Color Get(int x, int y) const;
  void Set(int x, int y, Color color);
  void Fill(Color color);

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  // Writing through this reference skips the float conversion. Keep the length at width * height *
  // 4, because Get and Set compute offsets from the width.
  std::vector<std::uint8_t>& Bytes() { return bytes_; }

  static std::uint8_t ToByte(float channel);
  static float ToFloat(std::uint8_t channel) { return static_cast<float>(channel) / 255.0f; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
