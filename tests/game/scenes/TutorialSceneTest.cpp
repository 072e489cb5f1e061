/*
 * Plays through the tutorial scene by calling the handlers its buttons, relays and animations
 * would call, and checks the controls, panels, transcript and stores after each. The fixture
 * builds a fresh engine and stores; Load() then opens the scene and keeps its controller, which
 * the helpers need. Many stage ends work in two parts, an immediate one such as a sound and a
 * later one that switches panels, so tests often look shortly before and shortly after the delay.
 * Hints stop the time scale, and the waits that depend on it stand still until a continue handler
 * is called.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputRuntime.h"
#include "engine/input/InputScript.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRuntime.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight/RandomRage.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/CornerMiniGame.h"
#include "game/fight_controls/JoyStickShow.h"
#include "game/fight_controls/TouchScript.h"
#include "game/modes/TutorialScript.h"
#include "game/modes/Tutorial_Selection.h"
#include "game/modes/Tutorial_Send.h"
#include "game/presentation/CameraScript.h"
#include "game/scenes/TutorialScene.h"
#include "tests/game/support/TempStores.h"

using engine::GameObject;

namespace {

// The scene "Tutorial" as the game builds it, on a fresh engine and fresh stores; the scenes the
// tutorial leaves for are empty stand-ins.
class TutorialSceneTest : public ::testing::Test {
 protected:
  // The random seed is fixed so that runs repeat, and the time scale is set to 1 because some of
  // these tests stop time and the scale is static state.
  TutorialSceneTest() {
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    engine::Resources::SetContentRoot(std::string(root != nullptr ? root : ".") + "/content");
    engine::Random::InitState(20261228);
    engine::Time::SetTimeScale(1.0f);
    game::TutorialScene::Register();
    for (const char* scene : {"Customization", "MainMenu"}) engine::SceneManager::RegisterScene(scene, [] {});
  }

  // Fills in the controller, so it has to run before any helper below that goes through it.
  // Preferences the tutorial reads at its start are set before this call.
  void Load() {
    engine::SceneManager::LoadScene(game::TutorialScene::Name);
    driver.StepFrames(3);
    t = GameObject::Find(game::TutorialScene::ControllerName)->GetComponent<game::TutorialScript>();
    ASSERT_NE(t, nullptr);
  }

  // The components are looked up at each call and not kept, so these helpers stay right when a
  // test loads the scene a second time.
  game::TouchScript* Touch() const { return t->ControllerGO->GetComponent<game::TouchScript>(); }
  game::AICombat* Combat() const { return t->Player2GO->GetComponent<game::AICombat>(); }
  game::InputScript* Input() const { return t->Player1GO->GetComponent<game::InputScript>(); }
  game::CornerMiniGame* Mini() const { return t->MinibarGO->GetComponent<game::CornerMiniGame>(); }
  // Pure green is the mark of a finished task; the comparison is exact, so a task in any other
  // colour counts as open.
  static bool Green(const engine::Image* image) { return image->GetColor() == engine::Color(0, 1, 0, 1); }
  // Counts the transcript lines that contain the text. The count, and not just a yes or no, lets a
  // test tell a stage that ended once from one that ended twice.
  static int Lines(const std::string& text) {
    int n = 0;
    for (const std::string& line : game::Transcript::Current().Lines()) n += line.find(text) != std::string::npos;
    return n;
  }
  // On its home spot on the floor (the body settles on the floor after a move).
  static bool AtHome(const GameObject* fighter, engine::Vector3 home) {
    // Across the floor the place must match almost exactly, while the height may differ by up to
    // 0.1.
    const engine::Vector3 at = fighter->GetTransform().Position();
    return std::fabs(at.x - home.x) < 1e-4f && std::fabs(at.z - home.z) < 1e-4f && std::fabs(at.y - home.y) < 0.1f;
  }
  // Steps until the condition holds; false after `seconds` of frames.
  bool Until(const std::function<bool()>& condition, float seconds = 10.0f) {
    return driver.StepUntil(condition, seconds);
  }

  // The engine and the stores are constructed before the driver that runs on them, and outlive it.
  engine::Engine engine;
  gametest::TempStores stores;
  engine::HeadlessDriver driver{engine};
  // Points to a component of the loaded scene and does not own it; the next Load() replaces it.
  game::TutorialScript* t = nullptr;
};

// Covers what the scene sets by itself, before any stage is entered. The later tests build on this
// state, such as the tutorial flags on the fighters and the touch steps limited to small ones.
TEST_F(TutorialSceneTest, CreationSetsTheSuperMovesTheTutorialModesAndTheVisitedFlag) {
  Load();
  EXPECT_TRUE(t->Welcome_Border->ActiveSelf());
  EXPECT_EQ(game::Stores::Prefs().GetInt("TutorialVisited"), 1) << "left early, still visited";
  EXPECT_EQ(game::Stores::Prefs().GetInt("CompletedTutorial"), 0);
  // Stops the test on a shorter list, as the loop below reads three entries of it.
  ASSERT_GE(Input()->SuperPunchesF.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Input()->SuperPunchesF[i], 103);
    EXPECT_EQ(Input()->SuperKicksF[i], 22);
  }
  for (GameObject* fighter : {t->Player1GO.Get(), t->Player2GO.Get()}) {
    EXPECT_TRUE(fighter->GetComponent<game::HealthScript>()->TutorialBool);
  }
  EXPECT_TRUE(t->Player2GO->GetComponent<game::HealthScript>()->TutorialBool_Critical);
  EXPECT_TRUE(t->Player1GO->GetComponent<game::Tutorial_Send>()->TutorialBool);
  EXPECT_FALSE(t->Player2GO->GetComponent<game::Tutorial_Send>()->TutorialBool) << "the opponent marks nothing";
  EXPECT_TRUE(Touch()->No_BigSwipeBool);
  EXPECT_TRUE(Touch()->No_Tutorial_Punches);
  EXPECT_TRUE(t->WalkingGrpGO->ActiveSelf()) << "the small steps show inside the big-step group";
  EXPECT_EQ(GameObject::Find("WinBoard"), nullptr) << "no results board";
  // The controller remembers where the fighters stood at the start; the stage ends put them back
  // there.
  EXPECT_FLOAT_EQ(t->StartPosPlayer1.z, t->Player1GO->GetTransform().Position().z) << "the home pose is taken";
}

// What each stage entry switches, from the state the previous stage left.
TEST_F(TutorialSceneTest, StageEntriesSwitchTheControlsTheOpponentAndThePanels) {
  Load();
  // A row holds a stage's entry function and the state expected right after it. The rows run in
  // the order of the lesson on one and the same scene and build on each other: the clinch turns
  // the mini game's tutorial flag on and it stays on, and the kind 3 set by the takedown is still
  // there in the rage and critical rows. Moving or removing a row can therefore change what the
  // rows after it should expect.
  struct Entry {
    const char* stage;
    void (game::TutorialScript::*enter)();
    bool touchOn, joystick, punches;
    bool aiOn, attacks, aiTutorial, ground;
    bool miniTutorial;
    int kind;
    std::vector<const char*> shown, hidden;
  };
  const std::vector<Entry> entries = {
      // The opponent's attack flag is the fight's default until the block stage.
      {"welcome",
       &game::TutorialScript::Session_Movment_1,
       false,
       false,
       false,
       false,
       true,
       false,
       false,
       false,
       0,
       {"Session1_Border_GO_2"},
       {"Welcome_Border"}},
      {"steps",
       &game::TutorialScript::Session_Movment_3,
       true,
       true,
       false,
       false,
       true,
       false,
       false,
       false,
       0,
       {"WalkingGrpGO_BIG", "JoyStick"},
       {"Session1_Border_GO_2"}},
      {"punches",
       &game::TutorialScript::Start_Punching_Event,
       true,
       true,
       true,
       false,
       true,
       false,
       false,
       false,
       0,
       {"Players_Border_GO", "All_PUnches_GrpGO"},
       {"Session1_Border_GO_3"}},
      {"super moves",
       &game::TutorialScript::Start_Super_Moves,
       true,
       true,
       true,
       false,
       true,
       false,
       false,
       false,
       0,
       {"AttackButtons", "Special_Move_GRP"},
       {"Next_Event_Moves_GO"}},
      {"blocks",
       &game::TutorialScript::Start_Blocking_Event,
       true,
       true,
       true,
       true,
       true,
       true,
       false,
       false,
       0,
       {"Block_GO1"},
       {"Next_Event_Block_GO"}},
      {"dodge",
       &game::TutorialScript::Start_Dodgeing_Event,
       true,
       true,
       true,
       true,
       true,
       true,
       false,
       false,
       0,
       {},
       {"NextEventDogeGO"}},
      {"clinch",
       &game::TutorialScript::Start_Clinch_Event,
       false,
       false,
       true,
       true,
       true,
       true,
       false,
       true,
       4,
       {"SuperPunchBtn1"},
       {"NextEvent_ClinchGO", "JoyStick"}},
      {"knee clinch",
       &game::TutorialScript::Start_Clinch_Event_Activ,
       false,
       false,
       true,
       true,
       true,
       true,
       false,
       true,
       5,
       {"SuperPunchBtn1", "AttackButtons"},
       {"Knee_Clinch_Border_GO"}},
      {"takedown",
       &game::TutorialScript::Start_Ground_Tackle_Event,
       false,
       false,
       true,
       true,
       true,
       true,
       false,
       true,
       3,
       {"SuperPunchBtn1"},
       {"Next_Event_Ground"}},
      {"rage",
       &game::TutorialScript::Start_Rage_Event,
       true,
       true,
       true,
       true,
       true,
       true,
       false,
       true,
       3,
       {"Rage_SoundGO", "Players_Border_GO"},
       {"Start_Specials_GO"}},
      {"critical",
       &game::TutorialScript::Start_Critical,
       true,
       true,
       true,
       true,
       true,
       true,
       false,
       true,
       3,
       {"BodyPlayer1", "BodyPlayer2"},
       {"Critical_GO", "SuperPunchBtn1", "SuperPunchBtn2"}},
  };
  for (const Entry& e : entries) {
    // Adds the stage's name to each failure in this round, as all rows share the same check lines.
    SCOPED_TRACE(e.stage);
    game::TutorialScript* controller = t;
    (controller->*e.enter)();
    EXPECT_EQ(Touch()->Enabled(), e.touchOn);
    EXPECT_TRUE(Touch()->TutorialBool);
    // The table says what is allowed while the component stores what is blocked, hence the
    // negation; the opponent's attacks below are read the same way.
    EXPECT_EQ(!Touch()->No_Tutorial_Punches, e.punches);
    EXPECT_EQ(t->Joy_Stick_GO->ActiveSelf(), e.joystick);
    EXPECT_EQ(Combat()->Enabled(), e.aiOn);
    EXPECT_EQ(!Combat()->NoAttacksAIBool2, e.attacks);
    EXPECT_EQ(Combat()->TutorialBool, e.aiTutorial);
    EXPECT_EQ(Combat()->GroundBool2, e.ground);
    EXPECT_EQ(Mini()->TutorialBool, e.miniTutorial);
    EXPECT_EQ(Input()->SuperBtn1Int, e.kind);
    for (const char* name : e.shown) {
      // The search finds active objects, so a panel that should be visible must be found, and for
      // the hidden ones below null is the right answer.
      GameObject* o = GameObject::Find(name);
      EXPECT_TRUE(o != nullptr && o->ActiveSelf()) << name;
    }
    for (const char* name : e.hidden) EXPECT_EQ(GameObject::Find(name), nullptr) << name;
  }
  // From here on the checks look at what the last row, the critical stage, has left behind.
  EXPECT_FALSE(t->ATTACK_Btn3->ActiveSelf());
  EXPECT_TRUE(t->Player1GO->GetComponent<game::HealthScript>()->CountBlocking_Tutorial);
  EXPECT_TRUE(t->IfEventReady);
  auto* opponentHealth = t->Player2GO->GetComponent<game::HealthScript>();
  EXPECT_FALSE(opponentHealth->TutorialBool_Critical);
  // The counter is set one below its maximum, so the critical moment is close when the stage
  // begins.
  EXPECT_FLOAT_EQ(opponentHealth->CriticalCounter, static_cast<float>(opponentHealth->MaxStepsCounter - 1));
  EXPECT_FLOAT_EQ(Input()->DodgeChance, 0.0f);
  EXPECT_FALSE(t->JoyStick_Off_Check_Quit_GO->GetComponent<game::JoyStickShow>()->Playing_Bool);
}

// The steps in any order end the stage on the fourth; a repeated one changes nothing; the end
// switches the relay and the touch steps to big steps a second later and puts the fighters home.
TEST_F(TutorialSceneTest, StepsEndTheirStageOnTheFourthInAnyOrder) {
  Load();
  // The welcome step comes first, as it does for the player, and the second call opens the small
  // steps.
  t->Session_Movment_1();
  t->Session_Movment_3();
  // Moves the player off the home spot. Otherwise the check for it further down would hold even if
  // the stage's end moved nobody.
  t->Player1GO->GetTransform().SetPosition(t->StartPosPlayer1 + engine::Vector3(0.5f, 0.0f, 0.5f));
  auto* relay = t->Player1GO->GetComponent<game::Tutorial_Send>();
  relay->Tutorial_Send_MoveString("Right");
  relay->Tutorial_Send_MoveString("Right");
  // This step goes straight to the controller and not through the relay; both ways count towards
  // the same four.
  t->RecieveResult_Moevemnt_Backward_1();
  relay->Tutorial_Send_MoveString("left");  // names are exact
  relay->Tutorial_Send_MoveString("Left");
  // Right, Backward and Left make three. The second "Right" and the lower-case "left" add nothing.
  EXPECT_EQ(Lines("task done: small step"), 3);
  EXPECT_TRUE(Green(t->WalkRightGO.Get()));
  EXPECT_FALSE(Green(t->WalkForwardGO.Get()));
  EXPECT_EQ(Lines("stage end: small steps"), 0);
  relay->Tutorial_Send_MoveString("Forward");
  EXPECT_EQ(Lines("stage end: small steps"), 1);
  EXPECT_EQ(t->SoundGO->GetComponent<engine::AudioSource>()->Clip(), t->Yess) << "the end's sound, at once";
  // A step after the end must not end the stage a second time.
  relay->Tutorial_Send_MoveString("Forward");
  EXPECT_EQ(Lines("stage end: small steps"), 1);
  // At 0.9 seconds the switch is still to come and at 1.1 it is done, which pins the delay to
  // about one second.
  driver.StepSeconds(0.9f);
  EXPECT_FALSE(relay->SecondStageBool);
  EXPECT_TRUE(Touch()->No_BigSwipeBool);
  driver.StepSeconds(0.2f);
  EXPECT_TRUE(relay->SecondStageBool);
  EXPECT_FALSE(Touch()->No_BigSwipeBool);
  EXPECT_TRUE(t->Session1_Border_GO_2->ActiveSelf());
  EXPECT_FALSE(t->WalkingGrpGO->ActiveSelf());
  EXPECT_TRUE(AtHome(t->Player1GO.Get(), t->StartPosPlayer1));
  // Now the same names mark the big steps.
  relay->Tutorial_Send_MoveString("Backward");
  EXPECT_TRUE(t->BackwardBool_BIG);
  // "Jab" and "Uppercut" each mark their punch. "Body Punch" leaves the body punches open, so a
  // name the relay does not match is passed over.
  relay->Tutorial_Send_PunchString("Jab");
  relay->Tutorial_Send_PunchString("Uppercut");
  relay->Tutorial_Send_PunchString("Body Punch");
  EXPECT_TRUE(t->Jab_Bool);
  EXPECT_TRUE(t->UpperCut_Bool);
  EXPECT_FALSE(t->BodyPuncches_Bool);
  relay->TutorialBool = false;
  relay->Tutorial_Send_PunchString("Hook");
  EXPECT_FALSE(t->Hook_Bool) << "a relay that is off passes nothing";
}

TEST_F(TutorialSceneTest, TheDevelopersKeyEndsThePunchesWithoutColouringThem) {
  // Set before the scene loads and taken back at the end, because the build flag is static and
  // would carry over into later tests.
  engine::BuildInfo::SetDevelopmentBuild(true);
  Load();
  engine::InputScript script;
  std::string error;
  // The script taps the key at 0.1 and at 0.5 seconds of real time. The first checks come at 0.3,
  // between the two taps, and the last one at 0.7, after both.
  ASSERT_TRUE(engine::InputScript::Parse("clock realtime\n0.1 key tap z\n0.5 key tap z\n", script, error)) << error;
  engine::UiRuntime::Ensure().PlayInputScript(script);
  driver.StepSeconds(0.3f);
  EXPECT_TRUE(t->Jab_Bool && t->Hook_Bool && t->UpperCut_Bool && t->BodyPuncches_Bool);
  EXPECT_FALSE(Green(t->Jabs_GO.Get()));
  EXPECT_EQ(Lines("stage end: punches"), 1);
  driver.StepSeconds(0.4f);
  EXPECT_EQ(Lines("stage end: punches"), 2) << "each press starts the end again";
  engine::BuildInfo::SetDevelopmentBuild(false);
}

// Each of the two buttons gets its own kind, 1 for the punch and 2 for the kick. The stage ends
// once both have been pressed, whichever text is green.
TEST_F(TutorialSceneTest, SuperMovesSetTheirButtonsKindsOnceAndEndTogether) {
  Load();
  t->PressedSuperPunch();
  EXPECT_EQ(Input()->SuperBtn1Int, 1);
  // Clears the kind by hand so that a second press writing it again would show.
  Input()->SuperBtn1Int = 0;
  t->PressedSuperPunch();
  EXPECT_EQ(Input()->SuperBtn1Int, 0) << "only the first press sets the kind";
  EXPECT_EQ(Lines("stage end: super moves"), 0);
  t->PressedSuperKick1();
  EXPECT_EQ(Input()->SuperBtn2Int, 2);
  EXPECT_EQ(Lines("stage end: super moves"), 1);
  // The panels change after a wait, so they are looked at 2.1 seconds after the second button and
  // not at once.
  driver.StepSeconds(2.1f);
  EXPECT_TRUE(t->Next_Event_Block_GO->ActiveSelf());
  EXPECT_FALSE(t->AttackBar_GO->ActiveSelf());
}

// The second block ends the stage at once with its sound and colour, and the panels follow about a
// second later. A third block inside that wait raises the number in the text to 3/2 but must not
// start another end.
TEST_F(TutorialSceneTest, BlocksCountToTwoThenKeepCountingWithoutASecondEnd) {
  Load();
  t->Start_Blocking_Event();
  t->RecievesBlocks();
  EXPECT_EQ(t->BLock_Text->GetText(), "YOUR   BLOCKS   1/2");
  t->RecievesBlocks();
  EXPECT_EQ(t->BLock_Text->GetText(), "YOUR   BLOCKS   2/2");
  EXPECT_EQ(t->SoundGO->GetComponent<engine::AudioSource>()->Clip(), t->YouGotI2);
  EXPECT_TRUE(Green(t->Block_GO1->GetComponent<engine::Image>()));
  t->RecievesBlocks();
  EXPECT_EQ(t->BLock_Text->GetText(), "YOUR   BLOCKS   3/2");
  EXPECT_EQ(Lines("stage end: blocks"), 1);
  // The old panel still shows at 0.8 seconds and is gone at 1.0.
  driver.StepSeconds(0.8f);
  EXPECT_TRUE(t->Block_GO1->ActiveSelf());
  driver.StepSeconds(0.2f);
  EXPECT_FALSE(t->Block_GO1->ActiveSelf());
  EXPECT_FALSE(t->BlockBtnGO->ActiveSelf());
  EXPECT_TRUE(t->NextEventDogeGO->ActiveSelf());
  EXPECT_TRUE(t->DodgeBtnGO->ActiveSelf());
  // Between two stages the opponent is switched off, but its tutorial flag stays on for the stage
  // that follows.
  EXPECT_FALSE(Combat()->Enabled());
  EXPECT_TRUE(Combat()->TutorialBool);
}

TEST_F(TutorialSceneTest, ADodgeCountsOnlyOnceItsStageBegan) {
  Load();
  // Sent too early, before the stage began. The 3.5 seconds are longer than the wait of a counted
  // dodge, so a panel that was merely late would have shown by then.
  t->SendEndOfDodingEvent();
  driver.StepSeconds(3.5f);
  EXPECT_FALSE(t->NextEvent_ClinchGO->ActiveSelf());
  t->Start_Dodgeing_Event();
  t->SendEndOfDodingEvent();
  // 2.9 and then 3.1 seconds: the next panel appears about three seconds after the dodge.
  driver.StepSeconds(2.9f);
  EXPECT_FALSE(t->NextEvent_ClinchGO->ActiveSelf());
  driver.StepSeconds(0.2f);
  EXPECT_TRUE(t->NextEvent_ClinchGO->ActiveSelf());
  EXPECT_FALSE(t->DodgeBtnGO->ActiveSelf());
}

// A hint freezes the fight; its waits hold until the continue button lets time run again.
TEST_F(TutorialSceneTest, HintsFreezeTheFightAndTheirWaitsHoldUntilContinued) {
  Load();
  t->FreezeTutorial_Ground_PunchesHints();
  // The hint comes up after a short wait of its own, and time stops together with it.
  driver.StepSeconds(0.7f);
  EXPECT_TRUE(t->GroundHints_GO->ActiveSelf());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  // The elbow's mark waits on game time. At a time scale of 0 two seconds of frames do not move
  // that wait on, and after the continue button it needs its full second.
  t->PressedElbow();
  driver.StepSeconds(2.0f);
  EXPECT_FALSE(Green(t->Elbow_GO.Get())) << "frozen";
  t->ContinueWithGround_Punches();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_TRUE(t->GroundGrp->ActiveSelf());
  driver.StepSeconds(1.1f);
  EXPECT_TRUE(Green(t->Elbow_GO.Get()));
  // Every later ground phase shows the bottom hints.
  t->FreezeTutorial_Ground_PunchesHints();
  driver.StepSeconds(0.7f);
  // The count is what tells the first ground phase from the later ones: at 2 the bottom hints
  // appear.
  EXPECT_EQ(t->GroundCounter, 2);
  EXPECT_TRUE(t->Ground_Bottom_Hints->ActiveSelf());
  t->Continue_Bottom_Ground();
  EXPECT_FALSE(t->Ground_Bottom_Hints->ActiveSelf());
}

TEST_F(TutorialSceneTest, ASubmissionBeforeTheHammersReversalSkipsItButTheHammerStillCounts) {
  Load();
  // The hammer starts a wait, and the submission right after it falls inside that wait. When it is
  // over the hammer is marked as done, but the opponent's reversal is left out and time keeps
  // running.
  t->PressedHammer();
  t->PressedSubmission();
  EXPECT_TRUE(Green(t->Susbmission_GO.Get()));
  driver.StepSeconds(1.6f);
  EXPECT_TRUE(Green(t->Hammer_GO.Get()));
  EXPECT_FALSE(t->AI_Tackled_Event_GO->ActiveSelf());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);

  // Taking the flag back by hand makes the same hammer press lead to the reversal this time, which
  // shows that this flag decides between the two outcomes.
  t->Submission_Bool = false;
  t->PressedHammer();
  driver.StepSeconds(1.6f);
  EXPECT_TRUE(t->AI_Tackled_Event_GO->ActiveSelf());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  t->Continue_Ground_After_Tackle();
  EXPECT_FALSE(t->AI_Tackled_Event_GO->ActiveSelf());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(TutorialSceneTest, ContinueWithClinchHidesTheHintOfTheClinchCounted) {
  Load();
  struct Case {
    int counter;
    bool clinchHintShown, kneeHintShown;
  };
  // Count 1 hides the clinch hint, count 2 the knee hint, and count 3 neither of them.
  for (const Case& c : {Case{1, false, true}, Case{2, true, false}, Case{3, true, true}}) {
    SCOPED_TRACE(c.counter);
    t->EndOF_CLinch_COutner = c.counter;
    // Both hints are shown, the bar is hidden and time is stopped before each call, so whatever is
    // different afterwards was done by the call itself.
    t->NextEvent_ClinchGO_Hint->SetActive(true);
    t->KNee_CLinch_Hints_GO->SetActive(true);
    t->MinibarGO->SetActive(false);
    engine::Time::SetTimeScale(0.0f);
    t->ContinueWithClinch();
    EXPECT_EQ(t->NextEvent_ClinchGO_Hint->ActiveSelf(), c.clinchHintShown);
    EXPECT_EQ(t->KNee_CLinch_Hints_GO->ActiveSelf(), c.kneeHintShown);
    EXPECT_TRUE(t->MinibarGO->ActiveSelf());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  }
}

// The first clinch leads to the knee clinch, the second to the ground lesson.
TEST_F(TutorialSceneTest, ClinchEndsLeadOnByTheirCount) {
  Load();
  // These two calls stand for one whole clinch. The same pair is repeated below with nothing else
  // changed, so the different panel can come only from the count the controller keeps.
  t->FreezeTutorial_Clinch();
  t->EndOf_Clinch_Event_Tutorial();
  driver.StepSeconds(1.3f);
  EXPECT_TRUE(t->Knee_Clinch_Border_GO->ActiveSelf());
  EXPECT_FALSE(t->Next_Event_Ground->ActiveSelf());
  t->FreezeTutorial_Clinch();
  t->EndOf_Clinch_Event_Tutorial();
  driver.StepSeconds(1.3f);
  EXPECT_TRUE(t->Next_Event_Ground->ActiveSelf());
  EXPECT_TRUE(AtHome(t->Player2GO.Get(), t->StartPosPlayer2));
}

// The rage stage shows the player's rage object, drawing at 100 % every second, with its
// tutorial flag on: the rage starts at the first draw and its end, 8.75 s on, ends the stage.
TEST_F(TutorialSceneTest, TheRageStageStartsThePlayersRageWhoseEndEndsTheStage) {
  Load();
  auto* rage = t->Rage_SoundGO->GetComponent<game::RandomRage>();
  ASSERT_NE(rage, nullptr);
  EXPECT_FALSE(rage->AIBool);
  EXPECT_FLOAT_EQ(rage->RandomRangePercentage, 100.0f);
  EXPECT_FLOAT_EQ(rage->Interval, 1.0f);
  EXPECT_EQ(rage->TutorialGO.Get(), &t->GetGameObject());
  EXPECT_FALSE(rage->TutorialBool);
  // Two seconds would be enough for a draw at an interval of one second, and at 100 % that draw
  // would succeed; the hidden object must not make it.
  driver.StepSeconds(2.0f);
  EXPECT_FALSE(rage->RageBoolOnce) << "hidden, it draws nothing";
  t->Start_Rage_Event();
  EXPECT_TRUE(rage->TutorialBool);
  // The first draw comes within a second, so 1.5 leaves some room. The limit of 9 seconds below
  // does the same for the 8.75 seconds of the rage.
  ASSERT_TRUE(Until([&] { return rage->RageBool; }, 1.5f));
  EXPECT_FALSE(t->Critical_GO->ActiveSelf());
  ASSERT_TRUE(Until([&] { return t->Critical_GO->ActiveSelf(); }, 9.0f));
  EXPECT_FALSE(t->Rage_SoundGO->ActiveSelf());
  EXPECT_EQ(Lines("Tutorial: stage end: rage"), 1);
}

TEST_F(TutorialSceneTest, TheRageEndPlacesTheFightersOnTheCriticalMarks) {
  Load();
  t->Start_Rage_Event();
  // The end is called directly, which saves waiting for the rage to run out.
  t->Reset_Rage_Event();
  const engine::Vector3 p1 = t->Player1GO->GetTransform().Position();
  const engine::Vector3 mark = t->CriticalPos1->GetTransform().Position();
  EXPECT_FLOAT_EQ(p1.x, mark.x);
  EXPECT_FLOAT_EQ(p1.z, mark.z);
  // The mark gives the place on the floor, while the height stays that of the start position.
  EXPECT_FLOAT_EQ(p1.y, t->StartPosPlayer1.y);
  // Brings an angle into the range from 0 to 360, since the same direction may be read back a full
  // turn apart. The remainder keeps the sign, so -10 stays -10 and becomes 350 by the addition;
  // 449 becomes 89.
  auto yaw = [](float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0.0f ? d + 360.0f : d;
  };
  EXPECT_NEAR(yaw(t->Player1GO->GetTransform().EulerAngles().y), yaw(t->StartRotationPlayer1.y + 179.0f), 0.01f);
  EXPECT_NEAR(yaw(t->Player2GO->GetTransform().EulerAngles().y), yaw(t->StartRotationPlayer2.y + 180.5f), 0.01f);
  EXPECT_EQ(t->Main_Cam->GetTransform().Position(), t->CamPos2->GetTransform().Position());
  EXPECT_TRUE(t->Critical_GO->ActiveSelf());
  EXPECT_FALSE(t->Rage_SoundGO->ActiveSelf());
  EXPECT_FALSE(Combat()->TutorialBool);
  EXPECT_FALSE(t->Player1GO->GetComponent<game::LookAtScript>()->Enabled());
}

TEST_F(TutorialSceneTest, TheCriticalEndHidesBothFightersAndShowsTheBoost) {
  Load();
  // Enters the critical stage first, so its end is called from the state it normally follows.
  t->Start_Critical();
  t->CriticalEventEnd2();
  EXPECT_FALSE(t->Player1GO->ActiveSelf());
  EXPECT_FALSE(t->Player2GO->ActiveSelf());
  EXPECT_TRUE(t->Boost->ActiveSelf());
  // With its script off, nothing in that script moves the camera away from the start position
  // checked next.
  EXPECT_FALSE(t->Main_Cam->GetComponent<game::CameraScript>()->Enabled());
  EXPECT_EQ(t->Main_Cam->GetTransform().Position(), t->StartCamPos);
  t->Start_Coins();
  EXPECT_TRUE(t->CoinsGO->ActiveSelf());
  EXPECT_FALSE(t->Boost->ActiveSelf());
}

TEST_F(TutorialSceneTest, TheRewardIsPaidOnceAndSaturates) {
  Load();
  auto& prefs = game::Stores::Prefs();
  // Starting from 100, the reward of 2500 gives 2600.
  prefs.SetInt("Silver", 100);
  t->Start_Coins();
  t->END_TUTORIAL();
  EXPECT_EQ(prefs.GetInt("Silver"), 2600);
  EXPECT_EQ(prefs.GetInt("CompletedTutorial"), 1);
  EXPECT_TRUE(t->Completed_10K_COins_GO->ActiveSelf());
  EXPECT_TRUE(t->End_TutoriaL_GO->ActiveSelf());
  EXPECT_FALSE(t->CoinsGO->ActiveSelf());
  // Hidden by hand so that the second completion would be caught if it showed the reward panel
  // again.
  t->Completed_10K_COins_GO->SetActive(false);
  t->END_TUTORIAL();
  EXPECT_EQ(prefs.GetInt("Silver"), 2600) << "a second completion pays nothing";
  EXPECT_FALSE(t->Completed_10K_COins_GO->ActiveSelf());

  // Clearing the flag makes the reward due once more. Adding 2500 to a value 10 below the largest
  // int would overflow, so the sum has to stop at that largest value.
  prefs.SetInt("CompletedTutorial", 0);
  prefs.SetInt("Silver", std::numeric_limits<int>::max() - 10);
  t->END_TUTORIAL();
  EXPECT_EQ(prefs.GetInt("Silver"), std::numeric_limits<int>::max());
}

TEST_F(TutorialSceneTest, TheExitGoesToCustomizationUnlessTheEndWasMarked) {
  struct Case {
    int marked;  // -1: the key is absent
    const char* scene;
  };
  // A missing key behaves like 0, and 7 behaves like 1, so the exit does not depend on the mark
  // being exactly 1.
  for (const Case& c :
       {Case{-1, "Customization"}, Case{0, "Customization"}, Case{1, "MainMenu"}, Case{7, "MainMenu"}}) {
    SCOPED_TRACE(c.marked);
    if (c.marked >= 0) {
      game::Stores::Prefs().SetInt("FirstTimeTutorialEnded", c.marked);
    } else {
      // Removed explicitly, so this case does not depend on being the first in the list.
      game::Stores::Prefs().DeleteKey("FirstTimeTutorialEnded");
    }
    // Loaded anew in each round, because the exit of the round before has left the tutorial.
    Load();
    t->LoadLevel();
    driver.StepFrames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), c.scene);
  }
}

TEST_F(TutorialSceneTest, ThePartChoiceIsStoredButTheTutorialStartsWithTheWhole) {
  // The choice is made on an object of its own before the tutorial is loaded, so it can reach the
  // tutorial only through the stored preference.
  auto* selection = GameObject::Create("Parts")->AddComponent<game::Tutorial_Selection>();
  selection->TutorialSelection(2);
  EXPECT_EQ(game::Stores::Prefs().GetInt("TutorialChoosen"), 2);
  Load();
  // Although 2 is stored, the controller holds 0 and the welcome panel is up, so the lesson begins
  // at its start and not at the ground part.
  EXPECT_EQ(t->GetSelected_Tutorial, 0);
  EXPECT_TRUE(t->Welcome_Border->ActiveSelf());
  EXPECT_FALSE(t->Next_Event_Ground->ActiveSelf());
}

}  // namespace

namespace {

TEST_F(TutorialSceneTest, AShortSuperListIsFilledToThreeWithAWarning) {
  Load();
  // The lists are cut down after the scene has started, and Start() is then called by hand to run
  // its set-up again on them.
  Input()->SuperPunchesF = {7};
  Input()->SuperKicksF = {};
  engine::LogCapture log;
  t->Start();
  // The whole list is rewritten and not just topped up: the 7 that was there is replaced as well.
  EXPECT_EQ(Input()->SuperPunchesF, (std::vector<std::int32_t>{103, 103, 103}));
  EXPECT_EQ(Input()->SuperKicksF, (std::vector<std::int32_t>{22, 22, 22}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "a super list of 1 entries is filled to three"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "a super list of 0 entries is filled to three"));
}

}  // namespace
