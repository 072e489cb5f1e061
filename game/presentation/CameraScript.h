#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Animator;
class Light;
}  // namespace engine

namespace game {

// The fight camera: every frame it orbits the fighters' midpoint at their separation (clamped),
// turned away from the player's back by `CameraAngle`, and looks above the midpoint, smoothed.
// Other parts switch its modes by its flags: the knock-down look, the ending's slow roll, the
// ground view straight behind the player, the forced side angle and the blend back from the
// ground.
class CameraScript : public engine::Component {
 public:
  static constexpr float AdjustBlendSmoothTime = 0.3f;
  static constexpr float CamPosSmoothTime = 0.3f;
  static constexpr float OutsideHeight = 2.05f;
  static constexpr float ForcedSideAngle = 110.0f;
  // The blend back from the ground lasts this long.
  static constexpr float AdjustBlendSeconds = 1.5f;

  // One frame's orbit.
  struct FightCameraPose {
    bool valid = false;
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::Identity();
    engine::Vector3 lookPoint;
    engine::Vector3 midpoint;
    engine::Vector3 orbitRight;
    engine::Vector3 orbitUp = engine::Vector3::Up();
    engine::Vector3 orbitAway;
    engine::Vector3 orbitDirection;
    float radius = 0.0f;
    engine::Vector3 camPosTarget;
  };

  void Start() override;
  void LateUpdate() override;

  FightCameraPose GetFightCameraPose() const;
  void RememberStandingPose(const FightCameraPose& pose);
  // Starts the 1.5 s blend back from the ground view.
  void GroundTONormal_Cam();
  // The shake clip, on the shake animator.
  void StartSingleShake();
  // A hit in the ground game: new ground offsets, distance and angle about their start values.
  void RandomCamMovementGround();
  void AddExtraMovment() {}
  // Slider handlers of the custom settings.
  void CameraAngleFunc(float anglevalue);
  void CameraDistance(float v);
  void CameraHeightFunc(float h);

  engine::Ref<engine::GameObject> Player1;
  engine::Ref<engine::GameObject> Player2;
  float CameraAngle = 0.0f;
  engine::Vector3 AdjustOffset;
  engine::Vector3 positionOffset;
  engine::Vector3 rotationOffset;
  float minDistance = 1.650344f;
  float maxDistance = 4.0f;
  float followSmoothTime = 0.45f;
  bool KnockDownBool = false;
  bool Player1WinsBool = false;
  engine::Ref<engine::GameObject> HeadPlayer1;
  engine::Ref<engine::GameObject> HeadPlayer2;
  // Set by the ending for its slow roll.
  bool RotateCamBool = false;
  bool CamRotatePlayer1 = false;
  bool CamRotatePlayer2 = false;
  bool GroundBool = false;
  bool AdjustCamBool = false;
  bool Inside = true;
  engine::Ref<engine::Animator> CamShakeAnimator;
  engine::Vector3 Offset;
  float distance = 0.0f;
  bool FirstPerson = false;
  engine::Ref<engine::Light> SunLight;
  engine::Ref<engine::Light> CamLight;
  engine::Ref<engine::GameObject> CamPOS;

  // Ground-game and submission settings (set by the ground game and the grapples).
  float SpeedOfCam = 0.0f;
  engine::Vector3 OffsetPlayer;
  bool Player1Bool = false;
  bool BlockedViewBool = false;
  bool Player1TopBool = false;
  bool MiddelPointsOnce = false;
  float DistanceCamMid = 0.0f;
  engine::Vector3 Ground_Offset;
  float ReduceY = 0.0f;
  float GroundAngle = 0.0f;
  engine::Ref<engine::GameObject> GroundCamPos;
  engine::Ref<engine::GameObject> GroundCamPos_Cam_POS_Player_ON_Bottom;
  engine::Ref<engine::GameObject> ArmBarPos;
  engine::Ref<engine::GameObject> ArmBarPos_Cam_POS_Player_ON_Bottom;
  bool Armbar_Cam_Bool = false;
  bool Guitine_Cam_Bool = false;
  engine::Ref<engine::GameObject> Guitine_Cam_POS;
  engine::Ref<engine::GameObject> Guitine_Cam_POS_Player_ON_Bottom;
  bool Knee_Bar_Cam_Bool = false;
  engine::Ref<engine::GameObject> Knee_Bar_Cam_POS;
  engine::Ref<engine::GameObject> Knee_Bar_Cam_POS_Player_ON_Bottom;

  // State.
  engine::Vector3 velocity;
  engine::Vector3 velocity2;
  engine::Vector3 MiddlePoint;
  engine::Vector3 dir1;
  engine::Vector3 lastStandingPosition;
  bool doItOnce = false;
  float StartDistanceCamMid = 0.0f;
  engine::Vector3 StartGround__Offset;
  float StartGroundAngle = 0.0f;
  float CamAdjustingF = 0.0f;
  engine::Vector3 RandomOffset;
};

}  // namespace game
