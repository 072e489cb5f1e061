/*
 * Computes an orbit pose from the two fighters' transforms and moves the camera to it.
 * GetFightCameraPose does the geometry without changing state; Start snaps to its result, while
 * LateUpdate eases toward it and stores it through RememberStandingPose. The knock-down branch
 * heads for that stored position, so it relies on an earlier valid pose. LateUpdate tests
 * knock-down first, then the roll, and both return before the normal orbit.
 */
#include "game/presentation/CameraScript.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float kTiny = 1e-7f;

// Each ground value moves by a whole number drawn from [-300, 300): thousandths of a metre for
// the offsets and the distance, twentieths of a degree for the angle.
int Draw() {
  return engine::Random::Range(-300, 300);
}

// Coinciding points give no direction to face, so the identity rotation is returned instead of
// passing a near-zero vector to LookRotation.
Quaternion Looking(Vector3 from, Vector3 to) {
  const Vector3 forward = to - from;
  return forward.SqrMagnitude() > kTiny ? Quaternion::LookRotation(forward, Vector3::Up()) : Quaternion::Identity();
}

}  // namespace

CameraScript::FightCameraPose CameraScript::GetFightCameraPose() const {
  FightCameraPose pose;
  const engine::GameObject* one = Player1.Get();
  const engine::GameObject* two = Player2.Get();
  if (one == nullptr || two == nullptr) return pose;
  const Vector3 up = Vector3::Up();
  const Vector3 p1 = one->GetTransform().Position();
  const Vector3 p2 = two->GetTransform().Position();
  Vector3 d = -one->GetTransform().Forward();
  if (!GroundBool) {
    const float angle = CamRotatePlayer1 ? ForcedSideAngle : CameraAngle;
    d = Quaternion::AngleAxis(-angle, up) * d;
  }
  pose.orbitDirection = d;
  // Sorting the limits keeps Clamp's range valid even if the scene has them swapped. With the
  // defaults, fighters 1 m apart give a radius of 1.650344 and fighters 6 m apart give 4.
  const float low = engine::Mathf::Min(minDistance, maxDistance);
  const float high = engine::Mathf::Max(minDistance, maxDistance);
  pose.radius = engine::Mathf::Clamp(Vector3::Distance(p1, p2), low, high);
  const Vector3 dir = d.SqrMagnitude() > kTiny ? d.Normalized() : Vector3(0.0f, 0.0f, -1.0f);
  // Height is dropped so that positionOffset's x and z act along level axes; a vertical direction
  // leaves nothing to normalize and falls back to world -Z.
  Vector3 away(dir.x, 0.0f, dir.z);
  if (away.SqrMagnitude() < kTiny) away = Vector3(0.0f, 0.0f, -1.0f);
  away = away.Normalized();
  pose.orbitAway = away;
  pose.orbitRight = Vector3(-away.z, 0.0f, away.x).Normalized();
  pose.orbitUp = up;
  const Vector3 mid = p1 + (p2 - p1) * 0.5f;
  pose.midpoint = mid;
  const Vector3 rot = pose.orbitRight * positionOffset.x + up * positionOffset.y + away * positionOffset.z;
  const Vector3 orbit = mid + dir * pose.radius;
  pose.camPosTarget = orbit + AdjustOffset + rot;
  const float h = Inside ? AdjustOffset.y : OutsideHeight;
  pose.position = orbit + rot + Vector3(Inside ? AdjustOffset.x : 0.0f, h, Inside ? AdjustOffset.z : 0.0f);
  // During the blend the look height follows the camera height: outside, 2.05 / 1.15 is about 1.78
  // above the midpoint, against the usual 1.025.
  const float k = AdjustCamBool ? h / 1.15f : (Inside ? AdjustOffset.y : 1.025f);
  pose.lookPoint = mid + Vector3(0.0f, k, 0.0f);
  pose.rotation = Looking(pose.position, pose.lookPoint) * Quaternion::Euler(rotationOffset);
  pose.valid = true;
  return pose;
}

// Stores the unsmoothed target, so a later knock-down eases to where the orbit wanted the camera,
// not to where it had got.
void CameraScript::RememberStandingPose(const FightCameraPose& pose) {
  distance = pose.radius;
  MiddlePoint = pose.midpoint;
  dir1 = pose.orbitDirection;
  Offset = AdjustOffset;
  lastStandingPosition = pose.position;
}

