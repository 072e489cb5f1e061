#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class Abillity_Script;

// The training tab's five stat bars, redrawn whenever the tab is shown: at once when the
// training component already shows a fighter, else 0.1 s later.
class MultiplayerTraining : public engine::Component {
 public:
  void OnEnable() override;
  void ReDraw();

  engine::Ref<Abillity_Script> AS;

 private:
  engine::Routine ReCalc(float waitTime);
};

}  // namespace game
