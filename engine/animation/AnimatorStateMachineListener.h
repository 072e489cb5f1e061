#pragma once

#include "engine/animation/AnimationEvent.h"

namespace engine {

// Receives what an AnimatorStateMachine update produces, in order.
class AnimatorStateMachineListener {
public:
    virtual ~AnimatorStateMachineListener() = default;
    virtual void OnStateEnter(int layer, int stateIndex) = 0;
    virtual void OnStateExit(int layer, int stateIndex) = 0;
    virtual void OnAnimationEvent(int layer, const AnimationEvent& animationEvent) = 0;
};

}  // namespace engine
