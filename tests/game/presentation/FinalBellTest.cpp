#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/Transcript.h"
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

namespace {

// A finish at the final bell: the controller object with the director, the ending and the points
// decision, and two fighters whose health components hand a knock-out to the ending.
class FinalBellTest : public ::testing::Test {
 protected:
  FinalBellTest() : driver(content.engine, 0.01f) {
    GameObject* logic = GameObject::Create("GameLogic");
    logic->AddComponent<game::StartScript>()->SetEnabled(false);
    logic->AddComponent<game::Controller>();
    ending = logic->AddComponent<game::Ending>();
    points = logic->AddComponent<game::WinningByPoints>();
    p1 = Fighter("Player1", false);
    p2 = Fighter("Player2", true);
    p2->AddComponent<game::AICombat>()->SetEnabled(false);
    p2->AddComponent<game::AIMovement>();
    p1->GetComponent<game::HealthScript>()->OtherPlayerAnimC = p2->GetComponent<engine::Animator>();
    p2->GetComponent<game::HealthScript>()->OtherPlayerAnimC = p1->GetComponent<engine::Animator>();
    ending->Player1GO = p1;
    ending->Player2GO = p2;
    points->Player1 = p1;
    points->Player2 = p2;
    GameObject* boardObject = GameObject::Create("WinBoard");
    boardObject->SetActive(false);
    board = boardObject->AddComponent<game::WinBoard>();
    board->SetEnabled(false);
    ending->WinboardGO = boardObject;
    points->WinBoardGO = boardObject;
    driver.StepFrame();
    game::Transcript::Current().Clear();
  }

  GameObject* Fighter(const std::string& name, bool computer) {
    GameObject* f = GameObject::Create(name);
    f->AddComponent<engine::Animator>()->SetController(gametest::FightController());
    f->AddComponent<engine::Rigidbody>();
    f->AddComponent<game::InputScript>();
    auto* health = f->AddComponent<game::HealthScript>();
    health->AIBool = computer;
    health->EndingS = ending;
    health->PlayerAnimator = f->GetComponent<engine::Animator>();
    f->AddComponent<game::LookAtScript>();
    return f;
  }

  // A landed blow that takes the computer's last health.
  void KnockOutTheComputer() {
    auto* health = p2->GetComponent<game::HealthScript>();
    health->StartLife = 1000.0f;
    health->life = 1.0f;
    health->DamageBoostF = 1.0f;
    health->LifeFloat2 = -200.0f;
    health->GetLife2(nullptr);
    ASSERT_TRUE(health->DontCalcITonEndBool);
  }

  int Endings() const {
    int n = 0;
    for (const std::string& line : game::Transcript::Current().Lines()) {
      if (line.find("Fight over: ") != std::string::npos) ++n;
    }
    return n;
  }

  gametest::GameContentFixture content;
  engine::HeadlessDriver driver;
  game::Ending* ending = nullptr;
  game::WinningByPoints* points = nullptr;
  game::WinBoard* board = nullptr;
  GameObject* p1 = nullptr;
  GameObject* p2 = nullptr;
};

}  // namespace

// A blow in flight at the bell lands in the judges' interlude: the knock-out is the one ending,
// and the decision stands down.
TEST_F(FinalBellTest, AKnockOutInTheInterludeAfterTheBellIsTheFightsOneEnding) {
  points->Player1Points2 = 30;
  points->Player2Points2 = 40;
  points->WinPoints();
  driver.StepSeconds(1.0f);
  KnockOutTheComputer();
  EXPECT_TRUE(ending->Player1WinsBool);
  EXPECT_EQ(Endings(), 1);
  driver.StepSeconds(4.0f);
  EXPECT_EQ(Endings(), 1) << game::Transcript::Current().Text();
  EXPECT_FALSE(ending->WinnerByDecissionBool);
  EXPECT_FALSE(board->WinningByPointsBool);
  EXPECT_TRUE(ending->Player1WinsBool);  // the decision (30 to 40) never overwrote the winner
  EXPECT_TRUE(ending->KO_Bool);
}

// A clock that reaches the last bell after a finish (the finish stops it; a restart after a
// get-up can start it again) leaves the decided fight alone.
TEST_F(FinalBellTest, TheLastBellAfterAFinishStartsNoDecision) {
  KnockOutTheComputer();
  ASSERT_EQ(Endings(), 1);
  points->WinPoints();
  driver.StepSeconds(4.0f);
  EXPECT_EQ(Endings(), 1) << game::Transcript::Current().Text();
  EXPECT_FALSE(ending->WinnerByDecissionBool);
  EXPECT_FALSE(p1->GetComponent<engine::Animator>()->GetBool("StopFightBool"));
}

// Without a finish the bell still goes to the judges.
TEST_F(FinalBellTest, WithoutAFinishTheLastBellGoesToTheJudges) {
  points->Player1Points2 = 40;
  points->Player2Points2 = 30;
  points->WinPoints();
  driver.StepSeconds(3.5f);
  EXPECT_EQ(Endings(), 1);
  EXPECT_TRUE(ending->WinnerByDecissionBool);
  EXPECT_TRUE(ending->Player1WinsBool);
}
