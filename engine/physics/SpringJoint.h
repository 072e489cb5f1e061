#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// Pulls two bodies together like a spring.
class SpringJoint : public Joint {
 public:
  SpringJoint() = default;
  SpringJoint(const SpringJoint&) = default;
};

}  // namespace engine
