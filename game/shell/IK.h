#pragma once

#include "engine/animation/AnimatorIKReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

// A look-at rule for an animated character, in its animator's inverse-kinematics pass.
class IK : public engine::Component, public engine::AnimatorIKReceiver {
 public:
  void Start() override;
  void OnAnimatorIK(int layerIndex) override;

  engine::Ref<engine::Animator> avatar;
  bool ikActive = false;
  engine::Ref<engine::Transform> lookAtObj;
  float lookAtWeight = 1.0f;
};

}  // namespace game
