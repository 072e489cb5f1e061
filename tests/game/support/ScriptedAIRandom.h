#pragma once

#include <deque>

#include "game/fight_controls/AIRandom.h"

namespace gametest {

// The computer's draws from a script: whole numbers and floats in order; when a list runs out,
// the lowest value of the asked range.
class ScriptedAIRandom : public game::AIRandom {
 public:
  std::deque<int> ints;
  std::deque<float> floats;
  int intDraws = 0;

  int Range(int min, int max) override {
    ++intDraws;
    if (ints.empty()) return min;
    const int v = ints.front();
    ints.pop_front();
    return v < min ? min : (v >= max ? max - 1 : v);
  }
  float Range(float min, float max) override {
    if (floats.empty()) return min;
    const float v = floats.front();
    floats.pop_front();
    return v < min ? min : (v > max ? max : v);
  }
};

}  // namespace gametest
