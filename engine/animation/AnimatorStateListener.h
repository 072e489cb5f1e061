#pragma once

#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;

// Mixed into a component on an animator's object to hear every state entry and exit of that
// animator, after the state's own behaviours.
class AnimatorStateListener {
 public:
  virtual ~AnimatorStateListener() = default;
  virtual void OnAnimatorStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  virtual void OnAnimatorStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

}  // namespace engine
