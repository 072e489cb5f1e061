#include "game/presentation/CameraScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/presentation/CamInside.h"
#include "tests/engine/core/support/HeadlessTest.h"

namespace {

using engine::Vector3;

class CameraScriptTest : public engine::HeadlessTest {
 protected:
  // Two fighters on the x axis, the player facing +z, and a camera that films them.
  game::CameraScript* Rig(Vector3 p1 = {-1.0f, 0.0f, 0.0f}, Vector3 p2 = {1.0f, 0.0f, 0.0f}) {
    player1 = engine::GameObject::Create("Player1");
    player1->GetTransform().SetPosition(p1);
    player2 = engine::GameObject::Create("Player2");
    player2->GetTransform().SetPosition(p2);
    camObject = engine::GameObject::Create("MainCamera");
    auto* cam = camObject->AddComponent<game::CameraScript>();
    cam->Player1 = player1;
    cam->Player2 = player2;
    cam->AdjustOffset = Vector3(0.0f, 1.5f, 0.0f);
    return cam;
  }
  engine::GameObject* player1 = nullptr;
  engine::GameObject* player2 = nullptr;
  engine::GameObject* camObject = nullptr;
};

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// The orbit: behind the player (facing +z, so away is -z), turned by the angle, at the
// separation clamped between the limits, whichever way round they are given.
TEST_F(CameraScriptTest, ThePoseOrbitsTheMidpointAtTheClampedSeparation) {
  const struct {
    const char* what;
    Vector3 p2;
    float angle, minD, maxD;
    bool ground, forced, inside;
    Vector3 position;
    float lookY;
  } cases[] = {
      {"behind the player", {1.0f, 0.0f, 0.0f}, 0.0f, 1.650344f, 4.0f, false, false, true, {0.0f, 1.5f, -2.0f}, 1.5f},
      {"fighters far apart", {9.0f, 0.0f, 0.0f}, 0.0f, 1.650344f, 4.0f, false, false, true, {4.0f, 1.5f, -4.0f}, 1.5f},
      {"min above max", {9.0f, 0.0f, 0.0f}, 0.0f, 4.0f, 3.0f, false, false, true, {4.0f, 1.5f, -4.0f}, 1.5f},
      {"coincident", {-1.0f, 0.0f, 0.0f}, 0.0f, 3.0f, 2.5f, false, false, true, {-1.0f, 1.5f, -2.5f}, 1.5f},
      {"turned 90", {1.0f, 0.0f, 0.0f}, 90.0f, 1.650344f, 4.0f, false, false, true, {2.0f, 1.5f, 0.0f}, 1.5f},
      {"ground ignores the angle",
       {1.0f, 0.0f, 0.0f},
       90.0f,
       1.650344f,
       4.0f,
       true,
       true,
       true,
       {0.0f, 1.5f, -2.0f},
       1.5f},
      {"outside", {1.0f, 0.0f, 0.0f}, 0.0f, 1.650344f, 4.0f, false, false, false, {0.0f, 2.05f, -2.0f}, 1.025f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    game::CameraScript* cam = Rig({-1.0f, 0.0f, 0.0f}, c.p2);
    cam->CameraAngle = c.angle;
    cam->minDistance = c.minD;
    cam->maxDistance = c.maxD;
    cam->GroundBool = c.ground;
    cam->CamRotatePlayer1 = c.forced;
    cam->Inside = c.inside;
    const game::CameraScript::FightCameraPose pose = cam->GetFightCameraPose();
    ASSERT_TRUE(pose.valid);
    ExpectNear(pose.position, c.position, "position");
    EXPECT_NEAR(pose.lookPoint.y, c.lookY, 1e-4f);
    // The target of the camera's position marker keeps the offset even outside.
    ExpectNear(pose.camPosTarget, pose.midpoint + pose.orbitDirection.Normalized() * pose.radius + cam->AdjustOffset,
               "cam pos target");
    engine::Object::DestroyImmediate(player1);
    engine::Object::DestroyImmediate(player2);
    engine::Object::DestroyImmediate(camObject);
  }
}

// The forced side angle of a critical event wins over the slider's angle.
TEST_F(CameraScriptTest, TheForcedSideAngleOverridesTheCameraAngle) {
  game::CameraScript* cam = Rig();
  cam->CameraAngle = 10.0f;
  cam->CamRotatePlayer1 = true;
  const auto pose = cam->GetFightCameraPose();
  const Vector3 expected = engine::Quaternion::AngleAxis(-110.0f, Vector3::Up()) * Vector3(0.0f, 0.0f, -1.0f);
  ExpectNear(pose.orbitDirection, expected, "direction");
}

// A missing fighter leaves the camera where it is, every frame.
TEST_F(CameraScriptTest, AMissingFighterLeavesTheCameraAlone) {
  game::CameraScript* cam = Rig();
  camObject->GetTransform().SetPosition(Vector3(5.0f, 5.0f, 5.0f));
  engine::Object::DestroyImmediate(player2);
  EXPECT_FALSE(cam->GetFightCameraPose().valid);
  StepFrames(10);
  ExpectNear(camObject->GetTransform().Position(), Vector3(5.0f, 5.0f, 5.0f), "kept");
}

// The camera jumps to its pose when it starts, then follows smoothly; the knock-down look holds
// the last standing position and turns to the downed fighter's head; the slow roll moves
// nothing but the roll.
TEST_F(CameraScriptTest, ThePrecedenceIsKnockDownThenRollThenOrbit) {
  game::CameraScript* cam = Rig();
  engine::GameObject* head = engine::GameObject::Create("HeadPlayer2");
  head->GetTransform().SetPosition(Vector3(3.0f, 0.5f, 0.0f));
  cam->HeadPlayer2 = head;
  StepFrame();
  ExpectNear(camObject->GetTransform().Position(), Vector3(0.0f, 1.5f, -2.0f), "jumped to the pose");
  // The fighters move: the camera follows, not at once.
  player1->GetTransform().SetPosition(Vector3(-1.0f, 0.0f, 2.0f));
  player2->GetTransform().SetPosition(Vector3(1.0f, 0.0f, 2.0f));
  StepFrame();
  const float z = camObject->GetTransform().Position().z;
  EXPECT_GT(z, -2.0f);
  EXPECT_LT(z, 0.0f);
  StepSeconds(4.0f);
  ExpectNear(camObject->GetTransform().Position(), Vector3(0.0f, 1.5f, 0.0f), "caught up");
  // Knock-down: back toward the last standing position, looking at the head.
  const Vector3 standing = cam->lastStandingPosition;
  cam->KnockDownBool = true;
  cam->Player1WinsBool = false;
  player1->GetTransform().SetPosition(Vector3(-1.0f, 0.0f, 9.0f));
  StepSeconds(3.0f);
  ExpectNear(camObject->GetTransform().Position(), standing, "holds the standing spot");
  const Vector3 toHead = (head->GetTransform().Position() - camObject->GetTransform().Position()).Normalized();
  ExpectNear(camObject->GetTransform().Forward(), toHead, "looks at the head");
  // The slow roll: position kept, the roll moves.
  cam->KnockDownBool = false;
  cam->RotateCamBool = true;
  const Vector3 before = camObject->GetTransform().Position();
  const float roll = camObject->GetTransform().EulerAngles().z;
  StepSeconds(1.0f);
  ExpectNear(camObject->GetTransform().Position(), before, "roll keeps the position");
  EXPECT_NE(camObject->GetTransform().EulerAngles().z, roll);
  EXPECT_TRUE(cam->doItOnce);
}

// The blend back from the ground runs 1.5 s, then ends by itself.
TEST_F(CameraScriptTest, TheBlendBackFromTheGroundEndsAfterOneAndAHalfSeconds) {
  game::CameraScript* cam = Rig();
  StepFrame();
  cam->GroundTONormal_Cam();
  EXPECT_TRUE(cam->AdjustCamBool);
  StepSeconds(1.4f);
  EXPECT_TRUE(cam->AdjustCamBool);
  StepSeconds(0.2f);
  EXPECT_FALSE(cam->AdjustCamBool);
  EXPECT_EQ(cam->CamAdjustingF, 0.0f);
}

// The shake clip moves the camera's "CamShake" child; the object the script places stays put.
TEST_F(CameraScriptTest, AShakeMovesTheChildNotTheCamera) {
  game::CameraScript* cam = Rig();
  engine::GameObject* shake = engine::GameObject::Create("CamShake");
  shake->GetTransform().SetParent(&camObject->GetTransform(), false);
  auto* animator = camObject->AddComponent<engine::Animator>();
  animator->LoadController("Animators/FightCamera");
  cam->CamShakeAnimator = animator;
  StepSeconds(1.0f);
  const Vector3 placed = camObject->GetTransform().Position();
  cam->StartSingleShake();
  bool moved = false;
  for (int i = 0; i < 12; ++i) {
    StepFrame();
    moved = moved || shake->GetTransform().LocalPosition().SqrMagnitude() > 1e-6f;
    ExpectNear(camObject->GetTransform().Position(), placed, "the camera stays");
  }
  EXPECT_TRUE(moved);
  StepSeconds(1.0f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Follow"));
  ExpectNear(shake->GetTransform().LocalPosition(), Vector3::Zero(), "back at rest");
}

// The "Cam" collider on its kinematic body brings the near plane in inside the volume.
TEST_F(CameraScriptTest, TheNearPlaneFollowsTheInsideVolume) {
  engine::GameObject* camera = engine::GameObject::Create("MainCamera");
  auto* lens = camera->AddComponent<engine::Camera>();
  lens->SetNearClipPlane(0.8f);
  engine::GameObject* trigger = engine::GameObject::Create("CamCollider");
  trigger->GetTransform().SetParent(&camera->GetTransform(), false);
  trigger->SetTag(game::CamInside::CamTag);
  trigger->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
  trigger->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  engine::GameObject* volume = engine::GameObject::Create("CamInsideVolume");
  auto* box = volume->AddComponent<engine::BoxCollider>();
  box->SetSize(Vector3(4.0f, 4.0f, 4.0f));
  box->SetIsTrigger(true);
  volume->AddComponent<game::CamInside>();
  camera->GetTransform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
  StepFrames(3);
  EXPECT_FLOAT_EQ(lens->NearClipPlane(), 0.8f);
  camera->GetTransform().SetPosition(Vector3(0.5f, 0.0f, 0.0f));
  StepFrames(3);
  EXPECT_FLOAT_EQ(lens->NearClipPlane(), 0.01f);
  camera->GetTransform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
  StepFrames(3);
  EXPECT_FLOAT_EQ(lens->NearClipPlane(), 0.8f);
}

// Every ground hit moves the ground view about its start values: offsets and distance by less
// than 0.3 either way, the angle by less than 15 degrees, each draw on its own.
TEST_F(CameraScriptTest, AGroundHitDrawsTheGroundViewAboutItsStartValues) {
  auto* cam = engine::GameObject::Create("MainCamera")->AddComponent<game::CameraScript>();
  cam->StartGround__Offset = engine::Vector3(0.0f, 1.5f, -2.0f);
  cam->StartDistanceCamMid = 2.0f;
  cam->StartGroundAngle = 30.0f;
  engine::Random::InitState(7);
  std::set<float> angles;
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 400; ++i) {
    cam->RandomCamMovementGround();
    const engine::Vector3 o = cam->Ground_Offset;
    EXPECT_EQ(o, cam->RandomOffset);
    EXPECT_GE(o.x, -0.3f);
    EXPECT_LT(o.x, 0.3f);
    EXPECT_GE(o.y, 1.2f);
    EXPECT_LT(o.y, 1.8f);
    EXPECT_GE(o.z, -2.3f);
    EXPECT_LT(o.z, -1.7f);
    EXPECT_GE(cam->DistanceCamMid, 1.7f);
    EXPECT_LT(cam->DistanceCamMid, 2.3f);
    EXPECT_GE(cam->GroundAngle, 15.0f);
    EXPECT_LT(cam->GroundAngle, 45.0f);
    angles.insert(cam->GroundAngle);
    lowest = std::min(lowest, o.x);
    highest = std::max(highest, o.x);
  }
  EXPECT_GT(angles.size(), 200u);  // the draws vary
  EXPECT_LT(lowest, -0.25f);
  EXPECT_GT(highest, 0.25f);
  // The start values stay: the next hit draws about them again.
  EXPECT_EQ(cam->StartGround__Offset, engine::Vector3(0.0f, 1.5f, -2.0f));
  cam->AddExtraMovment();  // does nothing
  EXPECT_EQ(cam->StartDistanceCamMid, 2.0f);
}

}  // namespace
