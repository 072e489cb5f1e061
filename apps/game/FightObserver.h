#pragma once

#include <cstdint>
#include <string>

namespace runner {

// Watches the fight scene once per frame and writes to the transcript what a player sees there
// that the fight's own components do not announce: the bells and rounds, the judges' running
// totals, the referee's count and the options panel.
class FightObserver {
 public:
  void Frame();

 private:
  bool clockOn_ = false;
  int round_ = 0;
  std::int32_t points1_ = 0;
  std::int32_t points2_ = 0;
  bool counting_ = false;
  std::string countText_;
  bool optionsShown_ = false;
};

}  // namespace runner
