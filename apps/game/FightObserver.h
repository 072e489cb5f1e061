#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace runner {

// Watches the fight scene once per frame and writes to the transcript what a player sees there
// that the fight's own components do not announce: the bells and rounds, the judges' running
// totals, the critical events, the referee's count and the get-ups, the options panel and how many steps and blows the
// computer took each round.
class FightObserver {
 public:
  void Frame();

 private:
  void CountComputerSteps(engine::GameObject& logic);
  void ReportCriticalEvents(engine::GameObject& logic);
  void ReportCount();
  static int ComputerBlows(engine::GameObject& logic);

  bool clockOn_ = false;
  int round_ = 0;
  std::int32_t points1_ = 0;
  std::int32_t points2_ = 0;
  bool counting_ = false;
  std::string countText_;
  // The count's last number and whom it counts; each fighter's critical flag last frame.
  std::string lastCount_;
  bool countedPlayer_ = false;
  bool critical_[2] = {false, false};
  bool optionsShown_ = false;
  // The computer's step bools last frame, and the steps begun this round.
  std::uint32_t computerSteps_ = 0;
  int stepsThisRound_ = 0;
  // The computer's blows started by the round's bell.
  int blowsAtBell_ = 0;
  // The watched objects, kept once found (a search by name walks the whole scene).
  engine::Ref<engine::GameObject> options_;
  engine::Ref<engine::GameObject> logic_;
  engine::Ref<engine::GameObject> count_;
  engine::Ref<engine::GameObject> computer_;
  int frame_ = 0;
};

}  // namespace runner
