#pragma once

#include <string>

namespace engine {
class Animator;
struct AnimatorStateInfo;
}  // namespace engine

namespace game {

// Hears the state entries that PunchesReset forwards from the fighter's animator.
class IAnimatorEvent_OnStateEnter {
 public:
  virtual ~IAnimatorEvent_OnStateEnter() = default;
  virtual void Animator_OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                     int layerIndex, const std::string& stateName, bool resetDis) = 0;
};

}  // namespace game
