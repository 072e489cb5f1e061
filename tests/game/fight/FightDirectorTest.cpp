/*
 * Loads the fight scene headless and checks when the director, the round clock, the points and the
 * break scenes act, and what they leave behind. A driver advances the game; the tests either step
 * until a flag or object changes and compare game time, or step a few frames and call a director
 * method directly. Time is read at step boundaries, so it is compared with tolerances. What a
 * scene needs at start-up, such as the arena size or a preference, has to be in place before the
 * director's first frame, which is why it is set before or during loading.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputRuntime.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/services/HeadlessAdvertising.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRuntime.h"
#include "game/common/HintsScript.h"
#include "game/fight/HealthScript.h"
#include "game/fight/RoundPoints.h"
#include "game/fight/RoundTimer.h"
#include "game/fight/SpawnScript.h"
#include "game/fight/StartScript.h"
#include "game/presentation/Arena_Script.h"
#include "game/presentation/WinningByPoints.h"
#include "tests/game/support/FightSceneFixture.h"

namespace {

class FightDirectorTest : public ::testing::Test, public gametest::FightSceneFixture {
 protected:
  game::StartScript* Director() const { return OnController<game::StartScript>(); }
  game::RoundTimer* Clock() const { return OnController<game::RoundTimer>(); }
  // Game time, not wall time: it stands still while the time scale is 0, for example behind the
  // options panel.
  float Now() const { return static_cast<float>(engine::Time::GameTime()); }
  // The bell of every round shows the attack buttons.
  bool BellRung() const { return Director()->AttackBtnsGO && Director()->AttackBtnsGO->ActiveSelf(); }

  // Loads the scene in an arena that is not a big one (the arena is dressed before the
  // director starts, so the flag is changed when the scene has loaded).
  void LoadInSmallArena(const std::string& mode) {
    // Registered before Load so that it is there when the scene reports in, and removed by its id
    // afterwards so that a later load keeps its own arena size. A scene without the controller
    // object is passed over.
    const int id = engine::SceneManager::AddSceneLoadedListener([](const engine::Scene&, engine::LoadSceneMode) {
      engine::GameObject* logic = engine::GameObject::Find(game::MMA_GameScene::ControllerName);
      if (logic != nullptr) logic->GetComponent<game::Arena_Script>()->bigArena = false;
    });
    Load(mode, "DarioVelk", "IvoBrankov");
    engine::SceneManager::RemoveSceneLoadedListener(id);
  }

  // Game time of the first bell, or -1.
  float FirstBell(float limit = 60.0f) {
    // Game time is never negative, so -1 for a bell that did not ring within the limit fails the
    // caller's time comparison without a separate check.
    if (!driver.StepUntil([this] { return BellRung(); }, limit)) return -1.0f;
    return Now();
  }
};

// A whole quick fight without input: the intro, five rounds of about 65 s, four breaks of
// 17.75 s from bell to bell, the scores of rounds 1 to 4 (the computer lands its blows and wins
// them), interstitials on breaks 2 and 4, and after round 5 the points decision.
TEST_F(FightDirectorTest, AQuickFightRunsTheIntroFiveRoundsAndTheirBreaks) {
  // Opened before the scene loads, so that errors logged while loading count too.
  engine::LogCapture log;
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  auto* director = Director();
  auto* clock = Clock();
  auto* points = OnController<game::RoundPoints>();
  auto* decision = OnController<game::WinningByPoints>();
  ASSERT_NE(director, nullptr);
  auto& ads = *engine::Services::HeadlessAds();
  // The count is taken before the fight and subtracted later, so calls made earlier do not matter.
  const int adsBefore = ads.CountCalls("ShowInterstitial");

  // The lists are filled in step: index i of bells and roundEnds is round i + 1, index i of
  // cornerScenes and backToRing is break i + 1. The checks below subtract entries with the same
  // index.
  std::vector<float> bells;
  std::vector<float> roundEnds;
  std::vector<float> cornerScenes;
  std::vector<float> backToRing;
  std::vector<int> adsAfterBreak;
  std::vector<std::string> clockAtBell;
  std::vector<std::string> hintsAtRoundEnd;
  bool clockWasOn = false;
  bool inCorner = false;
  bool mainCamOn = false;
  // The condition doubles as the recorder: it compares this step with the previous one and notes
  // the time of each change. The expected length is 37.75 + 5 x 64.3 + 4 x 17.75 = about 430 s, so
  // the 500 s limit leaves some room and still stops a fight that hangs.
  const bool finished = driver.StepUntil(
      [&] {
        const bool on = clock->Enabled();
        // The clock component going from off to on is taken as the bell. clockWasOn starts false,
        // so the first bell is a change like the later ones.
        if (on && !clockWasOn) {
          bells.push_back(Now());
          clockAtBell.push_back(clock->RoundTimerText->GetText());
        }
        if (!on && clockWasOn) {
          roundEnds.push_back(Now());
          // The break panel appears 3 s after the round's end and is still hidden here, so the
          // lookup has to include inactive objects.
          hintsAtRoundEnd.push_back(
              director->BetweenRoundAllGO->GetComponentInChildren<game::HintsScript>(true)->Hints_Text->GetText());
        }
        // Updated after both comparisons; moved above them it would hide the change they look for.
        clockWasOn = on;
        const bool corner = director->BetweenRoundAllGO->ActiveSelf();
        if (corner && !inCorner) cornerScenes.push_back(Now());
        if (!corner && inCorner) {
          // Leaving the corner scene ends the visible break. The ad count noted here is a running
          // total for the fight, not the number for this break.
          backToRing.push_back(Now());
          adsAfterBreak.push_back(ads.CountCalls("ShowInterstitial") - adsBefore);
        }
        inCorner = corner;
        const bool main = director->MainCamera->ActiveSelf();
        // Overwritten at each step, so after the loop it holds the main camera's state at the
        // moment of the points decision.
        mainCamOn = main;
        // Evaluated last, so the step that raises the counter to 6 still records the end of round
        // 5.
        return clock->RoundsInt1 > 5;
      },
      500.0f);
  // Fatal, because the checks below index the lists and a fight cut short would leave them too
  // small.
  ASSERT_TRUE(finished) << "round " << clock->RoundsInt1;

  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  ASSERT_EQ(bells.size(), 5u);
  // The fifth round ends in the points decision, which stops the clock.
  ASSERT_EQ(roundEnds.size(), 5u);
  // With this bell the first break runs as follows: round 1 ends at about 102.05 s, the corner
  // scene starts at 105.05 s, the ring is back at 117.05 s and the second bell rings at 119.8 s.
  // The last 2.75 s are the same start delay that follows the intro.
  EXPECT_NEAR(bells[0], 37.75f, 0.1f) << "big arena, full corner intros";
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(roundEnds[i] - bells[i], 64.3f, 0.3f) << "round " << i + 1;
    EXPECT_NEAR(bells[i + 1] - roundEnds[i], 17.75f, 0.1f) << "break " << i + 1;
    EXPECT_NEAR(cornerScenes[i] - roundEnds[i], 3.0f, 0.1f) << "break " << i + 1;
    EXPECT_NEAR(backToRing[i] - roundEnds[i], 15.0f, 0.1f) << "break " << i + 1;
    // The face starts at 2:00 although a round takes about 64 s of game time, so the length of a
    // round cannot be read off this text.
    EXPECT_EQ(clockAtBell[i], "2:00");
  }
  EXPECT_NEAR(Now() - bells[4], 64.3f, 0.3f);
  // Running totals: nothing after break 1, one after break 2, still one after break 3, two after
  // break 4.
  EXPECT_EQ(adsAfterBreak, (std::vector<int>{0, 1, 1, 2}));
  // Each break shows the next hint (a fresh install starts at the second).
  ASSERT_EQ(hintsAtRoundEnd.size(), 5u);
  EXPECT_NE(hintsAtRoundEnd[0], "");
  EXPECT_NE(hintsAtRoundEnd[0], hintsAtRoundEnd[1]);

  // The player throws nothing; the computer steps in and lands its blows, so it takes every
  // round.
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_EQ(points->RoundsTextPlayer1[slot]->GetText(), "9") << slot;
    EXPECT_EQ(points->RoundsTextPlayer2[slot]->GetText(), "10") << slot;
  }
  // Round 5 gets no entry in the table, because its end goes to the points decision instead of a
  // break. The counter therefore stays at 4.
  EXPECT_EQ(points->RoundsTextPlayer1[4]->GetText(), "");
  EXPECT_EQ(points->RoundCounter, 4);
  // Four scored rounds: 4 x 9 = 36 for the player and 4 x 10 = 40 for the computer. Round 5 adds
  // nothing to either total.
  EXPECT_EQ(decision->Player1Points2, 36);
  EXPECT_EQ(decision->Player2Points2, 40);
  EXPECT_EQ(clock->RoundsInt1, 6);
  EXPECT_TRUE(mainCamOn);
}

// One intro route: the mode and the arena size together choose the steps, and bell is the game
// time in seconds at which they end in the first bell. The small QuickFight route, for example,
// calls the fight start at 20 s and rings 2.75 s later.
struct RouteCase {
  const char* mode;
  bool bigArena;
  float bell;
};

TEST(FightDirectorRouteTest, TheFirstBellRingsWhereTheIntroRouteEnds) {
  const RouteCase cases[] = {
      {"QuickFight", true, 37.75f},  {"HW_Challenge", true, 37.75f}, {"Prison_Challenge", true, 31.75f},
      {"QuickFight", false, 22.75f}, {"Training", false, 11.75f},    {"Prison_Challenge", false, 16.75f},
  };
  for (const RouteCase& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.bigArena ? " big arena" : " small arena"));
    // A new fixture for each case, because the bell is compared with absolute game time and the
    // clock must start again from zero.
    gametest::FightSceneFixture scene;
    // The arena is dressed before the director starts: its size is set when the scene has loaded.
    const int id =
        engine::SceneManager::AddSceneLoadedListener([big = c.bigArena](const engine::Scene&, engine::LoadSceneMode) {
          // The flag is captured by value and set without a null check, so a scene without the
          // controller object would crash here instead of failing an expectation.
          engine::GameObject::Find(game::MMA_GameScene::ControllerName)->GetComponent<game::Arena_Script>()->bigArena =
              big;
        });
    scene.Load(c.mode, "DarioVelk", "IvoBrankov");
    engine::SceneManager::RemoveSceneLoadedListener(id);
    auto* director = scene.OnController<game::StartScript>();
    // A bell that does not ring ends the whole test, so the remaining cases are not run; the trace
    // names the case that stopped it.
    ASSERT_TRUE(scene.driver.StepUntil([&] { return director->AttackBtnsGO->ActiveSelf(); }, 60.0f));
    EXPECT_NEAR(static_cast<float>(engine::Time::GameTime()), c.bell, 0.1f);
  }
}

TEST_F(FightDirectorTest, ASkipSetsTheFlagsThatTurnPendingIntroStepsIntoNothing) {
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  auto* director = Director();
  // At 4 s the intro is under way, but the red corner view has not had its turn yet, so there are
  // steps left to suppress.
  driver.StepSeconds(4.0f);
  // What the intro skip does: every pending corner step ends without effect, the fight starts.
  director->SkipStartBool = true;
  // The flags are set before the fight is started, so that each step that falls due later already
  // finds them.
  director->SkipToRedIntro = true;
  director->SkipToBlueIntro = true;
  director->FirstStartFight();
  const float skippedAt = Now();
  // The bell depends on the call, not on the intro: started at 4 s it rings at about 6.75 s
  // instead of 37.75 s.
  EXPECT_NEAR(FirstBell(), skippedAt + 2.75f, 0.1f);
  // Steps on to about 36.75 s, past the 35 s at which the unskipped intro would have started the
  // fight, so the suppressed steps have had their chance to run.
  driver.StepSeconds(30.0f);
  EXPECT_FALSE(director->SkipToRedCorner) << "the red corner view never ran";
  EXPECT_FALSE(director->SkipToBlueCorner);
  EXPECT_FALSE(director->greetScene->ActiveSelf());
}

TEST_F(FightDirectorTest, AGreetSceneWaitingWhenTheFightIsSkippedEndsWithoutEffect) {
  LoadInSmallArena("QuickFight");
  auto* director = Director();
  // The greet scene starts at 13 s and calls the fight start at 20 s.
  driver.StepSeconds(14.0f);
  // Makes sure the scene is caught halfway, after it appeared and before its own call to start the
  // fight.
  ASSERT_TRUE(director->greetScene->ActiveSelf());
  director->SkipToFightBool = true;
  director->FirstStartFight();
  const float bell = FirstBell();
  EXPECT_NEAR(bell, 14.0f + 2.75f, 0.1f);
  // This wait is expected to run out. It reaches from about 16.75 s to 26.75 s and so covers the
  // 20 s mark, where the greet scene would start the fight a second time.
  const bool placedAgain = driver.StepUntil([&] { return director->StartDelaybool; }, 10.0f);
  EXPECT_FALSE(placedAgain) << "the pending greet scene did not place the fighters again";
}

TEST_F(FightDirectorTest, TheFirstTimeOptionsPanelHoldsTheFightUntilItIsClosed) {
  Load("QuickFight", "DarioVelk", "IvoBrankov", /*optionsSeen=*/false);
  auto* director = Director();
  ASSERT_TRUE(driver.StepUntil([&] { return director->optionsPanel->ActiveSelf(); }, 60.0f));
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  const double held = engine::Time::GameTime();
  // The driver goes on stepping while the time scale is 0; the game clock alone is held, which the
  // exact comparison below confirms.
  driver.StepSeconds(5.0f);
  EXPECT_DOUBLE_EQ(engine::Time::GameTime(), held);
  // The panel is already marked as seen while it is open, so closing it is not what stores the
  // mark.
  EXPECT_EQ(game::Stores::Prefs().GetInt("OptionsFirstTime", 0), 1);
  // The panel's close button resumes the fight.
  engine::Transform* close = director->optionsPanel->GetTransform().Find("CloseButton");
  ASSERT_NE(close, nullptr);
  // Runs the button's click handlers directly, without pointer input; the next test takes the way
  // through the input script.
  close->GetGameObject().GetComponent<engine::Button>()->OnClick().Invoke();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(director->optionsPanel->ActiveSelf());
}

