#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// A joint with free, limited or locked motion per axis.
class ConfigurableJoint : public Joint {
 public:
  ConfigurableJoint() = default;
  ConfigurableJoint(const ConfigurableJoint&) = default;
};

}  // namespace engine
