/*
 * Plays a knock-down of the player in a quick fight through to both of its outcomes.
 * KnockDownThePlayer brings the scene to the moment the struggle's bar appears. From there one
 * test presses the mash button until the bar's flag drops, and the other lets the count run. The
 * result is read from the scene's flags and, through Logged, from the transcript.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiRuntime.h"
#include "game/fight/CountDown.h"
#include "game/fight/HealthScript.h"
#include "game/fight/SpawnScript.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/CornerMiniGame.h"
#include "game/presentation/Ending.h"
#include "game/presentation/Transcript.h"
#include "tests/game/support/FightSceneFixture.h"

namespace {

bool Logged(const std::string& text) {
  for (const std::string& line : game::Transcript::Current().Lines()) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

// The player's knock-down in the fight scene opens the get-up struggle on the mash bar: mashing
// lifts him before the count ends; without it he is counted out.
class FightSceneGetUpTest : public ::testing::Test, public gametest::FightSceneFixture {
 protected:
  // Returns a value, so its waits use EXPECT: the ASSERT macros compile only in functions
  // returning void. A wait that times out is recorded and the test runs on.
  game::HealthScript* KnockDownThePlayer() {
    Load("QuickFight", "DarioVelk", "IvoBrankov");
    engine::UiRuntime::Ensure();
    auto* controls = OnController<game::Controller>();
    EXPECT_TRUE(driver.StepUntil([&] { return controls->Enabled(); }, 60.0f));
    auto* player = OnController<game::SpawnScript>()->Player1->GetComponent<game::HealthScript>();
    EXPECT_EQ(Object("CornerMiniGame"), nullptr) << "hidden until a struggle";
    player->KnockDown();
    EXPECT_TRUE(driver.StepUntil([] { return engine::GameObject::Find("CornerMiniGame") != nullptr; }, 3.0f));
    return player;
  }
};

TEST_F(FightSceneGetUpTest, MashingLiftsAKnockedDownPlayer) {
  game::HealthScript* player = KnockDownThePlayer();
  auto* bar = Object("CornerMiniGame")->GetComponent<game::CornerMiniGame>();
  EXPECT_TRUE(bar->GettingUpGroundBool);
  int pressed = 0;
  // Forty rounds of 0.12 s cap the mashing at 4.8 s of scene time, so a struggle that never ends
  // fails the check below instead of looping forever. Presses the driver refuses are not counted.
  for (int i = 0; i < 40 && bar->GettingUpGroundBool; ++i) {
    std::string why;
    if (engine::UiDriver::Press("CornerMiniGame/Mash", &why)) ++pressed;
    driver.StepSeconds(0.12f);
  }
  EXPECT_FALSE(bar->GettingUpGroundBool);
  EXPECT_GT(pressed, 5);
  EXPECT_TRUE(Logged("Mash: the player gets up"));
  EXPECT_TRUE(driver.StepUntil([&] { return player->countDownS->endGettingUpP1; }, 3.0f));
  // A count-out that still went through after the rescue would show up within these eight seconds.
  driver.StepSeconds(8.0f);
  EXPECT_TRUE(OnController<game::Controller>()->Enabled()) << "the fight goes on";
  EXPECT_FALSE(OnController<game::Ending>()->TKO_Bool);
}

TEST_F(FightSceneGetUpTest, WithoutMashingThePlayerIsCountedOut) {
  KnockDownThePlayer();
  ASSERT_TRUE(driver.StepUntil([&] { return OnController<game::Ending>()->TKO_Bool; }, 14.0f));
  EXPECT_TRUE(Logged("Mash: the player stays down"));
  EXPECT_EQ(Object("CornerMiniGame"), nullptr);
}

}  // namespace