TEST_F(FightDirectorTest, ARealTimeInputScriptClosesTheFirstTimeOptionsPanel) {
  Load("QuickFight", "DarioVelk", "IvoBrankov", /*optionsSeen=*/false);
  auto* director = Director();
  ASSERT_TRUE(driver.StepUntil([&] { return director->optionsPanel->ActiveSelf(); }, 60.0f));
  engine::InputScript script;
  std::string error;
  // The script needs the realtime clock: game time stands still behind the panel, so a press due
  // at 0.5 s of game time would not come.
  ASSERT_TRUE(engine::InputScript::Parse("clock realtime\n0.5 press OptionsPanel/CloseButton\n", script, error))
      << error;
  engine::UiRuntime::Ensure().PlayInputScript(script);
  driver.StepSeconds(1.0f);
  ASSERT_NE(engine::InputRuntime::Current().Player(), nullptr);
  // Checked apart from the time scale, so that a press that could not be carried out is reported
  // as such.
  EXPECT_TRUE(engine::InputRuntime::Current().Player()->Failures().empty());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_TRUE(driver.StepUntil([&] { return BellRung(); }, 10.0f)) << "the fight goes on";
}

}  // namespace

namespace {

// The first four values are put into a fighter before the break, the last two are what NextRound1
// has to make of them.
struct RecoveryCase {
  float life, startLife, startEnergy, maxEnergyPool;
  float addlife, newStartEnergy;
};

TEST_F(FightDirectorTest, TheBreakRecoversEachFighterByItsLifeAndStamina) {
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  driver.StepFrames(2);
  auto* director = Director();
  // In numbers: 110 + 91.67 = 201.67 life with a ceiling of 105; 183.33 + 91.67 = 275 life, and
  // 190 grows to 199.5, from where another 5 % would pass 200, so it becomes 200; no life left
  // still gives 45.83, and 60 would grow to just 63, so the floor of 75 applies.
  const RecoveryCase cases[] = {
      // addlife = life x 0.275 / 1.5 + StartLife x 0.275 / 3; the ceiling grows 5 % until 1.05
      // times it would pass the pool, then snaps to the pool; never below 75.
      {600, 1000, 100, 200, 600 * 0.275f / 1.5f + 1000 * 0.275f / 3, 105},
      {1000, 1000, 190, 200, 1000 * 0.275f / 1.5f + 1000 * 0.275f / 3, 200},
      {0, 500, 60, 200, 500 * 0.275f / 3, 75},
  };
  for (const RecoveryCase& c : cases) {
    // Both fighters get the same numbers, so both recoveries must match. They are written again
    // for each case because NextRound1 changes StartEnergy.
    for (game::HealthScript* h : {director->Player1_HealthScript.Get(), director->Player2_HealthScript.Get()}) {
      h->life = c.life;
      h->StartLife = c.startLife;
      h->StartEnergy = c.startEnergy;
      h->MaxEnergyPool = c.maxEnergyPool;
    }
    director->NextRound1();
    EXPECT_NEAR(director->addlife1, c.addlife, 1e-3);
    EXPECT_NEAR(director->addlife2, c.addlife, 1e-3);
    EXPECT_NEAR(director->Player1_HealthScript->StartEnergy, c.newStartEnergy, 1e-3);
    // The recovered life is scaled by the share of the pool that the new ceiling reaches: 201.67 x
    // 105 / 200 is about 105.9, while a full pool keeps all 275.
    EXPECT_NEAR(director->Player1_HealthScript->LifeFloat2, c.addlife * c.newStartEnergy / c.maxEnergyPool, 1e-3);
  }
}

TEST_F(FightDirectorTest, NoInterstitialWithAdsOffAndCornerStepsBoundWithAnArgumentDoNothing) {
  // Stored before the scene loads, so that start-up code already finds it.
  game::Stores::Prefs().SetInt("NoCommercial", 1);
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  driver.StepFrames(2);
  auto* director = Director();
  const int before = engine::Services::HeadlessAds()->CountCalls("ShowInterstitial");
  // Four calls stand for the four breaks of a full fight, which would show two interstitials with
  // ads on. With ads off the counter does not move either.
  for (int i = 0; i < 4; ++i) director->CoachBetweenRound();
  EXPECT_EQ(director->adCounter, 0);
  EXPECT_EQ(engine::Services::HeadlessAds()->CountCalls("ShowInterstitial"), before);

  // All three cameras start switched off, so that a step that acts in spite of its argument shows
  // up as a camera switched on.
  director->MainCamera->SetActive(false);
  director->BlueCornerCam->SetActive(false);
  director->RedCornerCam->SetActive(false);
  director->OutsideViewNextRound(1);
  director->RedConerView(1);
  director->BackToOldCam(1);
  EXPECT_FALSE(director->MainCamera->ActiveSelf());
  EXPECT_FALSE(director->BlueCornerCam->ActiveSelf());
  EXPECT_FALSE(director->RedCornerCam->ActiveSelf());
  EXPECT_FALSE(director->StartNewRoundTimerBool);
}

TEST(FightDirectorEngineTest, TheBetweenRoundsFlagBelongsToItsEngine) {
  {
    // The inner scope destroys this engine before the second one is made. The accessors are
    // static, but the value must not survive the engine it was set under.
    engine::Engine first;
    game::StartScript::SetBetweenTheRoundBool(true);
    EXPECT_TRUE(game::StartScript::BetweenTheRoundBool());
  }
  engine::Engine second;
  EXPECT_FALSE(game::StartScript::BetweenTheRoundBool()) << "a new device starts outside a break";
}

}  // namespace

