#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

// The fight camera.
class CameraScript : public engine::Component {
 public:
  void StartSingleShake() {}
  void RandomCamMovementGround() {}
  void AddExtraMovment() {}

  bool KnockDownBool = false;
  bool CamRotatePlayer1 = false;
  bool CamRotatePlayer2 = false;
  bool Player1WinsBool = false;
  bool GroundBool = false;
  float CameraAngle = 0.0f;
};

}  // namespace game
