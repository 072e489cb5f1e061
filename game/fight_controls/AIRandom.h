#pragma once

#include <memory>

namespace game {

// The computer opponent's random draws: the game's seeded source in a fight, a scripted twin in
// tests of its decision tables.
class AIRandom {
 public:
  virtual ~AIRandom() = default;
  // A whole number in [min, max).
  virtual int Range(int min, int max) = 0;
  // A number in [min, max], both ends included.
  virtual float Range(float min, float max) = 0;

  // The game's one seeded source (engine::Random).
  static std::shared_ptr<AIRandom> Game();
};

}  // namespace game
