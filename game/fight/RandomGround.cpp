/*
 * Runs a timer and, each time it passes Interval, makes one random draw that may activate the
 * ground button, then starts counting again.
 */
#include "game/fight/RandomGround.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

void RandomGround::Update() {
  RandomTimer += engine::Time::DeltaTime();
  if (RandomTimer <= Interval) {
    return;
  }
  const float draw = static_cast<float>(engine::Random::Range(1000, 100000));
  if (RandomRangePercentage > draw / 1000.0f && GroundBtnGO) {
    GroundBtnGO->SetActive(true);
  }
  RandomTimer = 0.0f;
}

}  // namespace game
