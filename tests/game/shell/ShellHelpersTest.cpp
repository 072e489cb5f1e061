/*
 * Checks the helpers around the fight: the search for nested objects by name, the rotating hints,
 * the custom game sliders, the options panel and the scene analytics. Each test that builds
 * objects creates its own Engine first, and TempStores next where preferences are involved, so
 * nothing stored carries over. The options tests share FightScene, which builds a controller with
 * its components, two fighters and two cameras. They then call a Calc method and read its effect
 * from those objects, the label texts and the preferences.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/services/HeadlessAnalytics.h"
#include "engine/services/Services.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/common/HintsScript.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/fight/HealthScript.h"
#include "game/fight/RoundTimer.h"
#include "game/fight/SpawnScript.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/TouchScript.h"
#include "game/presentation/AI_Options.h"
#include "game/presentation/Arena_Script.h"
#include "game/presentation/CameraScript.h"
#include "game/presentation/CustomScript.h"
#include "game/presentation/Ending.h"
#include "game/scenes/OptionsPanel.h"
#include "game/scenes/SceneUi.h"
#include "game/shell/AnalyticsEventSceneLogger.h"
#include "tests/game/support/TempStores.h"

using engine::GameObject;
using game::TransformDeepChildExtension;

namespace {

// Children are found in the order in which they were attached, so the order of calls to this
// helper matters to the search tests.
GameObject* Child(GameObject* parent, const std::string& name) {
  GameObject* child = GameObject::Create(name);
  child->GetTransform().SetParent(&parent->GetTransform(), false);
  return child;
}

}  // namespace

// The deeper Mesh hangs under the first child, so a plain depth-first walk would reach it before
// the second child. The search therefore has to look through all direct children before it
// descends.
TEST(FindDeepChild, DirectChildrenWinOverDeeperMatches) {
  engine::Engine engine;
  GameObject* fighter = GameObject::Create("Fighter");
  GameObject* first = Child(fighter, "Armature");
  GameObject* deep = Child(first, "Mesh");
  GameObject* second = Child(fighter, "Mesh");
  EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(fighter->GetTransform(), "Mesh"), &second->GetTransform());
  (void)deep;
}

// The match under A lies deeper than the one under B, yet it wins because A's whole branch is
// searched before B's. A search level by level would return the other Head. A name that occurs
// nowhere gives nullptr.
TEST(FindDeepChild, DepthFirstInChildOrder) {
  engine::Engine engine;
  GameObject* root = GameObject::Create("Root");
  GameObject* a = Child(root, "A");
  GameObject* b = Child(root, "B");
  GameObject* underA = Child(Child(a, "A1"), "Head");  // two levels below the first child
  Child(b, "Head");                                    // one level below the second child
  underA->SetActive(false);                            // inactive objects count
  EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(root->GetTransform(), "Head"), &underA->GetTransform());
  EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(root->GetTransform(), "Nothing"), nullptr);
}

// The path does not start at the canvas, since WinBoard is a child of Holder. The search has to go
// down until it reaches an object from which the whole path can be followed.
TEST(FindDeepChild, SlashPathsWalkDirectChildren) {
  engine::Engine engine;
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* holder = Child(canvas, "Holder");
  GameObject* board = Child(holder, "WinBoard");
  GameObject* total = Child(board, "TotalPoints");
  EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(canvas->GetTransform(), "WinBoard/TotalPoints"),
            &total->GetTransform());
}

// The stored index is moved on before the hint is shown. From an unset index, which reads 0, the
// three entries appear as 1, 2, 0, 1, so the very first hint is "one" and the stored index ends at
// 1.
TEST(HintsScript, CyclesThroughTheListFromAFreshInstall) {
  engine::Engine engine;
  gametest::TempStores stores;
  auto* hints = GameObject::Create("Director")->AddComponent<game::HintsScript>();
  auto* text = GameObject::Create("Hint")->AddComponent<engine::Text>();
  hints->Hints_Text = text;
  hints->HintsList = {"zero", "one", "two"};
  std::string shown;
  engine::LogCapture log;
  for (int i = 0; i < 4; ++i) {
    hints->ShowNewHints();
    shown += text->GetText() + " ";
  }
  EXPECT_EQ(shown, "one two zero one ");
  EXPECT_EQ(engine::Stores::Prefs().GetInt("HintsText"), 1);
  EXPECT_TRUE(log.Contains("YEH HINTS"));

  // The stored index is still 1, which lies outside a list of one entry. It has to wrap to 0 here
  // and stay there on the next call.
  hints->HintsList = {"only"};
  hints->ShowNewHints();
  EXPECT_EQ(text->GetText(), "only");
  hints->ShowNewHints();
  EXPECT_EQ(text->GetText(), "only");
}

// Neither entries nor a text object are set, so the call has to return without using them and
// leave the index at 0.
TEST(HintsScript, AnEmptyListShowsNothing) {
  engine::Engine engine;
  gametest::TempStores stores;
  auto* hints = GameObject::Create("Director")->AddComponent<game::HintsScript>();
  hints->ShowNewHints();
  EXPECT_EQ(engine::Stores::Prefs().GetInt("HintsText"), 0);
}

// The slider positions are scaled to the shown values: 0.21 * 180 = 37.8 degrees for the camera
// and 0.75 * 200 = 150 % for the speed. The results go to the labels, the camera and the plain
// preferences.
TEST(CustomScript, SlidersFromTheirStoredPositionsAndTheCameraAngle) {
  engine::Engine engine;
  gametest::TempStores stores;
  auto& plain = engine::Stores::PlainPrefs();
  plain.SetFloat("CustomCamAngleSlider", 0.21f);
  plain.SetFloat("CustomSpeedSlider", 0.75f);
  auto* cam = GameObject::Create("Cam")->AddComponent<game::CameraScript>();
  // The panel as a scene lays it out: four sliders, each with its label.
  auto panel = [cam] {
    auto* custom = GameObject::Create("Custom")->AddComponent<game::CustomScript>();
    custom->camscript = cam;
    // Pointers to members let one loop create and wire each slider together with its own label.
    for (auto [slider, label] :
         {std::pair{&game::CustomScript::slider_Damage, &game::CustomScript::Damage_Text},
          std::pair{&game::CustomScript::slider_Speed, &game::CustomScript::Speed_Text},
          std::pair{&game::CustomScript::slider_LifeRegeneration, &game::CustomScript::LifeRegen_Text},
          std::pair{&game::CustomScript::Slider_CamAngle, &game::CustomScript::CamAngle_Text}}) {
      custom->*slider = GameObject::Create("Slider")->AddComponent<engine::Slider>();
      custom->*label = GameObject::Create("Label")->AddComponent<engine::Text>();
    }
    // Called directly, so the results can be read without stepping a frame. The sliders, labels
    // and camera must be assigned before it.
    custom->Start();
    return custom;
  };
  game::CustomScript* custom = panel();
  EXPECT_NEAR(cam->CameraAngle, 37.8f, 1e-4);
  EXPECT_EQ(custom->CamAngle_Text->GetText(), "37.8 degrees");
  EXPECT_NEAR(plain.GetFloat("CustomCamAngle"), 37.8f, 1e-4);
  EXPECT_EQ(custom->Speed_Text->GetText(), "150.0 %");
  EXPECT_EQ(custom->Damage_Text->GetText(), "100.0 %") << "an unset slider takes its default 0.5";
  EXPECT_EQ(custom->LifeRegen_Text->GetText(), "20.0 %");
  EXPECT_FLOAT_EQ(plain.GetFloat("CustomDLifeRegen"), 20.0f);

  // Dragged to 0: applied at once, and back at its default when the panel next starts.
  custom->slider_Damage->SetValue(0.0f);
  EXPECT_EQ(custom->Damage_Text->GetText(), "0.0 %");
  EXPECT_FLOAT_EQ(plain.GetFloat("CustomDamageSlider"), 0.0f);
  // A stored 0 is treated like a missing value, so damage returns to 0.5, while the stored 0.75
  // for speed is kept.
  game::CustomScript* again = panel();
  EXPECT_FLOAT_EQ(again->slider_Damage->Value(), 0.5f);
  EXPECT_FLOAT_EQ(again->slider_Speed->Value(), 0.75f);
}

namespace {

// The fight controller object with the components the options reach, in the active scene
// of the given name (the options act on the fight only in "MMA_GameScene").
struct FightScene {
  // Needs a live Engine and open stores, so tests create those two first. The scene itself is
  // empty and is loaded only to make its name the active one, which the options compare.
  explicit FightScene(const std::string& sceneName = "MMA_GameScene") {
    engine::SceneManager::RegisterScene(sceneName, [] {});
    engine::SceneManager::LoadScene(sceneName);
    controller = GameObject::Create("Controller");
    timer = controller->AddComponent<game::RoundTimer>();
    director = controller->AddComponent<game::StartScript>();
    controls = controller->AddComponent<game::Controller>();
    touch = controller->AddComponent<game::TouchScript>();
    ending = controller->AddComponent<game::Ending>();
    setUp = controller->AddComponent<game::SpawnScript>();
    sideCam = GameObject::Create("SideCam");
    backCam = GameObject::Create("BackCam");
    // Both camera scripts start disabled, so a script found enabled later was switched on by the
    // camera option.
    sideCam->AddComponent<game::CameraScript>()->SetEnabled(false);
    backCam->AddComponent<game::CameraScript>()->SetEnabled(false);
    controls->sideCam = sideCam;
    controls->backCam = backCam;
    p1 = GameObject::Create("P1");
    p2 = GameObject::Create("P2");
    p1->AddComponent<game::HealthScript>();
    p2->AddComponent<game::HealthScript>();
    director->Player1 = p1;
    director->Player2 = p2;
    // The panel comes from the same builder as the game's own, so the labels read by the tests are
    // the ones it wires up. Only the timer is assigned here by hand; the other components sit with
    // it on the controller.
    options = game::OptionsPanel::Build(game::SceneUi::Canvas(), true).options;
    options->RoundTimer_S = timer;
  }
  GameObject* controller;
  game::RoundTimer* timer;
  game::StartScript* director;
  game::Controller* controls;
  game::TouchScript* touch;
  game::Ending* ending;
  game::SpawnScript* setUp;
  GameObject* sideCam;
  GameObject* backCam;
  GameObject* p1;
  GameObject* p2;
  game::AI_Options* options;
};

// What an option's label shows ("" when it has none).
std::string Label(const engine::Ref<engine::Text>& label) {
  return label ? label->GetText() : std::string();
}

}  // namespace

// Each key is read while missing, with 0 and with 1. Camera and shadow default to 1, the other
// five to 2. The camera needs the missing key told apart from a stored 0: missing gives 1, a
// stored 0 gives 0. For the rest both mean the default. No Engine is needed, since the lookup uses
// only the stores.
TEST(AI_Options, StoredZeroSelectsTheDefault) {
  gametest::TempStores stores;
  auto& prefs = engine::Stores::Prefs();
  struct Case {
    const char* key;
    int value;
  };
  for (Case c : {Case{"Options_PostProcessing", 2}, Case{"Options_AttackInput", 2}, Case{"Options_CamSettings", 1},
                 Case{"Options_CrowdSettings", 2}, Case{"Options_PropsSettings", 2}, Case{"Options_RefSettings", 2},
                 Case{"Options_ShadowSetting", 1}}) {
    EXPECT_EQ(game::AI_Options::OptionValue(c.key), c.value) << c.key;
    prefs.SetInt(c.key, 0);
    // A stored 0 is unset, except for the camera, whose 0 is SIDE.
    EXPECT_EQ(game::AI_Options::OptionValue(c.key), std::string(c.key) == "Options_CamSettings" ? 0 : c.value) << c.key;
    prefs.SetInt(c.key, 1);
    EXPECT_EQ(game::AI_Options::OptionValue(c.key), 1) << c.key;
  }
}

TEST(AI_Options, StartWritesTheDefaultsBack) {
  engine::Engine engine;
  gametest::TempStores stores;
  FightScene scene;
  auto& prefs = engine::Stores::Prefs();
  // Stored before Start, to show that writing the defaults back does not replace a valid 0 with
  // the camera's default of 1.
  prefs.SetInt("Options_CamSettings", 0);
  scene.options->Start();
  EXPECT_EQ(prefs.GetInt("Options_PostProcessing"), 2);
  EXPECT_EQ(prefs.GetInt("Options_AttackInput"), 2);
  EXPECT_EQ(prefs.GetInt("Options_CrowdSettings"), 2);
  EXPECT_EQ(prefs.GetInt("Options_RefSettings"), 2);
  EXPECT_EQ(prefs.GetInt("Options_CamSettings"), 0) << "a stored SIDE stays";
  // Despite its name, postFXText carries the camera label; the post-processing state is shown in
  // postProcessingText.
  EXPECT_EQ(Label(scene.options->postFXText), "SIDE");
  EXPECT_EQ(Label(scene.options->attackInputText), "TOUCH");
  EXPECT_FALSE(scene.touch->No_Tutorial_Punches);
}

// Value 1 shows the attack buttons and sets No_Tutorial_Punches, value 2 does the reverse. The
// flag and the buttons have to change together, so both are checked after each call.
TEST(AI_Options, AttackInputSwitchesButtonsAndSwipes) {
  engine::Engine engine;
  gametest::TempStores stores;
  FightScene scene;
  GameObject* button = GameObject::Create("Jab");
  scene.options->attackButtons = {button};
  scene.options->CalcAttackInput(1);
  EXPECT_TRUE(scene.touch->No_Tutorial_Punches);
  EXPECT_TRUE(button->ActiveSelf());
  EXPECT_EQ(Label(scene.options->attackInputText), "BUTTONS");
  scene.options->CalcAttackInput(2);
  EXPECT_FALSE(scene.touch->No_Tutorial_Punches);
  EXPECT_FALSE(button->ActiveSelf());
  EXPECT_EQ(Label(scene.options->attackInputText), "TOUCH");
}

TEST(AI_Options, OutsideTheFightSceneOnlyTheLabelsChange) {
  engine::Engine engine;
  gametest::TempStores stores;
  // The tutorial scene may set the round clock; its punch gating stays its own.
  FightScene scene("Tutorial");
  GameObject* button = GameObject::Create("Jab");
  scene.options->attackButtons = {button};
  // Hidden beforehand, because value 1 would show it in the fight scene; staying hidden proves
  // that the scene name holds the option back.
  button->SetActive(false);
  scene.options->CalcAttackInput(1);
  EXPECT_FALSE(scene.touch->No_Tutorial_Punches);
  EXPECT_FALSE(button->ActiveSelf());
  EXPECT_EQ(Label(scene.options->attackInputText), "BUTTONS");
  scene.options->CalcCam(0);
  // The side camera is what value 0 would have put here in the fight scene.
  EXPECT_NE(scene.director->MainCamera.Get(), scene.sideCam);
}

// The director, the ending and both fighters' HealthScripts each hold their own reference to the
// camera. The option has to update all of them, or one would go on working with a camera no longer
// in use.
TEST(AI_Options, CameraOptionMovesEveryCameraReference) {
  engine::Engine engine;
  gametest::TempStores stores;
  FightScene scene;
  scene.options->CalcCam(0);
  EXPECT_EQ(scene.director->MainCamera.Get(), scene.sideCam);
  EXPECT_EQ(scene.ending->MainCamGO.Get(), scene.sideCam);
  EXPECT_EQ(scene.p1->GetComponent<game::HealthScript>()->MainCamGO.Get(), scene.sideCam);
  EXPECT_EQ(scene.p2->GetComponent<game::HealthScript>()->MainCamGO.Get(), scene.sideCam);
  EXPECT_TRUE(scene.sideCam->ActiveSelf()) << "without the match camera only the references change";
  EXPECT_FALSE(scene.sideCam->GetComponent<game::CameraScript>()->Enabled());

  // From here on the option also switches the camera objects: the chosen one becomes active with
  // its CameraScript enabled and the other is deactivated. Before this, value 0 left the side
  // camera's script disabled.
  scene.director->matchCam = true;
  scene.options->CalcCam(1);
  EXPECT_FALSE(scene.sideCam->ActiveSelf());
  EXPECT_TRUE(scene.backCam->ActiveSelf());
  EXPECT_TRUE(scene.backCam->GetComponent<game::CameraScript>()->Enabled());
  EXPECT_EQ(scene.director->MainCamera.Get(), scene.backCam);
  EXPECT_EQ(Label(scene.options->postFXText), "BACK");
  // The blows' shakes and the knock-down look go to the camera shown.
  for (GameObject* fighter : {scene.p1, scene.p2}) {
    EXPECT_EQ(fighter->GetComponent<game::HealthScript>()->camScript.Get(),
              scene.backCam->GetComponent<game::CameraScript>());
  }
}

TEST(AI_Options, UnknownCameraValueLogsAndChangesNothing) {
  engine::Engine engine;
  gametest::TempStores stores;
  FightScene scene;
  // Sets a known state first, so the checks after the bad value can tell "unchanged" from "never
  // set".
  scene.options->CalcCam(1);
  engine::LogCapture log;
  scene.options->CalcCam(5);
  EXPECT_TRUE(log.Contains("Incorrect intelligence level."));
  EXPECT_EQ(scene.director->MainCamera.Get(), scene.backCam);
  EXPECT_EQ(Label(scene.options->postFXText), "BACK");
}

// Value 2 asks for the referee, but blockRef overrules it and the hint appears instead. The block
// is looked at again each time the option is applied, so clearing it and calling CalcRef(2) once
// more swaps the two.
TEST(AI_Options, RefereeStaysHiddenWhileTheDirectorBlocksIt) {
  engine::Engine engine;
  gametest::TempStores stores;
  FightScene scene;
  GameObject* referee = GameObject::Create("Referee");
  GameObject* hint = GameObject::Create("RefHint");
  hint->SetActive(false);
  scene.options->referee = referee;
  scene.options->refHintBG = hint;
  engine::Stores::Prefs().SetInt("Options_RefSettings", 2);
  engine::HeadlessDriver driver(engine);
  scene.director->blockRef = true;
  scene.options->CalcRef(2);
  // Showing the referee is decided one frame after the call, so a frame has to pass before the
  // result is read.
  driver.StepFrame();
  EXPECT_FALSE(referee->ActiveSelf());
  EXPECT_TRUE(hint->ActiveSelf());
  scene.director->blockRef = false;
  scene.options->CalcRef(2);
  driver.StepFrame();
  EXPECT_TRUE(referee->ActiveSelf());
  EXPECT_FALSE(hint->ActiveSelf());
  // Hiding takes effect within the call, which is why no frame is stepped here.
  scene.options->CalcRef(1);
  EXPECT_FALSE(referee->ActiveSelf());
}

TEST(AI_Options, RefereeCheckWaitsForTheNextFrame) {
  // The director may block the referee later in the same frame as the option is applied.
  engine::Engine engine;
  gametest::TempStores stores;
  FightScene scene;
  GameObject* referee = GameObject::Create("Referee");
  referee->SetActive(false);
  GameObject* hint = GameObject::Create("RefHint");
  hint->SetActive(false);
  scene.options->referee = referee;
  scene.options->refHintBG = hint;
  engine::Stores::Prefs().SetInt("Options_RefSettings", 2);
  engine::HeadlessDriver driver(engine);
  scene.options->CalcRef(2);
  EXPECT_FALSE(referee->ActiveSelf()) << "not before the next frame";
  // Set after the option was applied but before the frame runs. The referee stays hidden only if
  // blockRef is read in that later frame and not at the time of the call.
  scene.director->blockRef = true;
  driver.StepFrame();
  EXPECT_FALSE(referee->ActiveSelf());
  EXPECT_TRUE(hint->ActiveSelf());
}

// Opening the panel sets the time scale to 0 and closing it brings back 1. MultiplayerBool is
// consulted at each opening, so the second opening leaves the clock at 1.
TEST(AI_Options, PanelPausesExceptInMultiplayer) {
  engine::Engine engine;
  gametest::TempStores stores;
  FightScene scene;
  scene.options->OpenUI();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  scene.options->CloseUI();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  scene.setUp->MultiplayerBool = true;
  scene.options->OpenUI();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  scene.options->CloseUI();
}

// Value 1 clears the flag on both cameras, so the option has to remember what each one had. Value
// 2 then restores true to the first and false to the second, instead of switching effects on
// everywhere.
TEST(AI_Options, PostProcessingOffAndBackToEachCamerasOwnFlag) {
  engine::Engine engine;
  gametest::TempStores stores;
  FightScene scene;
  auto* withFx = GameObject::Create("FxCam")->AddComponent<engine::Camera>();
  auto* withoutFx = GameObject::Create("PlainCam")->AddComponent<engine::Camera>();
  withFx->SetPostProcessing(true);
  withoutFx->SetPostProcessing(false);
  withoutFx->GetGameObject().SetActive(false);
  scene.options->CalcPostFX(1);
  EXPECT_FALSE(withFx->PostProcessing());
  EXPECT_FALSE(withoutFx->PostProcessing());
  EXPECT_EQ(Label(scene.options->postProcessingText), "OFF");
  scene.options->CalcPostFX(2);
  EXPECT_TRUE(withFx->PostProcessing());
  EXPECT_FALSE(withoutFx->PostProcessing());
  EXPECT_EQ(Label(scene.options->postProcessingText), "ON");
}

TEST(AI_Options, PostProcessingOptionSwitchesTheCameraGroupsVolume) {
  engine::Engine engine;
  gametest::TempStores stores;
  FightScene scene;
  GameObject* allCams = GameObject::Create("AllCams");
  auto* volume = allCams->AddComponent<engine::PostProcessVolume>();
  // The volume is reached through the controller's camera group, so this has to be assigned before
  // the option is applied.
  scene.controls->allCamsGO = allCams;
  scene.options->CalcPostFX(1);
  EXPECT_FALSE(volume->Enabled());
  scene.options->CalcPostFX(2);
  EXPECT_TRUE(volume->Enabled());
  // Switched off again first, so that the volume found enabled below was turned on by the value 0.
  scene.options->CalcPostFX(1);
  scene.options->CalcPostFX(0);
  EXPECT_TRUE(volume->Enabled()) << "every value but 1 is on";
}

TEST(AnalyticsEventSceneLogger, SceneEventCarriesTheSceneName) {
  engine::Engine engine;
  // Empties the record of sent events, as the test counts on exactly two and reads them by
  // position.
  engine::Services::Reset();
  auto* logger = GameObject::Create("Analytics")->AddComponent<game::AnalyticsEventSceneLogger>();
  logger->SendSceneEvent("MainMenu");
  game::AnalyticsEventSceneLogger::SendEvent("match_played", "mode", "QuickFight");
  const auto& events = engine::Services::HeadlessAnalyticsService()->Events();
  // Stops the test here if an event is missing, because the lines below index into the list.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, "scene_loaded");
  ASSERT_EQ(events[0].parameters.size(), 1u);
  EXPECT_EQ(events[0].parameters[0].name, "scene_entered");
  // The parameter value is a variant, and std::get throws if it holds anything but a string.
  EXPECT_EQ(std::get<std::string>(events[0].parameters[0].value), "MainMenu");
  EXPECT_EQ(logger->sceneName, "MainMenu");
  EXPECT_EQ(events[1].name, "match_played");
}

// Start looks up the crowd, the props and the light by name below the current location and then
// applies the stored options to them. A stored 1 means off for all three: the objects are hidden
// and the light casts no shadows.
TEST(AI_Options, StartFindsTheLocationPartsAndAppliesCrowdPropsAndShadows) {
  engine::Engine engine;
  gametest::TempStores stores;
  FightScene scene;
  auto* arena = scene.controller->AddComponent<game::Arena_Script>();
  GameObject* location = GameObject::Create("Location");
  // Must be set before Start, which searches below this object.
  arena->currentLocation = location;
  // Placed one level further down than the other parts, so the lookup has to search deeper than
  // the direct children.
  GameObject* crowd = Child(Child(location, "Stands"), "CROWD");
  GameObject* lowCrowd = Child(location, "LOW_POLY_CROWD");
  GameObject* props = Child(location, "_PROPS");
  GameObject* lightObject = Child(location, "MAIN_ARENA_DIRECTIONAL_LIGHT");
  auto* light = lightObject->AddComponent<engine::Light>();
  // Soft rather than None at the start, so that both switching the shadows off and bringing them
  // back can be seen.
  light->SetShadows(engine::LightShadows::Soft);
  auto& prefs = engine::Stores::Prefs();
  prefs.SetInt("Options_CrowdSettings", 1);
  prefs.SetInt("Options_PropsSettings", 1);
  prefs.SetInt("Options_ShadowSetting", 1);
  scene.options->Start();
  EXPECT_EQ(scene.options->currentCrowd.Get(), crowd);
  EXPECT_FALSE(crowd->ActiveSelf());
  EXPECT_FALSE(lowCrowd->ActiveSelf());
  EXPECT_FALSE(props->ActiveSelf());
  EXPECT_EQ(light->Shadows(), engine::LightShadows::None);
  scene.options->CalcShadows(2);
  EXPECT_EQ(light->Shadows(), engine::LightShadows::Soft);
  // Turning the crowd on shows only the full one; the low-poly crowd stays hidden.
  scene.options->CalcCrowd(2);
  EXPECT_TRUE(crowd->ActiveSelf());
  EXPECT_FALSE(lowCrowd->ActiveSelf());
  scene.options->CalcCrowd(3);
  EXPECT_TRUE(crowd->ActiveSelf());
  engine::LogCapture log;
  // A value outside the known ones is logged and leaves the light as the last valid call set it.
  scene.options->CalcShadows(5);
  EXPECT_TRUE(log.Contains("Incorrect intelligence level."));
  EXPECT_EQ(light->Shadows(), engine::LightShadows::Soft);
}
