/*
 * A plain record without methods: two transform references, tuning and angle values, three
 * vectors, a chain length and a list of rotations.
 */
#pragma once

#include <vector>
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace game {

// A look-bending chain record that nothing uses.
struct BendingSegment {
  engine::Ref<engine::Transform> firstTransform;
  engine::Ref<engine::Transform> lastTransform;
  float thresholdAngleDifference = 0.0f;
  // This default and the three limits and rates after it, down to responsiveness, are the only
  // non-zero ones.
  float bendingMultiplier = 0.6f;
  float maxAngleDifference = 30.0f;
  float maxBendingAngle = 80.0f;
  float responsiveness = 5.0f;
  float angleH = 0.0f;
  float angleV = 0.0f;
  engine::Vector3 dirUp;
  engine::Vector3 referenceLookDir;
  engine::Vector3 referenceUpDir;
  int chainLength = 0;
  // Nothing in the record keeps this list's size equal to chainLength.
  std::vector<engine::Quaternion> origRotations;
};

}  // namespace game
