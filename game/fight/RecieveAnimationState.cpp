/*
 * Reacts to a forwarded animator state entry: it first ends the attack through the object's
 * InputScript and then, only when resetDis is set, picks an idle pose at random.
 */
#include "game/fight/RecieveAnimationState.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/fight/InputScript.h"

namespace game {

void RecieveAnimationState::Animator_OnStateEnter(engine::Animator& animator,
                                                  const engine::AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/,
                                                  const std::string& /*stateName*/, bool resetDis) {
  DoSomething();
  if (resetDis) {
    // Five idle poses, one fifth of the draws each.
    const int draw = engine::Random::Range(0, 1000);
    // The integer division makes the steps: a draw of 730 gives 3 and so 0.75.
    animator.SetFloat("IdleFloat2", static_cast<float>(draw / 200) * 0.25f);
  }
}

void RecieveAnimationState::DoSomething() {
  if (auto* input = GetGameObject().GetComponent<InputScript>()) {
    input->EndOfAttack2();
  }
}

}  // namespace game
