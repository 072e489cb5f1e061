/*
 * Starts an endless routine that writes the animator's IdleInt every two seconds.
 */
#include "game/fight/Idle_Generator.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Wait.h"
#include "game/fight/LookAtScript.h"

namespace game {

void Idle_Generator::Start() {
  StartRoutine(IdleGenerator());
}

engine::Routine Idle_Generator::IdleGenerator() {
  for (;;) {
    co_await engine::WaitForSeconds(2.0f);
    const auto* look = GetGameObject().GetComponent<LookAtScript>();
    // The integer division drops the remainder: a draw of 3200 gives variation 3. At a distance of
    // 2 or less, or without a LookAtScript, it is 0.
    const int variation = look != nullptr && look->Distance > 2.0f ? engine::Random::Range(0, 5000) / 1000 : 0;
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>()) {
      animator->SetInteger("IdleInt", variation);
    }
  }
}

}  // namespace game
