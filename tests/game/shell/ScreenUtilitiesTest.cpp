/*
 * Checks how the canvas scaler picks its matching side from the screen shape, and when the pause
 * button may stop the game clock.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "game/fight/SpawnScript.h"
#include "game/fight_controls/pauseGame.h"
#include "game/shell/Canvas_Scaler.h"

using engine::GameObject;

TEST(Canvas_Scaler, WideScreensMatchTheHeightOthersTheWidth) {
  engine::Engine engine;
  struct Case {
    int width, height;
    float r, match;
    const char* log;
  };
  // The factor is 16:9 divided by the screen's ratio: 2400x1080 gives 1.778 / 2.222 = 0.8. Below 1
  // the height is matched (1), otherwise the width (0).
  for (const Case& c : {Case{2400, 1080, 0.8f, 1.0f, "TO SMALL0."}, Case{1920, 1080, 1.0f, 0.0f, "TO BIG1"},
                        Case{1024, 768, 1.3333334f, 0.0f, "TO BIG1.33"}}) {
    engine::Screen::SetResolution(c.width, c.height);
    EXPECT_NEAR(game::Canvas_Scaler::AspectRatioFactor(c.width, c.height), c.r, 1e-6f) << c.width;
    GameObject* canvas = GameObject::Create("Canvas");
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    // Starts at neither 0 nor 1, so both results prove that the component wrote the value.
    scaler->SetMatchWidthOrHeight(0.5f);
    engine::LogCapture log;
    canvas->AddComponent<game::Canvas_Scaler>();
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), c.match) << c.width;
    EXPECT_TRUE(log.Contains(c.log)) << c.width << " " << (log.Entries().empty() ? "" : log.Entries().back().message);
  }
}

TEST(pauseGame, PausesOnlyAFightThatIsNotMultiplayer) {
  engine::Engine engine;
  auto* setUp = GameObject::Create("Controller")->AddComponent<game::SpawnScript>();
  auto* pause = GameObject::Create("Pause")->AddComponent<game::pauseGame>();
  pause->SS = setUp;
  pause->PauseGame();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  pause->ReturnGame();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  // The flag is read at each pause, so setting it now is enough to keep the clock running.
  setUp->MultiplayerBool = true;
  pause->PauseGame();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}
