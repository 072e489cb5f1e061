#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// A limb joint for ragdolls.
class CharacterJoint : public Joint {
 public:
  CharacterJoint() = default;
  CharacterJoint(const CharacterJoint&) = default;
};

}  // namespace engine
