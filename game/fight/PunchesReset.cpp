/*
 * On entry to an animator state, passes the state and the configured name and distance flag to the
 * receivers on the animator's object, provided Configure has set enter.
 */
#include "game/fight/PunchesReset.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/fight/IAnimatorEvent_OnStateEnter.h"

namespace game {

void PunchesReset::Register() {
  engine::StateMachineBehaviour::Register<PunchesReset>(TypeName);
}

void PunchesReset::Configure(const engine::StateBehaviourData& data) {
  _name = GetString(data, "_name");
  enter = GetBool(data, "enter");
  ResetDistance = GetBool(data, "ResetDistance");
}

void PunchesReset::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) {
  if (!enter) {
    return;
  }
  // Receivers are looked up afresh on each entry and cleared after the calls, so no raw pointers
  // are kept between entries.
  _iOnStateEnter = animator.GetGameObject().GetComponents<IAnimatorEvent_OnStateEnter>();
  for (IAnimatorEvent_OnStateEnter* receiver : _iOnStateEnter) {
    receiver->Animator_OnStateEnter(animator, state, layerIndex, _name, ResetDistance);
  }
  _iOnStateEnter.clear();
}

}  // namespace game
