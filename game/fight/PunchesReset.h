#pragma once

#include <string>
#include <vector>

#include "engine/animation/StateMachineBehaviour.h"

namespace game {

class IAnimatorEvent_OnStateEnter;

// A state behaviour of the fighters' controller: forwards each entry into its state to the
// components of the animator's object that implement IAnimatorEvent_OnStateEnter.
class PunchesReset : public engine::StateMachineBehaviour {
 public:
  static constexpr const char* TypeName = "PunchesReset";

  // Makes the type known to controller files (once at start-up).
  static void Register();

  void Configure(const engine::StateBehaviourData& data) override;
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

  std::string _name;
  bool enter = false;
  // The receivers found at the last entry; valid only during that call.
  std::vector<IAnimatorEvent_OnStateEnter*> _iOnStateEnter;
  bool ResetDistance = false;
};

}  // namespace game
