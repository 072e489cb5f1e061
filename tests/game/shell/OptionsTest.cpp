#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/Transcript.h"
#include "game/fight/RoundTimer.h"
#include "game/fight/SpawnScript.h"
#include "game/presentation/AI_Options.h"
#include "game/presentation/Sound_ON_OFF.h"
#include "game/scenes/OptionsPanel.h"
#include "game/scenes/SceneSound.h"
#include "game/scenes/SceneUi.h"
#include "game/shell/FPSCounterKeeper.h"
#include "game/shell/HUDFPS.h"
#include "tests/game/shell/ShellSceneFixture.h"

using engine::GameObject;
using game::AI_Options;

namespace {

// Scenes of this file: the options panel of a menu, the same panel in a fight, and three music
// scenes, one of them without music.
void RegisterScenes() {
  engine::SceneManager::RegisterScene("OptionsMenu", [] { game::OptionsPanel::Build(game::SceneUi::Canvas(), false); });
  for (const char* name : {"MusicSceneA", "MusicSceneB"}) {
    engine::SceneManager::RegisterScene(name, [] { game::SceneSound::Place(true); });
  }
  engine::SceneManager::RegisterScene("QuietScene", [] { game::SceneSound::Place(false); });
}

class OptionsTest : public gametest::ShellSceneTest {
 protected:
  OptionsTest() { RegisterScenes(); }
  static engine::PreferenceStore& Prefs() { return engine::Stores::Prefs(); }
  static AI_Options& Options() { return *engine::Object::FindObjectOfType<AI_Options>(); }
  static std::string Label(const engine::Ref<engine::Text>& label) { return label ? label->GetText() : "(none)"; }
  static engine::AudioSource* Loop() {
    GameObject* loop = GameObject::Find(AI_Options::MusicLoopName);
    return loop != nullptr ? loop->GetComponent<engine::AudioSource>() : nullptr;
  }
  static int Loops() {
    int count = 0;
    for (engine::AudioSource* source : engine::Object::FindObjectsOfType<engine::AudioSource>(true)) {
      const GameObject& object = source->GetGameObject();
      if (object.Name() == AI_Options::MusicLoopName && !object.IsDestroying()) ++count;
    }
    return count;
  }
};

TEST_F(OptionsTest, EveryButtonStepsStoresAndShowsItsOption) {
  Enter("OptionsMenu");
  AI_Options& options = Options();
  options.OpenUI();
  struct Case {
    const char* button;
    const char* key;
    engine::Ref<engine::Text> AI_Options::*label;
    std::vector<std::pair<int, const char*>> presses;  // the stored value and the label after each press
  };
  const std::vector<Case> cases{
      {"Frames", "Options_FramesSetting", &AI_Options::framesText, {{2, "60FPS"}, {1, "30FPS"}}},
      {"FPS", "Options_FPSSettings", &AI_Options::fpsText, {{2, "ON"}, {1, "OFF"}}},
      {"Shadows", "Options_ShadowSetting", &AI_Options::Shadow_Text, {{2, "ON"}, {1, "OFF"}}},
      {"Crowd", "Options_CrowdSettings", &AI_Options::CrowdText, {{1, "OFF"}, {2, "ON"}}},
      {"Props", "Options_PropsSettings", &AI_Options::PropsText, {{1, "OFF"}, {2, "ON"}}},
      {"Referee", "Options_RefSettings", &AI_Options::RefText, {{1, "OFF"}, {2, "ON"}}},
      {"PostFX", "Options_PostProcessing", &AI_Options::postProcessingText, {{1, "OFF"}, {2, "ON"}}},
      {"AttackInput", "Options_AttackInput", &AI_Options::attackInputText, {{1, "BUTTONS"}, {2, "TOUCH"}}},
      {"Camera", "Options_CamSettings", &AI_Options::postFXText, {{0, "SIDE"}, {1, "BACK"}}},
      {"Music", "Options_MusicSetting", &AI_Options::Music_Text, {{1, "OFF"}, {0, "ON"}}},
      {"Sound", "Options_SoundSetting", &AI_Options::Sound_Text, {{1, "OFF"}, {0, "ON"}}},
      {"Quality", "Options_QualitySetting", &AI_Options::QualityText, {{1, "HIGH"}, {4, "ULTRA"}, {3, "LOW"}}},
  };
  for (const Case& c : cases) {
    for (const auto& [value, text] : c.presses) {
      GameObject* button = GameObject::Find(std::string("Canvas/OptionsPanel/") + c.button);
      ASSERT_NE(button, nullptr) << c.button;
      button->GetComponent<engine::Button>()->OnClick().Invoke();
      EXPECT_EQ(Prefs().GetInt(c.key), value) << c.button;
      EXPECT_EQ(Label(options.*c.label), text) << c.button;
    }
  }
  const auto& lines = game::Transcript::Current().Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("Options: quality LOW"), std::string::npos) << lines.back();
}

