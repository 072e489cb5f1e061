#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace game {
class CareerStageSwiping;
class League;
class Load_Career_Fighters;
}  // namespace game

namespace runner {

// Watches the career and league screens once per frame and writes to the transcript what the
// player sees change: the ladder's page, stage buttons and box, the versus screen's pair, the
// league's round, opponent, table top and season end, and the reward box's amounts.
class ModeScreensObserver {
 public:
  void Frame();

 private:
  std::string ladder_;
  std::string versus_;
  std::string league_;
  std::string box_;
  std::string scene_;
  // Looked for once on each scene's first frame.
  engine::Ref<game::CareerStageSwiping> ladder_screen_;
  engine::Ref<game::Load_Career_Fighters> versus_screen_;
  engine::Ref<game::League> league_screen_;
};

}  // namespace runner
