/*
 * Plays a random spectator state at creation and after each interval; Pick also zeroes the timer,
 * so both callers begin a full new interval.
 */
#include "game/presentation/FansRandomAnim.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

void FansRandomAnim::Awake() {
  Pick();
}

void FansRandomAnim::Update() {
  timer += engine::Time::DeltaTime();
  if (timer > IntervallTime) Pick();
}

void FansRandomAnim::Pick() {
  RandomAnimtation = engine::Random::Range(1, 4);
  if (engine::Animator* animator = FanAnimC.Get()) animator->Play(States[RandomAnimtation - 1]);
  timer = 0.0f;
}

}  // namespace game
