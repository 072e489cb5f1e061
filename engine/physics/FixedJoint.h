#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// Holds two bodies together.
class FixedJoint : public Joint {
 public:
  FixedJoint() = default;
  FixedJoint(const FixedJoint&) = default;
};

}  // namespace engine
