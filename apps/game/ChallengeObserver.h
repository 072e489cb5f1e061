#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace game {
class Career;
class CareerSelection;
class ChallengeScript;
class ChallengeSelection;
class ZirerMode;
}  // namespace game

namespace runner {

// Watches the challenge and tournament screens once per frame and writes to the transcript what
// the player sees change: the picker's fighter, the road (stage, opponents, locations, stored
// gold, the take-the-gold button), the tree (names of every round, the next match) and the
// survival lobby (the shown fighter and its record), the career picker's fighter and the career
// hub's fighter and record. What happens once (a stage start, take-the-gold, a reset, damaged
// files, a career prompt or ability pick) the components write themselves.
class ChallengeObserver {
 public:
  void Frame();

 private:
  std::string scene_;
  bool watching_ = false;
  std::string picker_;
  std::string hub_;
  std::string survival_;
  std::string career_;
  std::string careerPicker_;
  engine::Ref<game::ChallengeSelection> picker_screen_;
  engine::Ref<game::ChallengeScript> hub_screen_;
  engine::Ref<game::ZirerMode> survival_screen_;
  engine::Ref<game::Career> career_screen_;
  engine::Ref<game::CareerSelection> career_picker_;
};

}  // namespace runner
