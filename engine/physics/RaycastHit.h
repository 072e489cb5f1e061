/*
 * Carries what a ray query met, with a null collider until filled.
 */
#pragma once

#include "engine/core/Vector3.h"

namespace engine {

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
};

}  // namespace engine
