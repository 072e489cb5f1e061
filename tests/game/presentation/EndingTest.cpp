/*
 * Runs the end of a fight on a simulated clock and checks when each camera, pose, flag and panel
 * changes. The fixture puts the director, the controls, the ending and the points decision on one
 * object and shares a single board between the ending and the decision. A test sets the result
 * flags, starts a step through StartEndScene, WinPoints, a skip or StartRoutine, and then measures
 * the waits with Until. The main path goes from the knock-out to the ropes, the replay, the arena
 * view, the celebration and the board; decisions and skips join it further along. Later tests
 * start single steps directly, so they set by hand what an earlier step would have left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/ReplayRecorder.h"
#include "engine/stores/PreferenceStore.h"
#include "game/common/Stores.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/Controller.h"
#include "game/presentation/Ending.h"
#include "game/presentation/ReplayCams.h"
#include "game/presentation/ReplayScript.h"
#include "game/presentation/Sounds.h"
#include "game/presentation/WinBoard.h"
#include "game/presentation/WinScript.h"
#include "game/presentation/WinningByPoints.h"
#include "tests/game/support/FightAnimatorFixture.h"
#include "tests/game/support/GameContentFixture.h"

using engine::GameObject;
using engine::Time;

namespace {

// The fight scene's end: the controller object with the director, the ending and the points
// decision; two fighters; the ending's cameras, replay recorder and overlay, and the board.
class EndingTest : public ::testing::Test {
 protected:
  // Each step is 0.01 s, so the usual tolerance of 0.02 in the timing checks allows two frames.
  EndingTest() : driver(content.engine, 0.01f) {
    GameObject* logic = GameObject::Create("GameLogic");
    start = logic->AddComponent<game::StartScript>();
    start->SetEnabled(false);  // the director only holds its referees and flags here
    controller = logic->AddComponent<game::Controller>();
    ending = logic->AddComponent<game::Ending>();
    points = logic->AddComponent<game::WinningByPoints>();
    p1 = Fighter("Player1");
    p2 = Fighter("Player2");
    // Only the second fighter gets the AI components; both carry the input, health and look-at
    // scripts from Fighter.
    p2->AddComponent<game::AICombat>()->SetEnabled(false);
    p2->AddComponent<game::AIMovement>();
    ending->Player1GO = p1;
    ending->Player2GO = p2;
    points->Player1 = p1;
    points->Player2 = p2;
    ending->MainCamGO = Object("MainCam", true);
    ending->EndingCam1GO = Object("RopesCam", false);
    ending->EndingCamArenaView = Object("ArenaView", false);
    ending->LastCamGO = Object("LastCam", false);
    ending->VeryLastCamAngle = Object("BoardCam", false);
    ending->SkipGO = Object("Skip", false);
    ending->recordingPanel = Object("ReplayPanel", false);
    ending->fenceSequence = Object("Fence", false);
    for (int i = 0; i < 3; ++i) ending->replayCams.emplace_back(Object("ReplayCam" + std::to_string(i), false));
    GameObject* recorderObject = Object("Recorder", true);
    recorder = recorderObject->AddComponent<engine::ReplayRecorder>();
    // Asks for recording from the start, so that the ropes step has a recording to end.
    recorder->recordOnStart = true;
    ending->recordScript = recorderObject;
    GameObject* boardObject = Object("WinBoard", false);
    board = boardObject->AddComponent<game::WinBoard>();
    board->SetEnabled(false);  // its own start is tested on its own
    ending->WinboardGO = boardObject;
    // The decision and the ending write to the same board, so the tests can read the results of
    // both through `board`.
    points->WinBoardGO = boardObject;
    driver.StepFrame();
  }

  GameObject* Object(const std::string& name, bool active) {
    GameObject* o = GameObject::Create(name);
    o->SetActive(active);
    return o;
  }

  // Both fighters get the shared fight controller, whose parameters ("KO", "EndingInt", "Attack",
  // "StopFightBool") are what the tests read back. No audio source or ragdoll is added here; a
  // test that needs sound adds its own source.
  GameObject* Fighter(const std::string& name) {
    GameObject* f = GameObject::Create(name);
    f->AddComponent<engine::Animator>()->SetController(gametest::FightController());
    f->AddComponent<engine::Rigidbody>();
    f->AddComponent<game::InputScript>();
    f->AddComponent<game::HealthScript>();
    f->AddComponent<game::LookAtScript>();
    return f;
  }

  // Steps until the condition holds; the game time from the call when it did.
  double Until(const std::function<bool()>& condition, float maxSeconds = 60.0f) {
    const double from = Time::GameTime();
    // EXPECT is used because an ASSERT cannot return from a function with a value. On a timeout
    // the test is marked failed but goes on with the time spent so far.
    EXPECT_TRUE(driver.StepUntil(condition, maxSeconds));
    return Time::GameTime() - from;
  }

  int Int(GameObject* f, const char* name) { return f->GetComponent<engine::Animator>()->GetInteger(name); }

  // content is declared before driver because the driver is constructed from content.engine.
  gametest::GameContentFixture content;
  engine::HeadlessDriver driver;
  game::StartScript* start = nullptr;
  game::Controller* controller = nullptr;
  game::Ending* ending = nullptr;
  game::WinningByPoints* points = nullptr;
  game::WinBoard* board = nullptr;
  engine::ReplayRecorder* recorder = nullptr;
  GameObject* p1 = nullptr;
  GameObject* p2 = nullptr;
};

}  // namespace

TEST_F(EndingTest, AStandingKnockOutRunsTheMomentTheRopesTheReplayAndTheCelebration) {
  engine::LogCapture log;
  ending->Player1WinsBool = true;
  ending->KO_Bool = true;
  // The first part of the ending runs inside this call: the slow motion and the disabled controls
  // are checked below before any frame has passed.
  ending->StartEndScene(5);
  EXPECT_EQ(ending->LastPunchInt, 5);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
  EXPECT_FALSE(controller->Enabled());
  EXPECT_FALSE(p2->GetComponent<game::AICombat>()->Enabled());
  // Each Until counts from its own call, so the spans add up: 0.5 + 0.2 + 0.75 + 1.25 = 2.7 s to
  // the ropes. "KO" is a pulse of 0.2 s on the winner, set to 100 and then back to 0, while the
  // loser's stays 0.
  EXPECT_NEAR(Until([&] { return Int(p1, "KO") == 100; }), 0.5, 0.02);
  EXPECT_EQ(Int(p2, "KO"), 0);
  EXPECT_NEAR(Until([&] { return Int(p1, "KO") == 0; }), 0.2, 0.02);
  EXPECT_NEAR(Until([&] { return Time::TimeScale() == 1.0f; }), 0.75, 0.02);
  EXPECT_NEAR(Until([&] { return ending->EndingCam1GO->ActiveSelf(); }), 1.25, 0.02);  // the ropes at 2.7 s
  EXPECT_FALSE(ending->MainCamGO->ActiveSelf());
  EXPECT_FALSE(recorder->IsRecording());
  EXPECT_FLOAT_EQ(p1->GetComponent<game::HealthScript>()->life, 1000000.0f);
  EXPECT_NEAR(Until([&] { return ending->recordingPanel->ActiveSelf(); }), 4.5, 0.02);  // the replay at 7.2 s
  EXPECT_TRUE(recorder->IsReplaying());
  EXPECT_FLOAT_EQ(recorder->PlaybackTimeScale(), 0.5f);
  EXPECT_TRUE(ending->replayCams[0]->ActiveSelf());
  driver.StepSeconds(30.0f);  // the replay runs until its control is pressed
  EXPECT_TRUE(ending->recordingPanel->ActiveSelf());
  EXPECT_FALSE(ending->EndingCamArenaView->ActiveSelf());
  // The handover happens within the call, with no frame between: the replay stops, its panel
  // closes, and the arena view and the skip button appear together.
  ending->SkipRecording();
  EXPECT_FALSE(recorder->IsReplaying());
  EXPECT_FALSE(ending->recordingPanel->ActiveSelf());
  EXPECT_TRUE(ending->EndingCamArenaView->ActiveSelf());
  EXPECT_TRUE(ending->SkipGO->ActiveSelf());
  EXPECT_NEAR(Until([&] { return ending->LastCamGO->ActiveSelf(); }), 5.0, 0.02);
  // The loser gets the fixed value 201 while the winner gets one from 1 to 6, so only the range
  // can be checked for him.
  EXPECT_NEAR(Until([&] { return Int(p2, "EndingInt") == 201; }), 0.5, 0.02);
  EXPECT_GE(Int(p1, "EndingInt"), 1);
  EXPECT_LE(Int(p1, "EndingInt"), 6);
  EXPECT_FALSE(ending->SkipGO->ActiveSelf());
  // The board learns how the fight was won while its object is still inactive, 4 s before it is
  // shown.
  EXPECT_TRUE(board->YouWonByKOBool);
  EXPECT_NEAR(Until([&] { return board->GetGameObject().ActiveSelf(); }), 4.0, 0.02);
  EXPECT_TRUE(ending->VeryLastCamAngle->ActiveSelf());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// A knock-out of the player: how the player won is never set on the board.
TEST_F(EndingTest, AKnockOutOfThePlayerSetsNoWinFlagAndAMissingRagdollIsOnlyAWarning) {
  engine::LogCapture log;
  ending->Player1WinsBool = false;
  ending->KO_Bool = true;
  // The fixture's fighters have no ragdoll, so this option leads to the warning checked at the end
  // and the ending has to carry on without one.
  ending->useRagdollOnKO = true;
  ending->EndingOnGroundBool = true;  // no replay: straight from the ropes to the celebration
  ending->StartEndScene(4);
  // One span covers the waits that the knock-out test checks one by one: 2.7 s to the ropes and
  // 4.5 s more make 7.2 s. The celebration thus begins at the moment the replay would have, and
  // the wider tolerance leaves room for several waits that each end on a frame.
  EXPECT_NEAR(Until([&] { return ending->LastCamGO->ActiveSelf(); }), 7.2, 0.06);
  EXPECT_FALSE(ending->recordingPanel->ActiveSelf());
  // The roles are swapped here: the beaten player takes the loser's 201.
  EXPECT_NEAR(Until([&] { return Int(p1, "EndingInt") == 201; }), 0.5, 0.02);
  EXPECT_FALSE(board->YouWonByKOBool);
  // Only the lower bound is tested; Until itself fails if the board has not appeared after 60 s.
  EXPECT_TRUE(Until([&] { return board->GetGameObject().ActiveSelf(); }) > 3.9);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No ragdoll on 'Player1'"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(EndingTest, APointsDecisionFreezesTheFightAndGoesStraightToTheArenaView) {
  // Equal points exercise the tie rule. The scores reach the board and the fight freezes inside
  // WinPoints, while the winner is declared only after the wait.
  points->Player1Points2 = 37;
  points->Player2Points2 = 37;
  points->WinPoints();
  EXPECT_EQ(board->Player1_WinningByPoints, 37);
  EXPECT_FALSE(board->WinningByPointsBool);  // the flag comes 3 s later
  EXPECT_TRUE(p1->GetComponent<engine::Animator>()->GetBool("StopFightBool"));
  EXPECT_TRUE(p2->GetComponent<engine::Animator>()->GetBool("StopFightBool"));
  EXPECT_FALSE(controller->Enabled());
  EXPECT_FALSE(start->Enabled());
  EXPECT_FALSE(p1->GetComponent<game::InputScript>()->Enabled());
  EXPECT_FALSE(p2->GetComponent<game::AIMovement>()->Enabled());
  EXPECT_NEAR(Until([&] { return ending->WinnerByDecissionBool; }), 3.0, 0.02);
  EXPECT_TRUE(ending->Player1WinsBool);  // a tie goes to the player
  EXPECT_TRUE(board->WinningByPointsBool);
  // No punch ended the fight, so the value is 0, where a knock-out carries the number given to
  // StartEndScene.
  EXPECT_EQ(ending->LastPunchInt, 0);
  // With the skip flag already set, the flow passes over the ropes camera and the replay and
  // begins at the arena view.
  EXPECT_TRUE(ending->SkipBool);
  EXPECT_TRUE(ending->EndingCamArenaView->ActiveSelf());
  EXPECT_FALSE(ending->EndingCam1GO->ActiveSelf());
  // The same 5.0 s of arena view and 0.5 s to the poses as after a skipped replay, measured here
  // in one span.
  EXPECT_NEAR(Until([&] { return Int(p2, "EndingInt") == 201; }), 5.5, 0.06);
  EXPECT_NEAR(Until([&] { return board->GetGameObject().ActiveSelf(); }), 4.0, 0.02);
  EXPECT_FALSE(ending->recordingPanel->ActiveSelf());  // never a replay
  EXPECT_FALSE(board->YouWonByKOBool);
}

TEST_F(EndingTest, TheSkipRunsOnceAndTheReplayCamerasWrapAround) {
  ending->Player1WinsBool = true;
  ending->SkipEnding();
  const double after = Time::GameTime();
  ending->SkipEnding();  // a second press does nothing
  // The loser's pose comes 0.5 s into the celebration, so 0.6 s is just enough to see it.
  driver.StepSeconds(0.6f);
  EXPECT_EQ(Int(p2, "EndingInt"), 201);
  EXPECT_GT(Time::GameTime(), after);
  // The counter wraps at both ends of the three cameras: right from 2 gives 0 and left from 0
  // gives 2. The two rows from 1 are plain steps.
  struct Case {
    int counter;
    bool right;
    int shown;
  } cases[] = {{2, true, 0}, {0, false, 2}, {1, true, 2}, {1, false, 0}};
  for (const Case& c : cases) {
    ending->replayCamCounter = c.counter;
    c.right ? ending->SwitchReplayRight() : ending->SwitchReplayLeft();
    EXPECT_EQ(ending->replayCamCounter, c.shown);
    // Exactly one camera may be on after a switch, so the other two are checked as well.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ending->replayCams[i]->ActiveSelf(), i == c.shown);
  }
  // With a single camera both directions have to land on index 0 again.
  ending->replayCams.resize(1);
  ending->replayCamCounter = 0;
  ending->SwitchReplayRight();
  EXPECT_EQ(ending->replayCamCounter, 0);
  ending->SwitchReplayLeft();
  EXPECT_EQ(ending->replayCamCounter, 0);
}

// The playback gives each fighter a slowed punch of the list, silences the commentator and shows
// the walking referee unless the referee option is off (1); an unset option counts as on (2).
TEST_F(EndingTest, ThePlaybackPitchesThePunchesHidesTheCommentatorAndFollowsTheRefereeOption) {
  GameObject* sounds = Object("Sounds", true);
  auto* soundsScript = sounds->AddComponent<game::Sounds>();
  soundsScript->comSource = Object("Commentator", true);
  // The playback finds the commentator and the referees through the director, so they are hung on
  // `start` and not on the ending.
  start->SoundsGO = sounds;
  start->Ref_AI = Object("Ref_AI", false);
  start->Ref_AI_Brawling = Object("Ref_AI_Brawling", false);
  for (GameObject* fighter : {p1, p2}) fighter->AddComponent<engine::AudioSource>();
  // Which clip a fighter gets is not fixed, so either name is accepted below.
  ending->pitchedReplayPunch = {engine::AudioClip::WithLength("Pitched A", 1.0f),
                                engine::AudioClip::WithLength("Pitched B", 1.0f)};
  // The routine runs up to its first wait as soon as it is started, which is why the results can
  // be read without stepping a frame.
  ending->StartRoutine(ending->EndingPlayBack());
  for (GameObject* fighter : {p1, p2}) {
    const auto clip = fighter->GetComponent<engine::AudioSource>()->Clip();
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->Name() == "Pitched A" || clip->Name() == "Pitched B") << clip->Name();
  }
  EXPECT_FALSE(soundsScript->comSource->ActiveSelf());
  EXPECT_TRUE(start->Ref_AI->ActiveSelf());
  EXPECT_FALSE(start->Ref_AI_Brawling->ActiveSelf());

  game::Stores::Prefs().SetInt("Options_RefSettings", 1);
  // The first playback left the referee on, so finding him off now shows that option 1 actively
  // hides him.
  ending->StartRoutine(ending->EndingPlayBack());
  EXPECT_FALSE(start->Ref_AI->ActiveSelf());
}

// Empty camera and clip lists leave the playback and the switches without effect, not broken.
TEST_F(EndingTest, AReplayWithoutCamerasOrPitchedPunchesStillPlaysAndEnds) {
  engine::LogCapture log;
  ending->replayCams.clear();
  ending->pitchedReplayPunch.clear();
  // The player has a source, so a null clip below comes from the empty list. The opponent has
  // none, and the playback has to cope with that as well.
  p1->AddComponent<engine::AudioSource>();
  ending->StartRoutine(ending->EndingPlayBack());
  EXPECT_EQ(p1->GetComponent<engine::AudioSource>()->Clip(), nullptr);
  EXPECT_FALSE(ending->MainCamGO->ActiveSelf());
  ending->SwitchReplayRight();
  ending->SwitchReplayLeft();
  // With no cameras there is no index to wrap to, so the counter stays where it was.
  EXPECT_EQ(ending->replayCamCounter, 0);
  ending->SkipRecording();
  EXPECT_TRUE(ending->EndingCamArenaView->ActiveSelf());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// A replay camera aims at its fighter's head every frame and, when set, glides forward.
TEST_F(EndingTest, AReplayCameraAimsAtTheChosenHeadAndGlidesForward) {
  for (GameObject* fighter : {p1, p2}) {
    // The node name has to match the one ReplayCams searches for. Passing false to SetParent keeps
    // local coordinates, and the head is then set 1.6 above the fighter's origin.
    GameObject* head = GameObject::Create("mixamorig:Head");
    head->GetTransform().SetParent(&fighter->GetTransform(), false);
    head->GetTransform().SetLocalPosition({0.0f, 1.6f, 0.0f});
  }
  p1->GetTransform().SetPosition({-1.0f, 0.0f, 0.0f});
  p2->GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
  // Created inactive so that the fighters and the offset are in place before activation looks for
  // the heads.
  GameObject* camera = Object("Replay", false);
  camera->GetTransform().SetPosition({0.0f, 1.6f, -4.0f});
  auto* replay = camera->AddComponent<game::ReplayCams>();
  replay->Player1 = p1;
  replay->Player2 = p2;
  replay->OffsetPlayer = {0.0f, 0.2f, 0.0f};
  camera->SetActive(true);  // finds the heads
  ASSERT_TRUE(replay->Player2Head);
  auto aimsAt = [&](GameObject* fighter) {
    // The aim point is the head plus the offset: 1.6 + 0.2 = 1.8 above the fighter, so (1, 1.8, 0)
    // for the opponent.
    const engine::Vector3 head = fighter->GetTransform().Position() + engine::Vector3(0.0f, 1.8f, 0.0f);
    const engine::Vector3 to = (head - camera->GetTransform().Position()).Normalized();
    // Both vectors have length 1, so the product is the cosine of the angle between them; 0.999
    // allows about 2.6 degrees.
    return engine::Vector3::Dot(camera->GetTransform().Forward(), to) > 0.999f;
  };
  driver.StepFrame();
  EXPECT_TRUE(aimsAt(p2));
  const engine::Vector3 still = camera->GetTransform().Position();
  // The flag picks the target: unset aims at Player2, set aims at Player1. The glide is switched
  // on separately by ReplayCamBool.
  replay->Player1WinsBool = true;
  replay->ReplayCamBool = true;
  replay->SpeedOfCam = 0.5f;
  driver.StepSeconds(0.5f);
  EXPECT_TRUE(aimsAt(p1));
  const float moved = engine::Vector3::Distance(still, camera->GetTransform().Position());
  // The bounds are loose on purpose of the check: the camera must have moved, but must not have
  // jumped.
  EXPECT_GT(moved, 0.05f);
  EXPECT_LT(moved, 1.0f);
}

// The re-enactment: three fixed cameras, 2.5 s each, the winner throwing the finishing blow again
// from its pose each time, then the arena view; a skip stops the chain.
TEST_F(EndingTest, TheReEnactmentRepeatsTheBlowFromThreeCamerasThenShowsTheArena) {
  GameObject* winnerSpot = Object("KO_Winner", true);
  winnerSpot->GetTransform().SetPosition({-0.45f, 1.01f, 0.0f});
  GameObject* loserSpot = Object("KO_Looser", true);
  loserSpot->GetTransform().SetPosition({0.45f, 1.01f, 0.0f});
  ending->KO_Winner_Transform = winnerSpot;
  ending->KO_Looser_Transform = loserSpot;
  GameObject* cams[3];
  for (int i = 0; i < 3; ++i) {
    cams[i] = Object("Fixed" + std::to_string(i), false);
    // The step turns on colour correction on the camera, so each object needs a Camera component.
    cams[i]->AddComponent<engine::Camera>();
  }
  ending->ReplayCamGO1 = cams[0];
  ending->ReplayCamGO2 = cams[1];
  ending->ReplayCamGO3 = cams[2];
  ending->replayDisclaimerText = Object("Disclaimer", false);
  ending->Player1WinsBool = true;
  // Ending3 is started without StartEndScene, so the finishing punch is set by hand; it comes back
  // as the winner's "Attack" value.
  ending->LastPunchInt = 3;
  ending->StartRoutine(ending->Ending3());
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.65f);
  EXPECT_TRUE(cams[0]->ActiveSelf());
  EXPECT_TRUE(cams[0]->GetComponent<engine::Camera>()->ColorCorrection());
  EXPECT_TRUE(ending->replayDisclaimerText->ActiveSelf());
  EXPECT_EQ(Int(p1, "Attack"), 3);
  // Exact equality holds because the fighters are placed on the spots at once and do not walk
  // there.
  EXPECT_EQ(p1->GetTransform().Position(), winnerSpot->GetTransform().Position());
  EXPECT_EQ(p2->GetTransform().Position(), loserSpot->GetTransform().Position());
  // Every camera has 2.5 s, so the third appears at 5.0 s and the arena view at 7.5 s.
  EXPECT_NEAR(Until([&] { return cams[1]->ActiveSelf(); }), 2.5, 0.02);
  EXPECT_FALSE(cams[0]->ActiveSelf());
  EXPECT_FALSE(controller->Enabled());  // the second step freezes the controls again
  EXPECT_NEAR(Until([&] { return cams[2]->ActiveSelf(); }), 2.5, 0.02);
  EXPECT_NEAR(Until([&] { return ending->EndingCamArenaView->ActiveSelf(); }), 2.5, 0.02);
  EXPECT_FALSE(cams[2]->ActiveSelf());

  // Only the second or the third fixed camera.
  ending->ReplayCam3();
  // The two calls are made in reverse order to show that each one also switches the other's camera
  // off.
  EXPECT_TRUE(cams[2]->ActiveSelf());
  ending->ReplayCam2();
  EXPECT_TRUE(cams[1]->ActiveSelf());
  EXPECT_FALSE(cams[2]->ActiveSelf());
  EXPECT_FALSE(ending->MainCamGO->ActiveSelf());
}

TEST_F(EndingTest, ASkipDuringTheReEnactmentStopsItsChain) {
  GameObject* second = Object("Fixed2", false);
  ending->ReplayCamGO2 = second;
  ending->StartRoutine(ending->Ending3());
  // The flag is raised after the first step has already run, so the chain has to notice it when
  // its wait ends. Three seconds go past the 2.5 s at which the second camera would have come on.
  ending->SkipBool = true;
  driver.StepSeconds(3.0f);
  EXPECT_FALSE(second->ActiveSelf());
}

// The older flow: Win freezes the fight and aims the replay cameras at the knocked-out player;
// the celebration shows his celebration camera, then the win cameras one after the other.
TEST_F(EndingTest, TheOlderFlowReplaysAndCelebratesThroughItsCameras) {
  // Both older scripts go on the object that already holds the director and the controls, which
  // Win disables.
  GameObject& logic = start->GetGameObject();
  auto* replay = logic.AddComponent<game::ReplayScript>();
  auto* win = logic.AddComponent<game::WinScript>();
  replay->Player1 = win->Player1 = p1;
  replay->Player2 = win->Player2 = p2;
  GameObject* replayCams[3];
  for (int i = 0; i < 3; ++i) {
    // Only the first replay camera starts active, and the other two still have to receive the flag
    // from Win.
    replayCams[i] = Object("OldReplay" + std::to_string(i), i == 0);
    replayCams[i]->AddComponent<game::ReplayCams>();
  }
  replay->ReplayCam1 = replayCams[0];
  replay->ReplayCam2 = replayCams[1];
  replay->ReplayCam3 = replayCams[2];
  replay->MainCamera = ending->MainCamGO;
  replay->CelebrationCamPlayerWin = Object("CelebrationWin", false);
  replay->CelebrationCamPlayer1Loose = Object("CelebrationLoose", false);
  // Both scripts refer to the same first win camera, which is where the celebration passes from
  // one to the other.
  replay->WinCamera1 = win->WinCamera1 = Object("WinCam1", false);
  win->WinCamera2 = Object("WinCam2", false);
  win->OldCarema = ending->MainCamGO;
  win->ButtonsGO = Object("Buttons", true);

  // The argument true marks Player1 as the one knocked out, which is why the celebration below
  // uses the camera for his loss.
  win->Win(true);
  EXPECT_TRUE(win->Player1KOs);
  EXPECT_TRUE(replay->Playerbool);
  EXPECT_FALSE(controller->Enabled());
  EXPECT_FALSE(start->Enabled());
  EXPECT_FALSE(win->ButtonsGO->ActiveSelf());
  EXPECT_FALSE(p2->GetComponent<game::AICombat>()->Enabled());
  for (GameObject* cam : replayCams) EXPECT_TRUE(cam->GetComponent<game::ReplayCams>()->Player1WinsBool);
  replay->SecondCam();
  replay->ThirdCam();
  EXPECT_TRUE(replayCams[2]->ActiveSelf());
  EXPECT_FALSE(replayCams[1]->ActiveSelf());

  replay->StartRoutine(replay->StartCelebration());
  // Counted from the start of the celebration, the cameras change at 3.5 s, 6.5 s and 11.5 s.
  EXPECT_NEAR(Until([&] { return replay->CelebrationCamPlayer1Loose->ActiveSelf(); }), 3.5, 0.02);
  EXPECT_FALSE(replay->CelebrationCamPlayerWin->ActiveSelf());
  EXPECT_FALSE(replayCams[2]->ActiveSelf());
  EXPECT_NEAR(Until([&] { return win->WinCamera1->ActiveSelf(); }), 3.0, 0.02);
  EXPECT_TRUE(replay->CelebrateOnce);
  // The board flag is up only while the first win camera shows, and is down again once the second
  // takes over.
  EXPECT_TRUE(win->StartWinBoardBool);
  EXPECT_NEAR(Until([&] { return win->WinCamera2->ActiveSelf(); }), 5.0, 0.05);
  EXPECT_FALSE(win->WinCamera1->ActiveSelf());
  EXPECT_FALSE(win->StartWinBoardBool);

  // The next fight: the fight camera back, the interface again, the fighters without attacks.
  replay->StartRoutine(replay->StartNextFight());
  EXPECT_NEAR(Until([&] { return ending->MainCamGO->ActiveSelf(); }), 3.0, 0.02);
  EXPECT_TRUE(start->Enabled());
  EXPECT_TRUE(win->ButtonsGO->ActiveSelf());
  // The director and the interface are back, but the player's input stays off when the fight
  // camera returns.
  EXPECT_FALSE(p1->GetComponent<game::InputScript>()->Enabled());
  EXPECT_EQ(replay->CamCounter, 0);
}

// Every fight's end, a decision too, plays a knock-out line of the commentator.
TEST_F(EndingTest, TheEndPlaysTheCommentatorsKnockOutLine) {
  GameObject* sounds = Object("Sounds", true);
  auto* soundsScript = sounds->AddComponent<game::Sounds>();
  soundsScript->comSource = Object("Commentator", true);
  auto* voice = soundsScript->comSource->AddComponent<engine::AudioSource>();
  // A single clip in the list makes the chosen line predictable.
  soundsScript->KOComSounds = {engine::AudioClip::WithLength("Knock-out Line", 2.0f)};
  start->SoundsGO = sounds;
  ending->WinnerByDecissionBool = true;
  // The line starts within the call, so the voice is checked without stepping a frame.
  ending->StartEndScene(0);
  ASSERT_NE(voice->Clip(), nullptr);
  EXPECT_EQ(voice->Clip()->Name(), "Knock-out Line");
  EXPECT_TRUE(voice->IsPlaying());
}

// The celebration: the ring loses its gloss, the referee (with the ending's controller) raises
// the winner's arm, and the first member of each corner crew cheers or hangs its head, the
// second one half a second later; the blue corner is the player's.
TEST_F(EndingTest, TheCelebrationRaisesTheWinnersArmAndItsCrewCheers) {
  struct Case {
    const char* name;
    bool player1Wins;
  };
  for (const Case& c : {Case{"the player wins", true}, Case{"the opponent wins", false}}) {
    SCOPED_TRACE(c.name);
    // The director's referee, crews and ring as the scene sets them.
    start->Ref = Object("Referee", false);
    start->Ref->AddComponent<engine::Animator>();
    start->refEnding = "Animators/RefEnding";
    // The second row runs in the same scene. Without clearing, indexes 0 and 1 would still be the
    // first row's crew, whose flags are already set.
    start->BlueCrew.clear();
    start->RedCrew.clear();
    for (int i = 0; i < 2; ++i) {
      start->BlueCrew.emplace_back(Object("BlueCrew " + std::to_string(i), true));
      start->BlueCrew.back()->AddComponent<engine::Animator>();
      start->RedCrew.emplace_back(Object("RedCrew " + std::to_string(i), true));
      start->RedCrew.back()->AddComponent<engine::Animator>();
    }
    start->blueCrewAnim = "Animators/BlueCrew";
    start->redCrewAnim = "Animators/RedCrew";
    GameObject* ring = Object("Ring", true);
    auto* ringMesh = ring->AddComponent<engine::MeshRenderer>();
    // A new material for each row, so the gloss has to be lowered again and a value left by the
    // first row cannot pass.
    ringMesh->SetMaterial(std::make_shared<engine::Material>());
    start->Ring_Mesh = ringMesh;
    ending->Player1WinsBool = c.player1Wins;
    ending->WinnerByDecissionBool = true;
    ending->SkipBool = true;
    ending->StartRoutine(ending->Ending7());
    auto crewBool = [](const std::vector<engine::Ref<GameObject>>& crew, int i, const char* name) {
      return crew[static_cast<std::size_t>(i)]->GetComponent<engine::Animator>()->GetBool(name);
    };
    // Both branches are vectors of the same type, so the reference binds to the director's own
    // list without a copy.
    const auto& winners = c.player1Wins ? start->BlueCrew : start->RedCrew;
    const auto& losers = c.player1Wins ? start->RedCrew : start->BlueCrew;
    engine::Animator* ref = start->Ref->GetComponent<engine::Animator>();
    EXPECT_TRUE(ref->GetBool(c.player1Wins ? "Player1Wins" : "Player2Wins"));
    // The opposite flag has to stay down, or the referee would have both results set.
    EXPECT_FALSE(ref->GetBool(c.player1Wins ? "Player2Wins" : "Player1Wins"));
    EXPECT_TRUE(crewBool(winners, 0, "Victory"));
    EXPECT_TRUE(crewBool(losers, 0, "Defeat"));
    // Only the first member of the crew reacts at once; the 0.6 s step below passes the half
    // second after which the second one follows.
    EXPECT_FALSE(crewBool(winners, 1, "Victory"));
    EXPECT_NEAR(ringMesh->GetMaterial(0)->GetFloat("_Shininess"), 0.039f, 1e-4f);
    driver.StepSeconds(0.6f);
    EXPECT_TRUE(crewBool(winners, 1, "Victory"));
    EXPECT_TRUE(crewBool(losers, 1, "Defeat"));
    EXPECT_FALSE(crewBool(winners, 0, "Defeat"));
    // In the knock-out test the board comes 0.5 + 4.0 = 4.5 s after the last camera. With 0.6 +
    // 5.0 = 5.6 s the first row's celebration is past that point before the second row starts.
    driver.StepSeconds(5.0f);
  }
}
