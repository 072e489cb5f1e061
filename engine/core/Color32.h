/*
 * A colour with one byte per channel and its conversions from and to Color.
 */
#pragma once

#include <cstdint>

#include "engine/core/Color.h"

namespace engine {

// RGBA colour with 8-bit channels.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
      : r(red), g(green), b(blue), a(alpha) {}

  // Channels scaled to 0..255 and rounded.
  static Color32 FromColor(Color c);
  // 255 becomes exactly 1.0 and 128 about 0.502; FromColor turns each result back into the same
  // byte.
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  friend constexpr bool operator==(Color32 x, Color32 y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  }
};

}  // namespace engine
