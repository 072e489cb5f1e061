#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/fight/IAnimatorEvent_OnStateEnter.h"

namespace game {

// On a fighter: ends the running attack at every forwarded state entry and varies the idle pose.
class RecieveAnimationState : public engine::Component, public IAnimatorEvent_OnStateEnter {
 public:
  void Animator_OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex,
                             const std::string& stateName, bool resetDis) override;
  void DoSomething();
};

}  // namespace game