TEST_F(OptionsTest, StartAppliesTheStoredOptionsAndFillsTheDefaults) {
  engine::Screen::SetResolution(2400, 1080);
  Prefs().SetInt("Options_QualityVersion", 2);
  Prefs().SetInt("Options_QualitySetting", 4);
  Prefs().SetInt("Options_FramesSetting", 2);
  Prefs().SetInt("Options_SoundSetting", 1);
  Prefs().SetInt("Options_CrowdSettings", 3);
  Enter("OptionsMenu");
  AI_Options& options = Options();
  EXPECT_EQ(Prefs().GetInt("StartResultionX"), 2400);
  EXPECT_EQ(Prefs().GetInt("StartResultionY"), 1080);
  EXPECT_EQ(options.QualityCounter, 4);
  EXPECT_EQ(Label(options.QualityText), "ULTRA");
  EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
  EXPECT_EQ(Label(options.framesText), "60FPS");
  EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.0f);
  EXPECT_EQ(Label(options.Sound_Text), "OFF");
  EXPECT_EQ(Label(options.Music_Text), "ON");
  EXPECT_EQ(Label(options.CrowdText), "-") << "crowd 3 leaves even its label";
  EXPECT_EQ(Prefs().GetInt("Options_ShadowSetting"), 1);
  EXPECT_EQ(Prefs().GetInt("Options_FPSSettings"), 1);
  EXPECT_EQ(Prefs().GetInt("Options_CamSettings"), 1);
  EXPECT_FLOAT_EQ(engine::RenderSettings::RenderScale(), 1.0f) << "a menu renders at full scale";

  // The screen size is written once.
  engine::Screen::SetResolution(1280, 720);
  Enter("OptionsMenu");
  EXPECT_EQ(Prefs().GetInt("StartResultionX"), 2400);
  // A crowd of 3 steps to OFF.
  Options().OpenUI();
  GameObject::Find("Canvas/OptionsPanel/Crowd")->GetComponent<engine::Button>()->OnClick().Invoke();
  EXPECT_EQ(Prefs().GetInt("Options_CrowdSettings"), 1);
}

TEST_F(OptionsTest, ValuesOutOfRangeLogAndLeaveTheLabels) {
  Enter("OptionsMenu");
  AI_Options& options = Options();
  engine::LogCapture log;
  options.CalcSettings(7);
  options.CalcFPS(0);
  options.CalcMusic(2);
  options.CalcSound(-1);
  EXPECT_EQ(log.Count(engine::LogLevel::Info), 4);
  EXPECT_TRUE(log.Contains("Incorrect intelligence level."));
  EXPECT_EQ(Label(options.Sound_Text), "ON");
  EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 1.0f);
}

