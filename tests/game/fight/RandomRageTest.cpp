/*
 * Runs the rage component of one side against two minimal fighters and steps game time through its
 * draw, its effect and its end. The fixture builds the fighters, the opponent's combat and the
 * camera; Rage() then creates and wires the component before the first step. The tests read the
 * effect where it lands: animator speeds, stamina, aggression, pictures and camera. A chance of
 * 100 makes the first draw succeed, so a little over one interval is enough to start a rage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/HealthScript.h"
#include "game/fight/RandomRage.h"
#include "game/fight_controls/AICombat.h"
#include "game/presentation/CameraScript.h"
#include "tests/game/support/GameContentFixture.h"
#include "tests/game/support/RecordingTutorial.h"

using engine::GameObject;

namespace {

// Builds the smallest controller the fighters need: one layer with one state, and the float
// parameter that the rage changes. Resolve() runs last, when the parameter and the layer are in
// place.
engine::AnimatorControllerPtr SpeedController() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->name = "Speed";
  c->parameters.push_back({"Speed", engine::AnimatorParameterType::Float});
  engine::AnimatorLayerData layer;
  layer.name = "Base";
  engine::AnimatorStateData idle;
  idle.name = "idle";
  layer.states.push_back(idle);
  c->layers.push_back(layer);
  c->Resolve();
  return c;
}

// Both fighters with their animator speed 1 and stamina to refill, the main camera, the rage
// pictures; one rage component for the side under test, drawing every second.
class RandomRageTest : public ::testing::Test {
 protected:
  RandomRageTest() : driver(content.engine, 0.05f) {
    // A fixed seed makes the draws the same in each run.
    engine::Random::InitState(7);
    p1 = Fighter("Player1");
    p2 = Fighter("Player2");
    combat = p2->AddComponent<game::AICombat>();
    // Switched off, so the opponent's own fight logic does not run while the tests read the
    // aggression that the rage sets.
    combat->SetEnabled(false);
    camera = GameObject::Create("MainCam")->AddComponent<game::CameraScript>();
    camera->SetEnabled(false);
  }

  GameObject* Fighter(const std::string& name) {
    GameObject* f = GameObject::Create(name);
    auto* animator = f->AddComponent<engine::Animator>();
    // The controller comes first because it declares the Speed parameter that the next line sets.
    animator->SetController(SpeedController());
    animator->SetFloat("Speed", 1.0f);
    auto* health = f->AddComponent<game::HealthScript>();
    health->SetEnabled(false);
    // Stamina starts at 50 and a rage takes it to 250, still under this 300, so the expected value
    // differs from both the starting and the full one.
    health->StartEnergy = 300.0f;
    health->energy = 50.0f;
    return f;
  }

  // Each call makes a new HUD object with its own pictures, while the fighters and the camera are
  // shared. Both pictures start hidden, so finding one active means the rage has shown it.
  game::RandomRage* Rage(bool computer, float chance) {
    GameObject* hud = GameObject::Create(computer ? "RageP2" : "RageP1");
    auto* rage = hud->AddComponent<game::RandomRage>();
    rage->AIBool = computer;
    rage->RandomRangePercentage = chance;
    rage->Interval = 1.0f;
    rage->Player1 = p1;
    rage->Player2 = p2;
    rage->MainCamGO = &camera->GetGameObject();
    rage->RageImgPlayer = GameObject::Create("RagePicture");
    rage->RageImgPlayer->SetActive(false);
    rage->RageBGImage = GameObject::Create("RageBackground");
    rage->RageBGImage->SetActive(false);
    return rage;
  }

  float Speed(GameObject* f) { return f->GetComponent<engine::Animator>()->GetFloat("Speed"); }
  float Energy(GameObject* f) { return f->GetComponent<game::HealthScript>()->energy; }

  // The driver is built from content.engine, so content has to be declared before it; members are
  // constructed in this order and destroyed in reverse.
  gametest::GameContentFixture content;
  engine::HeadlessDriver driver;
  GameObject* p1 = nullptr;
  GameObject* p2 = nullptr;
  game::AICombat* combat = nullptr;
  game::CameraScript* camera = nullptr;
};

TEST_F(RandomRageTest, AChanceOfOnePercentOrLessNeverRages) {
  for (float chance : {0.0f, 1.0f}) {
    game::RandomRage* rage = Rage(false, chance);
    // With an interval of 1 s this leaves room for about 120 draws. The limit value 1 itself must
    // not trigger either.
    driver.StepSeconds(120.0f);
    EXPECT_FALSE(rage->RageBoolOnce) << chance;
    EXPECT_FALSE(rage->RageImgPlayer->ActiveSelf()) << chance;
    // Removes this component before the next chance is tried on the same fighters.
    GameObject::Destroy(&rage->GetGameObject());
  }
}

TEST_F(RandomRageTest, ThePlayersRageAtTheFirstDrawLastsItsTimeAndComesOnce) {
  game::RandomRage* rage = Rage(false, 100.0f);
  // The first draw comes after 1 s; the extra 0.2 s lets its effects show.
  driver.StepSeconds(1.2f);
  ASSERT_TRUE(rage->RageBool);
  EXPECT_TRUE(rage->RageImgPlayer->ActiveSelf());
  EXPECT_TRUE(rage->RageBGImage->ActiveSelf());
  EXPECT_TRUE(camera->CamRotatePlayer1);
  EXPECT_FLOAT_EQ(Energy(p1), 250.0f);
  EXPECT_FLOAT_EQ(Speed(p1), 1.15f);
  EXPECT_FLOAT_EQ(Speed(p2), 0.9f);
  engine::Time::SetTimeScale(0.5f);  // a knock-out's slow motion: the rage's end resets it
  // At half speed 18 s bring 9 s of game time, just more than the 8.75 s the rage lasts.
  driver.StepSeconds(18.0f);         // the rest of its 8.75 s of game time, at half speed
  EXPECT_FALSE(rage->RageBool);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(rage->RageImgPlayer->ActiveSelf());
  EXPECT_FALSE(camera->CamRotatePlayer1);
  EXPECT_FLOAT_EQ(Speed(p1), 1.0f);
  EXPECT_FLOAT_EQ(Speed(p2), 1.0f);
  rage->Reset();
  rage->StartAgain();
  // About thirty more intervals at a chance of 100 pass without a second rage. The stamina check
  // below would also catch one that had already ended.
  driver.StepSeconds(30.0f);
  EXPECT_FALSE(rage->RageBool);  // once per fight, even after a reset
  EXPECT_FLOAT_EQ(Energy(p1), 250.0f);
}

// The aggression goes from 0.2 to 0.5 while the rage lasts and ends at 0, not back at 0.2. The
// boosts go to Player2 and the slowdown to Player1, and the background picture stays hidden,
// unlike in the player's rage.
TEST_F(RandomRageTest, TheComputersRageMakesItAggressiveAndEndsAtZeroAggression) {
  combat->MoreAgressivF = 0.2f;
  game::RandomRage* rage = Rage(true, 100.0f);
  driver.StepSeconds(1.2f);
  ASSERT_TRUE(rage->RageBool);
  EXPECT_FLOAT_EQ(combat->MoreAgressivF, 0.5f);
  EXPECT_FLOAT_EQ(Energy(p2), 250.0f);
  EXPECT_FLOAT_EQ(Energy(p1), 50.0f);
  EXPECT_FLOAT_EQ(Speed(p1), 0.9f);
  EXPECT_FLOAT_EQ(Speed(p2), 1.15f);
  EXPECT_FALSE(rage->RageBGImage->ActiveSelf());
  // This brings the total to 10.2 s, past the first draw at 1 s plus 8.75 s of rage.
  driver.StepSeconds(9.0f);
  EXPECT_FALSE(rage->RageBool);
  EXPECT_FLOAT_EQ(combat->MoreAgressivF, 0.0f);
  EXPECT_FLOAT_EQ(Speed(p2), 1.0f);
}

// The tutorial's rage step hears of the end of the player's rage only, and only while the rage
// carries the tutorial flag: after its time, and again on a reset.
TEST_F(RandomRageTest, TheEndOfThePlayersTutorialRageIsReportedToTheTutorial) {
  const struct {
    bool computer;
    bool tutorial;
    int reports;
  } cases[] = {{false, true, 1}, {false, false, 0}, {true, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.computer ? "computer" : "player") + (c.tutorial ? ", tutorial" : ""));
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<gametest::RecordingTutorial>();
    tutorial->SetEnabled(false);
    game::RandomRage* rage = Rage(c.computer, 100.0f);
    // The flag and the receiver are set after Rage() but before the first step, so they are in
    // place when the rage starts and ends.
    rage->TutorialBool = c.tutorial;
    rage->TutorialGO = &tutorial->GetGameObject();
    driver.StepSeconds(1.2f);
    ASSERT_TRUE(rage->RageBool);
    EXPECT_EQ(tutorial->Count("Reset_Rage_Event"), 0) << "not while it rages";
    driver.StepSeconds(9.0f);
    EXPECT_FALSE(rage->RageBool);
    EXPECT_EQ(tutorial->Count("Reset_Rage_Event"), c.reports);
    rage->Reset();
    // Reset() reports once more although the rage is already over, so the count doubles; where
    // nothing was reported it stays 0.
    EXPECT_EQ(tutorial->Count("Reset_Rage_Event"), 2 * c.reports);
    GameObject::Destroy(&rage->GetGameObject());
    GameObject::Destroy(&tutorial->GetGameObject());
    // The fighters outlive each case and keep their changed stamina, which nothing in this test
    // reads.
    driver.StepFrames(1);
  }
}

}  // namespace
