/*
 * Presses the pause button in a running fight and reads the effect from the engine's time scale
 * and the pause panel. StartFight first waits until the controls are enabled, so the presses meet
 * a fight under way.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiRuntime.h"
#include "game/fight/SpawnScript.h"
#include "game/fight_controls/Controller.h"
#include "tests/game/support/FightSceneFixture.h"

namespace {

// The fight's pause button pressed like a finger would, in a quick fight and in a multiplayer one.
class FightScenePauseTest : public ::testing::Test, public gametest::FightSceneFixture {
 protected:
  void StartFight() {
    Load("QuickFight", "DarioVelk", "IvoBrankov");
    engine::UiRuntime::Ensure();
    auto* controls = OnController<game::Controller>();
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    ASSERT_TRUE(driver.StepUntil([&] { return controls->Enabled(); }, 60.0f));
  }
};

TEST_F(FightScenePauseTest, PauseHoldsTheFightUnderItsCoverAndResumeLetsItGo) {
  StartFight();
  std::string why;
  ASSERT_TRUE(engine::UiDriver::Press("PauseBtn", &why)) << why;
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  engine::GameObject* cover = Object("PausePanel");
  ASSERT_NE(cover, nullptr) << "the cover is shown";
  EXPECT_FALSE(engine::UiDriver::Press("Attacks/Clinch", &why)) << "the cover takes the touches";
  // These frames pass with the time scale at 0, and the resume button must still answer after
  // them.
  driver.StepFrames(3);
  ASSERT_TRUE(engine::UiDriver::Press("PausePanel/Resume", &why)) << why;
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(cover->ActiveSelf());
}

TEST_F(FightScenePauseTest, AMultiplayerFightIsNeverPaused) {
  StartFight();
  // The scene was loaded as a quick fight and only this flag changes, so the button has to consult
  // it when pressed, not at load.
  OnController<game::SpawnScript>()->MultiplayerBool = true;
  std::string why;
  ASSERT_TRUE(engine::UiDriver::Press("PauseBtn", &why)) << why;
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(Object("PausePanel"), nullptr) << "no cover";
}

}  // namespace
