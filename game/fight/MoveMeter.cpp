/*
 * Stateless counter arithmetic for the move meters; callers own the counters, which are changed in
 * place through references.
 */
#include "game/fight/MoveMeter.h"

namespace game {

float MoveMeter::PerBlow(float width, std::int32_t interval) {
  return interval > 0 ? width / static_cast<float>(interval) : 0.0f;
}

bool MoveMeter::CountStreak(std::int32_t& counter, std::int32_t length) {
  counter += 1;
  if (counter < length) {
    return false;
  }
  counter = 0;
  return true;
}

std::int32_t MoveMeter::NextGroundButton(std::int32_t& counter) {
  counter += 1;
  if (counter == 1 || counter == 2) {
    return counter;
  }
  // From 0 the calls return 1, 2, 3, and the stored 0 makes the next call return 1 again.
  counter = 0;
  return 3;
}

void MoveMeter::WrapPicture(std::int32_t& counter, std::size_t size) {
  // The sign is tested before the unsigned cast; an empty list also gives 0, which is then no
  // valid index.
  if (counter < 0 || static_cast<std::size_t>(counter) >= size) {
    counter = 0;
  }
}

}  // namespace game
