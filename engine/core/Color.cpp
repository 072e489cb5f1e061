/*
 * Formats a colour as text and packs float channels into bytes.
 */
#include <cstdio>

#include "engine/core/Color.h"
#include "engine/core/Color32.h"

namespace engine {

std::string Color::ToString() const {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(r), static_cast<double>(g),
                static_cast<double>(b), static_cast<double>(a));
  return buffer;
}

Color32 Color32::FromColor(Color c) {
  // Clamping comes first because the byte cast would wrap: 2.0 gives 255, not 510 reduced to 254.
  auto channel = [](float v) { return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace engine
