#pragma once

#include <cstddef>
#include <cstdint>

namespace game {

// The rules of the special-move meters: a meter counts blows up to its interval and then lights
// its button; its bar grows by one share per blow. The counts themselves stay on HealthScript.
struct MoveMeter {
  // The player's hit streaks: every 25th landed blow gives stamina, every 26th lights a button.
  static constexpr std::int32_t StaminaStreak = 25;
  static constexpr std::int32_t SpecialStreak = 26;
  // The player's clinch button can be pressed within this distance.
  static constexpr float ClinchReach = 1.2f;

  // The bar width one blow adds: the full width over the interval (0 without an interval).
  static float PerBlow(float width, std::int32_t interval);
  // The meter is full at its interval: the button lights and the count starts again.
  static bool Full(std::int32_t hits, std::int32_t interval) { return hits >= interval; }
  // Counts one blow of a streak; true (and the count back at 0) when it reaches `length`.
  static bool CountStreak(std::int32_t& counter, std::int32_t length);
  // The next ground button to light when the ground meter fills: 1 (elbow), 2 (hammer), then 3
  // (submission), after which the cycle starts again.
  static std::int32_t NextGroundButton(std::int32_t& counter);
  // A picture counter past the end of its list starts again at 0.
  static void WrapPicture(std::int32_t& counter, std::size_t size);
};

}  // namespace game
