#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

// The fight camera.
class CameraScript : public engine::Component {
 public:
  void StartSingleShake() {}
  // A hit in the ground game: new ground offsets, distance and angle about their start values.
  void RandomCamMovementGround();
  void AddExtraMovment() {}
  // Back from the ground view to the stand-up view.
  void GroundTONormal_Cam() {}

  bool KnockDownBool = false;
  // Set for the knock-out flash of the ending.
  bool RotateCamBool = false;
  bool CamRotatePlayer1 = false;
  bool CamRotatePlayer2 = false;
  bool Player1WinsBool = false;
  bool GroundBool = false;
  bool Player1TopBool = false;
  bool Armbar_Cam_Bool = false;
  bool Guitine_Cam_Bool = false;
  bool Knee_Bar_Cam_Bool = false;
  bool MiddelPointsOnce = false;
  // The ground view and its start values (kept when the camera starts).
  engine::Vector3 Ground_Offset;
  engine::Vector3 StartGround__Offset;
  engine::Vector3 RandomOffset;
  float DistanceCamMid = 0.0f;
  float StartDistanceCamMid = 0.0f;
  float GroundAngle = 0.0f;
  float StartGroundAngle = 0.0f;
  float CameraAngle = 0.0f;
};

}  // namespace game
