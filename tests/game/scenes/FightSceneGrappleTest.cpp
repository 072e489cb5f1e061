#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiRuntime.h"
#include "game/common/Transcript.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/MidPosition.h"
#include "game/fight/SpawnScript.h"
#include "game/fight_controls/Controller.h"
#include "tests/game/support/FightSceneFixture.h"

namespace {

bool Logged(const std::string& text) {
  for (const std::string& line : game::Transcript::Current().Lines()) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

// The stand-up panel's clinch and takedown buttons in the fight scene, pressed like a finger
// would once the fighters stand at grappling distance.
class FightSceneGrappleTest : public ::testing::Test, public gametest::FightSceneFixture {
 protected:
  void StartFightingClose() {
    Load("QuickFight", "DarioVelk", "IvoBrankov");
    engine::UiRuntime::Ensure();
    controls = OnController<game::Controller>();
    // Fighting: the stand-up panel is shown.
    ASSERT_TRUE(driver.StepUntil([&] { return controls->Enabled() && Object("AttackButtons") != nullptr; }, 60.0f));
    driver.StepSeconds(0.5f);
    auto* spawn = OnController<game::SpawnScript>();
    player = spawn->Player1.Get();
    computer = spawn->Player2.Get();
    // One step apart, facing each other.
    engine::Vector3 at = computer->GetTransform().Position();
    engine::Vector3 away = player->GetTransform().Position() - at;
    away.y = 0.0f;
    player->GetTransform().SetPosition(at + away.Normalized() * 1.0f);
    driver.StepSeconds(0.1f);
  }
  std::string Grapple(engine::GameObject* fighter) const {
    return fighter->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(2).name;
  }

  game::Controller* controls = nullptr;
  engine::GameObject* player = nullptr;
  engine::GameObject* computer = nullptr;
};

TEST_F(FightSceneGrappleTest, TheTakedownButtonTakesTheFightToTheGroundWhenThePlayerMashes) {
  StartFightingClose();
  // A takedown needs both fighters inside the ring's middle zone; the scene's fighters carry no
  // tags the zone counts, so the test counts them in.
  controls->MidPositionScript->PlayersInTheRing = 2;
  if (controls->TakeDownList.empty()) controls->TakeDownList = {1};
  engine::GameObject* button = controls->GroundBtnGO3.Get();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Name(), "Takedown");
  button->SetActive(true);
  driver.StepFrame();
  std::string why;
  ASSERT_TRUE(engine::UiDriver::Press("Attacks/Takedown", &why)) << why;
  EXPECT_FALSE(button->ActiveSelf()) << "hidden when pressed";
  driver.StepSeconds(0.8f);  // to the grab
  for (int press = 0; press < 30 && !Logged("Takedown: the player"); ++press) {
    engine::UiDriver::Press("CornerMiniGame/Mash", &why);
    driver.StepSeconds(0.1f);
  }
  ASSERT_TRUE(driver.StepUntil([&] { return Logged("Landing: the player is on top"); }, 4.0f));
  driver.StepSeconds(0.9f);  // the rest of the takedown clip
  EXPECT_EQ(Grapple(player), "IdleAttacker");
  EXPECT_EQ(Grapple(computer), "IdleDefender");
  // A ground punch from on top costs the computer health.
  auto* health = computer->GetComponent<game::HealthScript>();
  const float before = health->life;
  ASSERT_TRUE(engine::UiDriver::Press("GroundJabRight", &why)) << why;
  driver.StepSeconds(1.0f);
  EXPECT_LT(health->life, before);
}

TEST_F(FightSceneGrappleTest, TheClinchButtonStartsAClinchThatEndsStanding) {
  StartFightingClose();
  auto* input = player->GetComponent<game::InputScript>();
  ASSERT_FALSE(input->clinchButton->ActiveSelf()) << "hidden until the clinch meter lights it";
  input->clinchButton->SetActive(true);
  driver.StepFrame();
  std::string why;
  ASSERT_TRUE(engine::UiDriver::Press("Attacks/Clinch", &why)) << why;
  driver.StepSeconds(0.2f);
  EXPECT_EQ(Grapple(player), "ClinchIdleAttacker");
  EXPECT_EQ(Grapple(computer), "ClinchIdleDefnder");
  EXPECT_FALSE(input->clinchButton->ActiveSelf()) << "the clinch clip hides it";
  ASSERT_TRUE(driver.StepUntil([] { return Logged("Stand-up fight resumes"); }, 8.0f));
  EXPECT_TRUE(Logged("Clinch over: both fighters stand"));
  driver.StepSeconds(1.5f);
  EXPECT_EQ(Grapple(player), "New State");
  EXPECT_NEAR(player->GetTransform().Position().y, 1.01f, 0.02f);
}

}  // namespace
