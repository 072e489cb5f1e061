#pragma once

namespace engine {

// Mixed into a component on an animator's object to take part in the animator's
// inverse-kinematics pass: called after each update's pose, once per layer marked "ikPass".
class AnimatorIKReceiver {
 public:
  virtual ~AnimatorIKReceiver() = default;
  virtual void OnAnimatorIK(int layerIndex) = 0;
};

}  // namespace engine