void CameraScript::Start() {
  const FightCameraPose pose = GetFightCameraPose();
  if (pose.valid) {
    GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
    RememberStandingPose(pose);
  }
  // RandomCamMovementGround draws around these saved values and not the current ones, so repeated
  // hits do not add up to a drift.
  StartDistanceCamMid = DistanceCamMid;
  StartGround__Offset = Ground_Offset;
  StartGroundAngle = GroundAngle;
}

void CameraScript::LateUpdate() {
  engine::Transform& t = GetTransform();
  const float dt = engine::Time::DeltaTime();
  if (KnockDownBool) {
    const engine::GameObject* head = Player1WinsBool ? HeadPlayer1.Get() : HeadPlayer2.Get();
    if (head != nullptr) {
      t.SetRotation(Looking(t.Position(), head->GetTransform().Position()) * Quaternion::Euler(rotationOffset));
    }
    t.SetPosition(Vector3::SmoothDamp(t.Position(), lastStandingPosition, velocity, followSmoothTime, dt));
    return;
  }
  Offset = AdjustOffset;
  if (RotateCamBool) {
    // A continuous slow roll: the target moves on with the angles.
    doItOnce = true;
    const Vector3 e = t.EulerAngles();
    t.SetEulerAngles(Vector3::SmoothDamp(e, Vector3(e.x, e.y, e.z - 180.0f), velocity, 5.0f, dt));
    return;
  }
  const FightCameraPose pose = GetFightCameraPose();
  if (!pose.valid) return;
  RememberStandingPose(pose);
  // Aims from the camera's actual, still lagging position; pose.rotation is worked out from the
  // target position and would miss the look point while the camera eases.
  t.SetRotation(Looking(t.Position(), pose.lookPoint) * Quaternion::Euler(rotationOffset));
  const float smooth = AdjustCamBool ? AdjustBlendSmoothTime : followSmoothTime;
  t.SetPosition(Vector3::SmoothDamp(t.Position(), pose.position, velocity, smooth, dt));
  if (AdjustCamBool) {
    CamAdjustingF += dt;
    if (CamAdjustingF > AdjustBlendSeconds) {
      CamAdjustingF = 0.0f;
      AdjustCamBool = false;
    }
  }
  if (engine::GameObject* camPos = CamPOS.Get()) {
    engine::Transform& c = camPos->GetTransform();
    c.SetPosition(Vector3::SmoothDamp(c.Position(), pose.camPosTarget, velocity2, CamPosSmoothTime, dt));
  }
}

// Clearing the timer lets a call during a running blend restart its full length.
void CameraScript::GroundTONormal_Cam() {
  CamAdjustingF = 0.0f;
  AdjustCamBool = true;
}

void CameraScript::StartSingleShake() {
  if (engine::Animator* animator = CamShakeAnimator.Get()) animator->SetTrigger("CamShake");
}

void CameraScript::RandomCamMovementGround() {
  const float a = static_cast<float>(Draw());
  const float b = static_cast<float>(Draw());
  const float c = static_cast<float>(Draw());
  const float d = static_cast<float>(Draw());
  const float e = static_cast<float>(Draw());
  // A draw of 150 shifts an offset or the distance by 0.15 and the angle by 7.5 degrees.
  RandomOffset = StartGround__Offset + Vector3(a / 1000.0f, c / 1000.0f, b / 1000.0f);
  Ground_Offset = RandomOffset;
  DistanceCamMid = StartDistanceCamMid + d / 1000.0f;
  GroundAngle = StartGroundAngle + e / 20.0f;
}

// Turns a slider fraction into degrees: 0.5 gives 90. The pose uses it only while the ground view
// and the forced side angle are both off.
void CameraScript::CameraAngleFunc(float anglevalue) {
  engine::Log::Info("{0}", anglevalue);
  CameraAngle = anglevalue * 180.0f;
}

void CameraScript::CameraDistance(float v) {
  engine::Log::Info("{0}", v);
  distance = 2.0f * v + 1.7f;
}

void CameraScript::CameraHeightFunc(float h) {
  engine::Log::Info("{0}", h);
  Offset = Vector3(0.0f, engine::Mathf::Max(5.0f * h, 1.25f), 0.0f);
}

}  // namespace game
