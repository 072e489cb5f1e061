#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

// The points decision: at the end of the last round freezes the fight, plays a short
// bell-and-logo interlude and hands over to the ending as a decision (a tie goes to the player).
class WinningByPoints : public engine::Component {
 public:
  // Called once by the round clock when the last round ends.
  void WinPoints();
  engine::Routine DelayedLogo();
  // Either fighter finished (knock-out, count-out, ground finish or submission).
  bool FightDecided() const;

  engine::Ref<engine::GameObject> Player1;
  engine::Ref<engine::GameObject> Player2;
  engine::Ref<engine::GameObject> SoundsGO;
  engine::Ref<engine::GameObject> MiniGameGO;
  engine::Ref<engine::GameObject> WinBoardGO;
  engine::Ref<engine::GameObject> JoyStickGO;
  // Running point totals of rounds 1 to 4, added by the round scoring.
  std::int32_t Player1Points2 = 0;
  std::int32_t Player2Points2 = 0;
};

}  // namespace game
