/*
 * Plays timed input scripts against a live UI scene and checks what they do to it. A script,
 * parsed from text or loaded from a file, is handed to UiRuntime; the test then steps the engine
 * with Frames so that script time passes. Effects are read from the menu's press counter, from
 * on-screen text or from a joystick's state, and failed commands from the player that InputRuntime
 * holds. Checks placed between two Frames calls pin down when a command fires, so the frame counts
 * and script times must be changed together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "UiTestUtil.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/input/InputRuntime.h"
#include "engine/input/InputScript.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"

using namespace engine;
using engine::testing::MakeRect;

namespace {

// EXPECT is used because gtest's ASSERT macros need a function that returns void. On bad text the
// test is marked failed with the parser's message and carries on with whatever the script holds.
InputScript Parse(const std::string& text) {
  InputScript script;
  std::string error;
  EXPECT_TRUE(InputScript::Parse(text, script, error)) << error;
  return script;
}

// A main-menu panel: a title, a fight button and a counter the button raises.
class MenuScene : public engine::testing::UiFixture {
 public:
  // The panel fills the canvas and the button sits at its middle, which on the 1280 x 720 screen
  // is (640, 360), the point the tap script aims at.
  MenuScene() {
    GameObject* panel = &MakeRect("Menu", canvasObject, {0, 0}, {1, 1}, {0, 0}, {0, 0})->GetGameObject();
    Text* title =
        MakeRect("Title", panel, {0.5f, 1}, {0.5f, 1}, {0, -40}, {400, 60})->GetGameObject().AddComponent<Text>();
    title->SetText("MAIN MENU");
    GameObject* button = &MakeRect("Fight", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 80})->GetGameObject();
    button->AddComponent<Image>();
    Text* label = MakeRect("Label", button, {0, 0}, {1, 1}, {0, 0}, {0, 0})->GetGameObject().AddComponent<Text>();
    label->SetText("FIGHT");
    // The label stretches over the whole button, so it is taken out of raycasts and a tap hits the
    // button's image.
    label->SetRaycastTarget(false);
    status = MakeRect("Status", panel, {0.5f, 0}, {0.5f, 0}, {0, 40}, {400, 40})->GetGameObject().AddComponent<Text>();
    status->SetText("Fights: 0");
    // The listener captures this, so the scene must stay where it is while the button can be
    // clicked.
    button->AddComponent<Button>()->OnClick().AddListener([this] {
      ++presses;
      status->SetText("Fights: " + std::to_string(presses));
    });
  }

  Text* status = nullptr;
  int presses = 0;
};

class PlayScriptTest : public ::testing::Test, protected MenuScene {};

}  // namespace

TEST_F(PlayScriptTest, AScriptPressesTheButtonAndThePanelShowsTheChange) {
  EXPECT_EQ(UiDriver::ReadText("Canvas/Menu"), "MAIN MENU\nFIGHT\nFights: 0");
  UiRuntime::Ensure().PlayInputScript(
      Parse("0.5 press Canvas/Menu/Fight\n"
            "1.0 tap 640 360\n"));
  Frames(20);  // a third of a second
  EXPECT_EQ(presses, 0);
  // 40 frames in all, 0.67 s: past the press at 0.5 s, short of the tap at 1.0 s.
  Frames(20);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(UiDriver::ReadText("Menu/Status"), "Fights: 1");
  Frames(30);  // the tap lands on the button's centre
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(UiDriver::ReadText("Canvas/Menu"), "MAIN MENU\nFIGHT\nFights: 2");
  ASSERT_NE(InputRuntime::Current().Player(), nullptr);
  EXPECT_TRUE(InputRuntime::Current().Player()->Finished());
  EXPECT_TRUE(InputRuntime::Current().Player()->Failures().empty());
}

TEST_F(PlayScriptTest, ScriptTimesFollowGameTimeUnlessTheScriptAsksForRealTime) {
  Time::SetTimeScale(0.5f);
  UiRuntime::Ensure().PlayInputScript(Parse("1 press Fight\n"));
  Frames(90);  // 1.5 s real, 0.75 s game
  EXPECT_EQ(presses, 0);
  // 130 frames in all are 2.17 s real and 1.08 s game, so the press due at 1 s of game time has
  // come.
  Frames(40);
  EXPECT_EQ(presses, 1);
  UiRuntime::Ensure().PlayInputScript(Parse("clock realtime\n1 press Fight\n"));
  // At half speed 65 frames are 1.08 s real but 0.54 s game, so a press by now shows that the
  // script follows the real clock.
  Frames(65);
  EXPECT_EQ(presses, 2);
  Time::SetTimeScale(1.0f);
}

TEST_F(PlayScriptTest, MissingObjectsAreReportedAndTheScriptGoesOn) {
  LogCapture log;
  UiRuntime::Ensure().PlayInputScript(Parse("0 press Canvas/Menu/Shop\n0.1 press Fight\n"));
  Frames(10);
  EXPECT_EQ(presses, 1);
  const auto& failures = InputRuntime::Current().Player()->Failures();
  // ASSERT ends the test here on a wrong count, because the next line reads the first entry.
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], "line 1: cannot press 'Canvas/Menu/Shop'");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no active object 'Canvas/Menu/Shop'"));
}

TEST_F(PlayScriptTest, JoystickHoldsAndTouchesDriveTheStick) {
  GameObject* stickObject = GameObject::Create("Movement");
  VirtualJoystick* stick = stickObject->AddComponent<VirtualJoystick>();
  stick->Place({150, 150}, 100);
  UiRuntime::Ensure().PlayInputScript(
      Parse("0 joystick Movement 0 1 0.5 0.5\n"
            "1 touch 3 began 150 150\n"
            "1.1 touch 3 moved 350 150\n"
            "1.2 touch 3 ended 350 150\n"));
  Frame();
  EXPECT_TRUE(stick->Held());
  EXPECT_EQ(stick->Direction(), Vector2(0, 1));
  EXPECT_FLOAT_EQ(stick->Distance(), 0.5f);
  // 41 frames in all, 0.68 s: the scripted hold has ended and the touch at 1.0 s has not begun.
  Frames(40);
  EXPECT_FALSE(stick->Held());
  Frames(22);  // past 1.0 s: the finger is down at the centre
  EXPECT_TRUE(stick->Held());
  EXPECT_FLOAT_EQ(stick->Distance(), 0.0f);
  // The finger is now 200 units right of the centre, twice the stick's radius of 100.
  Frames(6);
  EXPECT_EQ(stick->Direction(), Vector2(1, 0));
  EXPECT_FLOAT_EQ(stick->Distance(), 1.0f);  // clamped at the rim
  Frames(10);
  EXPECT_FALSE(stick->Held());
  EXPECT_EQ(stick->Value(), Vector2(0, 0));
}

TEST_F(PlayScriptTest, ScriptFilesLoadOrSayWhatIsWrong) {
  LogCapture log;
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  const std::filesystem::path good = dir / "engine_ui_script_good.txt";
  const std::filesystem::path bad = dir / "engine_ui_script_bad.txt";
  // Each temporary stream closes its file at the end of its statement, so the text is written out
  // before anything loads it.
  std::ofstream(good) << "# one press\n0 press \"Canvas/Menu/Fight\"\n";
  std::ofstream(bad) << "0 press Fight\n0.5 kick Fight\n";
  std::string error;
  // One bad line refuses the file, even though its first line is a valid press.
  EXPECT_FALSE(UiRuntime::Ensure().PlayInputScriptFile(bad.string(), error));
  EXPECT_NE(error.find("line 2: unknown command 'kick'"), std::string::npos) << error;
  EXPECT_FALSE(UiRuntime::Ensure().PlayInputScriptFile((dir / "engine_ui_script_none.txt").string(), error));
  EXPECT_TRUE(UiRuntime::Ensure().PlayInputScriptFile(good.string(), error)) << error;
  Frames(2);
  EXPECT_EQ(presses, 1);
  // A failed EXPECT does not end the test, so the files are removed in that case too.
  std::filesystem::remove(good);
  std::filesystem::remove(bad);
}
