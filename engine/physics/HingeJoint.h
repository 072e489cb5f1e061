#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// Lets two bodies turn about one axis.
class HingeJoint : public Joint {
 public:
  HingeJoint() = default;
  HingeJoint(const HingeJoint&) = default;
};

}  // namespace engine