TEST_F(OptionsTest, OpeningThePanelPausesOnlyANonMultiplayerFight) {
  struct Case {
    const char* scene;
    bool fight, multiplayer;
    float timeScaleOpen;
  };
  for (const Case& c : {Case{"MMA_GameScene", true, true, 1.0f}, Case{"MMA_GameScene", true, false, 0.0f},
                        Case{"OptionsMenu", false, false, 0.5f}}) {
    Enter(c.scene);
    const auto built = game::OptionsPanel::Build(game::SceneUi::Canvas(), c.fight);
    if (c.fight) {
      GameObject* controller = GameObject::Create("Controller");
      built.options->RoundTimer_S = controller->AddComponent<game::RoundTimer>();
      controller->AddComponent<game::SpawnScript>()->MultiplayerBool = c.multiplayer;
    }
    engine::Time::SetTimeScale(0.5f);
    built.options->OpenUI();
    EXPECT_TRUE(built.panel->ActiveSelf());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.timeScaleOpen) << c.scene << " " << c.multiplayer;
    built.options->CloseUI();
    EXPECT_FALSE(built.panel->ActiveSelf());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  }
}

TEST_F(OptionsTest, QualityButtonMovesTheFightsRenderScaleAtOnce) {
  Enter("MMA_GameScene");
  const auto built = game::OptionsPanel::Build(game::SceneUi::Canvas(), true);
  built.options->QualityCounter = 1;
  built.options->SetQuality();
  EXPECT_EQ(Prefs().GetInt("Options_QualitySetting"), 4);
  EXPECT_FLOAT_EQ(engine::RenderSettings::RenderScale(), 1.0f);
  built.options->SetQuality();
  EXPECT_FLOAT_EQ(engine::RenderSettings::RenderScale(), 0.25f);
  built.options->QualityCounter = 9;
  built.options->SetQuality();
  EXPECT_EQ(Prefs().GetInt("Options_QualitySetting"), 3) << "a value off the list starts at LOW";
}

TEST_F(OptionsTest, EndRoundSpeedsTheRoundClock) {
  Enter("MMA_GameScene");
  const auto built = game::OptionsPanel::Build(game::SceneUi::Canvas(), true);
  auto* timer = GameObject::Create("Controller")->AddComponent<game::RoundTimer>();
  built.options->RoundTimer_S = timer;
  built.options->EndRound();
  EXPECT_FLOAT_EQ(timer->SpeedTime, 300.0f);
}

TEST_F(OptionsTest, OneMusicLoopPlaysOnAcrossMusicScenes) {
  Enter("MusicSceneA");
  engine::AudioSource* first = Loop();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsPlaying());
  EXPECT_FALSE(first->Mute());
  Enter("MusicSceneB");
  Enter("MusicSceneA");
  EXPECT_EQ(Loop(), first) << "the same loop, not restarted";
  EXPECT_EQ(Loops(), 1);
  Enter("QuietScene");
  EXPECT_EQ(Loops(), 0);
  Prefs().SetInt("Options_MusicSetting", 1);
  Enter("MusicSceneB");
  ASSERT_NE(Loop(), nullptr);
  EXPECT_NE(Loop(), first);
  EXPECT_TRUE(Loop()->Mute()) << "a new loop starts muted";
}

TEST_F(OptionsTest, MusicButtonTwiceLeavesTheLoopPlayingUnmuted) {
  Enter("MusicSceneA");
  Enter("OptionsMenu");
  ASSERT_NE(Loop(), nullptr) << "the loop is kept into a scene without a music component";
  Options().OpenUI();
  GameObject* music = GameObject::Find("Canvas/OptionsPanel/Music");
  music->GetComponent<engine::Button>()->OnClick().Invoke();
  EXPECT_TRUE(Loop()->Mute());
  music->GetComponent<engine::Button>()->OnClick().Invoke();
  EXPECT_FALSE(Loop()->Mute());
  EXPECT_EQ(Label(Options().Music_Text), "ON");
}

TEST_F(OptionsTest, SceneLoadsReportScaleVolumeAndMusic) {
  AI_Options::ApplyRenderScaleOnSceneLoad();
  AI_Options::ApplyRenderScaleOnSceneLoad();  // a second call adds no second handler
  Prefs().SetInt("Options_QualityVersion", 2);
  Prefs().SetInt("Options_QualitySetting", 1);
  Prefs().SetInt("Options_SoundSetting", 1);
  Prefs().SetInt("Options_MusicSetting", 1);
  game::Transcript::Current().Clear();
  Enter("MusicSceneA");
  Enter("MMA_GameScene");
  const auto& lines = game::Transcript::Current().Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("Options: render scale 1.00, volume 0, music muted"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("Options: render scale 0.75, volume 0, music muted"), std::string::npos) << lines[1];
}