namespace {

TEST_F(FightDirectorTest, TheFightersWalkInUntilTheyMeetAndTheBellRingsAfterTheStartDelay) {
  LoadInSmallArena("QuickFight");
  auto* director = Director();
  ASSERT_TRUE(driver.StepUntil([&] { return director->MoveBool; }, 30.0f)) << "placed for the round";
  const float placed = Now();
  // Read in the step that places the fighters, before the walk has carried the player away from
  // the start pose.
  const engine::Vector3 p1 = director->Player1->GetTransform().Position();
  EXPECT_NEAR(p1.z, director->StartPosPlayer1.z, 1e-3) << "at the recorded start pose";
  ASSERT_TRUE(driver.StepUntil([&] { return director->StopBool; }, 3.0f));
  const engine::Vector3 d = director->Player1->GetTransform().Position() - director->Player2->GetTransform().Position();
  // Distance on the ground plane, without height: the fighters stop once they are closer than
  // 3.25.
  EXPECT_LT(std::sqrt(d.x * d.x + d.z * d.z), 3.25f);
  EXPECT_FALSE(director->Player1_Animator->GetBool("StartFight"));
  // The delay counts from the placing, not from the moment the fighters meet, so a shorter or
  // longer walk does not move the bell.
  EXPECT_NEAR(FirstBell(), placed + 2.75f, 0.05f);
  EXPECT_FALSE(game::StartScript::BetweenTheRoundBool());
}

TEST_F(FightDirectorTest, EndFightGivesTheVictoryJumpToTheFighterWithMoreLife) {
  // The last row is a draw: the player needs strictly more life, so equal life gives the jump to
  // the computer.
  const struct {
    float life1, life2;
    bool playerJumps;
  } cases[] = {{500, 400, true}, {400, 500, false}, {450, 450, false}};
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  driver.StepFrames(2);
  auto* director = Director();
  for (const auto& c : cases) {
    // Clears what the previous case left on the animators. The second case needs this, because its
    // loser is the fighter who jumped in the first.
    director->DisableAnimations();
    director->Player1_HealthScript->life = c.life1;
    director->Player2_HealthScript->life = c.life2;
    director->EndFight();
    // EndFight sets the parameters; the animator needs a frame to move into the state they select.
    driver.StepFrame();
    engine::Animator* jumper = c.playerJumps ? director->Player1_Animator.Get() : director->Player2_Animator.Get();
    engine::Animator* other = c.playerJumps ? director->Player2_Animator.Get() : director->Player1_Animator.Get();
    EXPECT_EQ(jumper->GetCurrentAnimatorStateInfo(0).name, "VictoryJump") << c.life1 << " " << c.life2;
    EXPECT_TRUE(jumper->GetBool("StopFightBool"));
    EXPECT_FALSE(other->GetBool("StopFightBool"));
    EXPECT_FALSE(director->matchCam);
  }
}

TEST_F(FightDirectorTest, AfterAKnockDownTheFightersRestartAStepAheadOfTheirStartPoses) {
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  driver.StepFrames(2);
  auto* director = Director();
  // Moved away first, so that the positions below can only come from the placing.
  director->Player1->GetTransform().SetPosition(engine::Vector3(1, 1, 1));
  director->PlayersOnStartPos();
  const engine::Vector3 p1 = director->Player1->GetTransform().Position();
  const engine::Vector3 p2 = director->Player2->GetTransform().Position();
  // Each fighter is moved 1.5 along its own facing, which brings the two 3 closer together than at
  // the start of a round; x is left alone.
  EXPECT_NEAR(p1.z, director->StartPosPlayer1.z + 1.5f, 1e-4) << "the player faces +z";
  EXPECT_NEAR(p2.z, director->StartPosPlayer2.z - 1.5f, 1e-4) << "the opponent faces -z";
  EXPECT_NEAR(p1.x, director->StartPosPlayer1.x, 1e-4);
}

}  // namespace
