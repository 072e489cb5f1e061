#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// The random source of the game (xoshiro128**), seedable so that runs repeat; one per engine
// (Engine::CurrentService).
class Random {
 public:
  static void InitState(std::uint32_t seed);

  // Uniform in [min, max); min when max <= min.
  static int Range(int min, int max);
  // Uniform in [min, max], both ends included.
  static float Range(float min, float max);
  // Uniform in [0, 1], both ends included.
  static float Value();
  // Uniform in [0, 1).
  static double NextDouble();
  static Vector3 InsideUnitSphere();
  static Vector3 OnUnitSphere();
  static Vector2 InsideUnitCircle();

  // A uniformly chosen element; the list must not be empty.
  template <class T>
  static const T& Pick(const std::vector<T>& items) {
    ENGINE_ASSERT(!items.empty(), "Random::Pick on an empty list");
    return items[static_cast<std::size_t>(Range(0, static_cast<int>(items.size())))];
  }

  static std::uint32_t NextUInt();
};

}  // namespace engine