TEST_F(OptionsTest, SoundSwitchAppliesTheOptionWhenCreated) {
  struct Case {
    int stored;
    float volume;
  };
  for (const Case& c : {Case{1, 0.0f}, Case{0, 1.0f}, Case{5, 1.0f}}) {
    Prefs().SetInt("Options_SoundSetting", c.stored);
    GameObject::Create("Sound")->AddComponent<game::Sound_ON_OFF>();
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), c.volume) << c.stored;
  }
}

// The kept counter object as the intro places it: "FPS_CounterGO", tagged "FPS", its display
// the first child.
GameObject* CounterObject() {
  GameObject* counter = GameObject::Create(game::FPSCounterKeeper::ObjectName);
  counter->SetTag(game::FPSCounterKeeper::Tag);
  GameObject* display = GameObject::Create("FPS");
  display->GetTransform().SetParent(&counter->GetTransform(), false);
  display->AddComponent<engine::Text>();
  display->AddComponent<game::HUDFPS>();
  counter->AddComponent<game::FPSCounterKeeper>();
  return counter;
}

TEST_F(OptionsTest, CounterIsKeptOnceAndShownByTheOption) {
  engine::SceneManager::RegisterScene("CounterScene", [] { CounterObject(); });
  Enter("CounterScene");
  GameObject* counter = GameObject::Find(game::FPSCounterKeeper::ObjectName);
  ASSERT_NE(counter, nullptr);
  auto* keeper = counter->GetComponent<game::FPSCounterKeeper>();
  ASSERT_NE(keeper->fpsHUD.Get(), nullptr);
  EXPECT_FALSE(keeper->fpsHUD->ActiveSelf()) << "the option is off by default";
  Prefs().SetInt("Options_FPSSettings", 2);
  Enter("CounterScene");
  StepFrame();
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag(game::FPSCounterKeeper::Tag).size(), 1u);
  EXPECT_EQ(GameObject::Find(game::FPSCounterKeeper::ObjectName), counter) << "the first copy stays";
  EXPECT_TRUE(keeper->fpsHUD->ActiveSelf());

  // The options find the display and switch it.
  Enter("OptionsMenu");
  EXPECT_EQ(Options().fpsLog.Get(), keeper->fpsHUD.Get());
  Options().OpenUI();
  GameObject::Find("Canvas/OptionsPanel/FPS")->GetComponent<engine::Button>()->OnClick().Invoke();
  EXPECT_FALSE(keeper->fpsHUD->ActiveSelf());
}

TEST_F(OptionsTest, FrameRateColourFollowsTheRate) {
  GameObject* object = GameObject::Create("FPS");
  auto* text = object->AddComponent<engine::Text>();
  auto* hud = object->AddComponent<game::HUDFPS>();
  StepFrame();  // Start
  struct Case {
    float rate;
    engine::Color colour;
  };
  for (const Case& c : {Case{25.0f, {1.0f, 0.92156863f, 0.015686275f, 1.0f}}, Case{8.0f, {1.0f, 0.0f, 0.0f, 1.0f}},
                        Case{60.0f, {0.0f, 1.0f, 0.0f, 1.0f}}}) {
    hud->timeleft = hud->updateInterval;
    hud->TestB = true;
    for (int i = 0; i < 100; ++i) {
      const int before = hud->frames;
      hud->AddFrame(1.0f / c.rate);
      if (before > 0 && hud->frames == 0) break;
    }
    EXPECT_EQ(text->GetColor(), c.colour) << c.rate;
  }
  EXPECT_EQ(text->GetText(), "60.00 FPS");
  // A frame of no time adds nothing; paused, the rate is 0.
  hud->AddFrame(0.0f);
  EXPECT_EQ(hud->frames, 0);
  engine::Time::SetTimeScale(0.0f);
  hud->TestB = true;
  hud->AddFrame(1.0f);
  EXPECT_EQ(text->GetText(), "0.00 FPS");
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace
