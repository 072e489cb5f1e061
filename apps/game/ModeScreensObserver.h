#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"

namespace game {
class CareerStageSwiping;
class League;
class Load_Career_Fighters;
}  // namespace game

namespace runner {

// Watches the career and league screens once per frame and writes to the transcript what the
// player sees change: the ladder's page, stage buttons and box, the stored opponent list, the
// versus screen's pair and its shown models (pose and dressing), the league's fighter and detail stats, round,
// opponent, table, season end, strip, baked icon and the simulated bouts, and the reward box's amounts.
class ModeScreensObserver {
 public:
  void Frame();

 private:
  std::string ladder_;
  std::string versus_;
  std::string models_;
  std::string league_;
  std::string box_;
  std::string scene_;
  std::string list_;
  std::string leagueFighter_;
  std::string strip_;
  std::string icon_;
  std::string bouts_;
  // The table's stored wins by fighter id when the league screen opened.
  std::map<int, int> winsBefore_;
  // Looked for once on each scene's first frame.
  engine::Ref<game::CareerStageSwiping> ladder_screen_;
  engine::Ref<game::Load_Career_Fighters> versus_screen_;
  engine::Ref<game::League> league_screen_;
};

}  // namespace runner
