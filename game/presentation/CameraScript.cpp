#include "game/presentation/CameraScript.h"

#include "engine/core/Random.h"

namespace game {

namespace {
// Each ground value moves by a whole number drawn from [-300, 300): thousandths of a metre for
// the offsets and the distance, twentieths of a degree for the angle.
int Draw() {
  return engine::Random::Range(-300, 300);
}
}  // namespace

void CameraScript::RandomCamMovementGround() {
  const float a = static_cast<float>(Draw());
  const float b = static_cast<float>(Draw());
  const float c = static_cast<float>(Draw());
  const float d = static_cast<float>(Draw());
  const float e = static_cast<float>(Draw());
  RandomOffset = StartGround__Offset + engine::Vector3(a / 1000.0f, c / 1000.0f, b / 1000.0f);
  Ground_Offset = RandomOffset;
  DistanceCamMid = StartDistanceCamMid + d / 1000.0f;
  GroundAngle = StartGroundAngle + e / 20.0f;
}

}  // namespace game
