#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/ReplayRecorder.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/Controller.h"
#include "game/presentation/Ending.h"
#include "game/presentation/WinBoard.h"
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
  EndingTest() : driver(content.engine, 0.01f) {
    GameObject* logic = GameObject::Create("GameLogic");
    start = logic->AddComponent<game::StartScript>();
    start->SetEnabled(false);  // the director only holds its referees and flags here
    controller = logic->AddComponent<game::Controller>();
    ending = logic->AddComponent<game::Ending>();
    points = logic->AddComponent<game::WinningByPoints>();
    p1 = Fighter("Player1");
    p2 = Fighter("Player2");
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
    recorder->recordOnStart = true;
    ending->recordScript = recorderObject;
    GameObject* boardObject = Object("WinBoard", false);
    board = boardObject->AddComponent<game::WinBoard>();
    board->SetEnabled(false);  // its own start is tested on its own
    ending->WinboardGO = boardObject;
    points->WinBoardGO = boardObject;
    driver.StepFrame();
  }

  GameObject* Object(const std::string& name, bool active) {
    GameObject* o = GameObject::Create(name);
    o->SetActive(active);
    return o;
  }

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
    EXPECT_TRUE(driver.StepUntil(condition, maxSeconds));
    return Time::GameTime() - from;
  }

  int Int(GameObject* f, const char* name) { return f->GetComponent<engine::Animator>()->GetInteger(name); }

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
  ending->StartEndScene(5);
  EXPECT_EQ(ending->LastPunchInt, 5);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
  EXPECT_FALSE(controller->Enabled());
  EXPECT_FALSE(p2->GetComponent<game::AICombat>()->Enabled());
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
  ending->SkipRecording();
  EXPECT_FALSE(recorder->IsReplaying());
  EXPECT_FALSE(ending->recordingPanel->ActiveSelf());
  EXPECT_TRUE(ending->EndingCamArenaView->ActiveSelf());
  EXPECT_TRUE(ending->SkipGO->ActiveSelf());
  EXPECT_NEAR(Until([&] { return ending->LastCamGO->ActiveSelf(); }), 5.0, 0.02);
  EXPECT_NEAR(Until([&] { return Int(p2, "EndingInt") == 201; }), 0.5, 0.02);
  EXPECT_GE(Int(p1, "EndingInt"), 1);
  EXPECT_LE(Int(p1, "EndingInt"), 6);
  EXPECT_FALSE(ending->SkipGO->ActiveSelf());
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
  ending->useRagdollOnKO = true;
  ending->EndingOnGroundBool = true;  // no replay: straight from the ropes to the celebration
  ending->StartEndScene(4);
  EXPECT_NEAR(Until([&] { return ending->LastCamGO->ActiveSelf(); }), 7.2, 0.06);
  EXPECT_FALSE(ending->recordingPanel->ActiveSelf());
  EXPECT_NEAR(Until([&] { return Int(p1, "EndingInt") == 201; }), 0.5, 0.02);
  EXPECT_FALSE(board->YouWonByKOBool);
  EXPECT_TRUE(Until([&] { return board->GetGameObject().ActiveSelf(); }) > 3.9);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No ragdoll on 'Player1'"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(EndingTest, APointsDecisionFreezesTheFightAndGoesStraightToTheArenaView) {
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
  EXPECT_EQ(ending->LastPunchInt, 0);
  EXPECT_TRUE(ending->SkipBool);
  EXPECT_TRUE(ending->EndingCamArenaView->ActiveSelf());
  EXPECT_FALSE(ending->EndingCam1GO->ActiveSelf());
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
  driver.StepSeconds(0.6f);
  EXPECT_EQ(Int(p2, "EndingInt"), 201);
  EXPECT_GT(Time::GameTime(), after);
  struct Case {
    int counter;
    bool right;
    int shown;
  } cases[] = {{2, true, 0}, {0, false, 2}, {1, true, 2}, {1, false, 0}};
  for (const Case& c : cases) {
    ending->replayCamCounter = c.counter;
    c.right ? ending->SwitchReplayRight() : ending->SwitchReplayLeft();
    EXPECT_EQ(ending->replayCamCounter, c.shown);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ending->replayCams[i]->ActiveSelf(), i == c.shown);
  }
  ending->replayCams.resize(1);
  ending->replayCamCounter = 0;
  ending->SwitchReplayRight();
  EXPECT_EQ(ending->replayCamCounter, 0);
  ending->SwitchReplayLeft();
  EXPECT_EQ(ending->replayCamCounter, 0);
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
    ringMesh->SetMaterial(std::make_shared<engine::Material>());
    start->Ring_Mesh = ringMesh;
    ending->Player1WinsBool = c.player1Wins;
    ending->WinnerByDecissionBool = true;
    ending->SkipBool = true;
    ending->StartRoutine(ending->Ending7());
    auto crewBool = [](const std::vector<engine::Ref<GameObject>>& crew, int i, const char* name) {
      return crew[static_cast<std::size_t>(i)]->GetComponent<engine::Animator>()->GetBool(name);
    };
    const auto& winners = c.player1Wins ? start->BlueCrew : start->RedCrew;
    const auto& losers = c.player1Wins ? start->RedCrew : start->BlueCrew;
    engine::Animator* ref = start->Ref->GetComponent<engine::Animator>();
    EXPECT_TRUE(ref->GetBool(c.player1Wins ? "Player1Wins" : "Player2Wins"));
    EXPECT_FALSE(ref->GetBool(c.player1Wins ? "Player2Wins" : "Player1Wins"));
    EXPECT_TRUE(crewBool(winners, 0, "Victory"));
    EXPECT_TRUE(crewBool(losers, 0, "Defeat"));
    EXPECT_FALSE(crewBool(winners, 1, "Victory"));
    EXPECT_NEAR(ringMesh->GetMaterial(0)->GetFloat("_Shininess"), 0.039f, 1e-4f);
    driver.StepSeconds(0.6f);
    EXPECT_TRUE(crewBool(winners, 1, "Victory"));
    EXPECT_TRUE(crewBool(losers, 1, "Defeat"));
    EXPECT_FALSE(crewBool(winners, 0, "Defeat"));
    driver.StepSeconds(5.0f);
  }
}
