#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

// Receives what an AnimatorStateMachine update produces, in order.
class AnimatorStateMachineListener {
 public:
  virtual ~AnimatorStateMachineListener() = default;
  virtual void OnStateEnter(int layer, const AnimatorStateInfo& state) = 0;
  virtual void OnStateExit(int layer, const AnimatorStateInfo& state) = 0;
  virtual void OnAnimationEvent(int layer, const AnimationEvent& animationEvent) = 0;
};

}  // namespace engine
