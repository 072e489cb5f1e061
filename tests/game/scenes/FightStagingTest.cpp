#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/fight/HealthScript.h"
#include "game/fight/SpawnScript.h"
#include "game/fight/StartScript.h"
#include "game/presentation/CameraScript.h"
#include "game/presentation/GettingUpCam.h"
#include "tests/game/support/FightSceneFixture.h"

namespace {

class FightStagingTest : public ::testing::Test, public gametest::FightSceneFixture {
 protected:
  game::StartScript* Director() const { return OnController<game::StartScript>(); }
  bool BellRung() const { return Director()->AttackBtnsGO && Director()->AttackBtnsGO->ActiveSelf(); }
};

// From the bell the fight camera films the fighters: it stands behind and beside them, about
// their separation away from their midpoint, and follows them when they move.
TEST_F(FightStagingTest, TheFightCameraOrbitsTheFightersFromTheBell) {
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  ASSERT_TRUE(driver.StepUntil([&] { return BellRung(); }, 60.0f));
  engine::GameObject* camera = Director()->MainCamera.Get();
  auto* cam = camera->GetComponent<game::CameraScript>();
  ASSERT_TRUE(cam->IsActiveAndEnabled());
  ASSERT_TRUE(cam->Player1);
  ASSERT_TRUE(cam->Player2);
  EXPECT_EQ(cam->CamShakeAnimator.Get(), camera->GetComponent<engine::Animator>());
  driver.StepSeconds(2.0f);
  const auto pose = cam->GetFightCameraPose();
  ASSERT_TRUE(pose.valid);
  const engine::Vector3 at = camera->GetTransform().Position();
  EXPECT_LT(engine::Vector3::Distance(at, pose.position), 1.0f) << "the camera keeps up with its pose";
  const engine::Vector3 flat(at.x - pose.midpoint.x, 0.0f, at.z - pose.midpoint.z);
  EXPECT_NEAR(flat.Magnitude(), pose.radius, 1.0f);
}

// Both fighters' get-up camera is one object: shown for the downed fighter, it turns to him at
// once and then follows his head.
TEST_F(FightStagingTest, TheGetUpCameraLooksAtTheDownedFighter) {
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  ASSERT_TRUE(driver.StepUntil([&] { return BellRung(); }, 60.0f));
  auto* spawn = OnController<game::SpawnScript>();
  auto* h1 = spawn->Player1->GetComponent<game::HealthScript>();
  auto* h2 = spawn->Player2->GetComponent<game::HealthScript>();
  ASSERT_TRUE(h1->GettingUpCamGO);
  EXPECT_EQ(h1->GettingUpCamGO.Get(), h2->GettingUpCamGO.Get());
  auto* getUp = h1->GettingUpCamGO->GetComponent<game::GettingUpCam>();
  ASSERT_NE(getUp, nullptr);
  ASSERT_TRUE(getUp->HeadPlayer2GO);
  h1->GettingUp_Parent_CameraGO->SetActive(true);
  h1->GettingUpCamGO->SetActive(true);
  getUp->InstantRotation(false);
  EXPECT_FALSE(getUp->LookAtPlayer1Bool);
  engine::Transform& t = getUp->GetTransform();
  const engine::Vector3 toBody = (spawn->Player2->GetTransform().Position() - t.Position()).Normalized();
  EXPECT_GT(engine::Vector3::Dot(t.Forward(), toBody), 0.999f);
  driver.StepFrame();
  const engine::Vector3 toHead = (getUp->HeadPlayer2GO->GetTransform().Position() - t.Position()).Normalized();
  EXPECT_GT(engine::Vector3::Dot(t.Forward(), toHead), 0.999f);
}

}  // namespace
