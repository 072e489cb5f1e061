/*
 * Checks which missions a finished fight completes, what they pay and what is remembered between
 * boards. A mission is compared with facts from several places: the board's win flags and punch
 * counts, the fighters' names, the strengths on the spawn component and the stored game mode.
 * Progress goes to the save files and rewards to the preferences, and both outlive a single board,
 * so a test either builds on earlier results or wipes them. Most tests call MissionCheck directly
 * on a list of their own; the last one runs the shipped missions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/common/GameModeFile.h"
#include "game/common/MissionPrefab.h"
#include "game/fight/SpawnScript.h"
#include "game/presentation/WinBoard.h"
#include "tests/game/support/GameContentFixture.h"

using engine::GameObject;
using game::MissionPrefab;
using game::WinBoard;

namespace {

// A board after a fight of "RickyValdez" (strength 1000) against "DarioVelk" (1100) in a quick
// fight, with its reward frame; missions are made one by one for the rule tests.
class WinBoardMissionsTest : public ::testing::Test {
 protected:
  WinBoardMissionsTest() : driver(content.engine, 0.05f) {
    GameObject* logic = GameObject::Create("GameLogic");
    spawn = logic->AddComponent<game::SpawnScript>();
    // The component only supplies the two strengths, so its own spawning is kept from running.
    spawn->SetEnabled(false);
    // The advantage rows below rest on these numbers. An advantage of -50 gives 1000 < 1050, which
    // is met; -100 gives 1000 < 1000, which is not, so equality fails.
    spawn->TotalStrengthP1 = 1000;
    spawn->TotalStrengthP2 = 1100;
    player1 = GameObject::Create("Player1");
    player1->AddComponent<game::FighterStats>()->Name = "RickyValdez";
    player2 = GameObject::Create("Player2");
    player2->AddComponent<game::FighterStats>()->Name = "DarioVelk";
    game::GameModeFile::Write("QuickFight");
    // The fighters must exist by now because NewBoard() copies their pointers. The logic object is
    // set by hand for this first board only.
    board = NewBoard();
    board->GameLogicGO = logic;
  }

  // Makes a board on an inactive object, so it does nothing until a test calls it. Later boards
  // take the logic object from the first one; during the constructor there is none yet, so the
  // reference starts empty.
  WinBoard* NewBoard() {
    GameObject* object = GameObject::Create("WinBoard");
    object->SetActive(false);
    WinBoard* b = object->AddComponent<WinBoard>();
    b->GameLogicGO = board ? board->GameLogicGO : engine::Ref<GameObject>();
    b->Player1 = player1;
    b->Player2 = player2;
    b->MissionBorderGO = GameObject::Create("MissionBorder");
    b->MissionBorderGO->SetActive(false);
    b->GoldMIssionText = GameObject::Create("MissionGold")->AddComponent<engine::Text>();
    return b;
  }

  // Makes a mission without conditions, which any fight meets; a test adds the ones it needs. The
  // object's name is also the key its progress is saved under, so two missions of one name share
  // their progress.
  MissionPrefab* Mission(const std::string& name) {
    GameObject* object = GameObject::Create(name);
    MissionPrefab* mission = object->AddComponent<MissionPrefab>();
    mission->RewardGold = 10;
    mission->RewardBoost = 1;
    mission->RewardAbiilityPoints = 2;
    return mission;
  }

  // Gives -1 when nothing was saved, which tells a mission never advanced from one with stored
  // progress.
  int Progress(const std::string& mission) {
    return engine::Stores::SaveFiles().LoadInt(MissionPrefab::ProgressAddress(mission)).ValueOr(-1);
  }
  int Pref(const char* key) { return engine::Stores::Prefs().GetInt(key, 0); }

  gametest::GameContentFixture content;
  engine::HeadlessDriver driver;
  game::SpawnScript* spawn = nullptr;
  GameObject* player1 = nullptr;
  GameObject* player2 = nullptr;
  WinBoard* board = nullptr;
};

// Each condition alone, against the fact it needs and against a fight without it.
TEST_F(WinBoardMissionsTest, EachConditionIsMetOnlyByItsFact) {
  // `set` puts one condition on the mission and `fact` makes the board satisfy it. An empty `fact`
  // means the fixture already does, so the row is met in both passes. A null one means no board
  // fact would help, so only the pass without it runs. The lambdas become plain function pointers
  // and therefore can't capture anything.
  struct Case {
    const char* what;
    void (*set)(MissionPrefab&);
    void (*fact)(WinBoard&);
    bool metWithoutFact;
  } cases[] = {
      {"knock-out", [](MissionPrefab& m) { m.WinningBy_KO_Bool = true; }, [](WinBoard& b) { b.YouWonByKOBool = true; },
       false},
      {"points", [](MissionPrefab& m) { m.WinningBy_Points_Bool = true; },
       [](WinBoard& b) { b.YouWonByPointsBool = true; }, false},
      {"submission", [](MissionPrefab& m) { m.WinningBy_Submission_Bool = true; },
       [](WinBoard& b) { b.YouWonBySubmissionBool = true; }, false},
      {"mode", [](MissionPrefab& m) { m.gamemode = MissionPrefab::GameMode::QuickFight; }, [](WinBoard&) {}, true},
      {"other mode", [](MissionPrefab& m) { m.gamemode = MissionPrefab::GameMode::Career; }, nullptr, false},
      {"your fighter", [](MissionPrefab& m) { m.YourFighterName = "RickyValdez"; }, [](WinBoard&) {}, true},
      {"opponent", [](MissionPrefab& m) { m.OpponentName = "TomasArdeni"; }, nullptr, false},
      // 1000 < 1100 + A
      {"advantage -50", [](MissionPrefab& m) { m.Your_TotalStrength_Advantage = -50; }, [](WinBoard&) {}, true},
      {"advantage -100", [](MissionPrefab& m) { m.Your_TotalStrength_Advantage = -100; }, nullptr, false},
      // 10 landed x 20 % + 10 >= the opponent's 12
      {"more hits", [](MissionPrefab& m) { m.PercentageMoreHits = 20; },
       [](WinBoard& b) {
         b.Player1TotalPunches = 10;
         b.Player2TotalPunches = 12;
       },
       false},
      {"no condition", [](MissionPrefab&) {}, [](WinBoard&) {}, true},
  };
  for (const Case& c : cases) {
    for (bool withFact : {false, true}) {
      if (withFact && c.fact == nullptr) continue;
      SCOPED_TRACE(std::string(c.what) + (withFact ? " with the fact" : " without"));
      // Gold adds up and a completed mission is not paid again, so each pass starts from empty
      // stores. The mode is written again after the wipe because the mode rows read it.
      engine::Stores::Prefs().DeleteAll();
      engine::Stores::SaveFiles().DeleteAll();
      game::GameModeFile::Write("QuickFight");
      MissionPrefab* mission = Mission("Rule");
      c.set(*mission);
      WinBoard* fresh = NewBoard();
      // These defaults fail the hits row: 10 plus 20 % is 12, short of 13. Its fact lowers the
      // opponent to 12, which is just enough.
      fresh->Player1TotalPunches = 10;
      fresh->Player2TotalPunches = 13;
      if (withFact) c.fact(*fresh);
      std::vector<engine::Ref<MissionPrefab>> list{mission};
      // The second argument runs one ahead of the done count, so 1 means that no mission of this
      // list is done yet.
      fresh->MissionCheck(list, 1);
      const bool met = withFact || c.metWithoutFact;
      EXPECT_EQ(Progress("Rule"), met ? 1 : -1);
      EXPECT_EQ(Pref("Gold"), met ? 10 : 0);
      EXPECT_EQ(Pref("Boosts"), met ? 1 : 0);
      EXPECT_EQ(Pref("AbillityPoints"), met ? 2 : 0);
      GameObject::Destroy(&mission->GetGameObject());
    }
  }
}

// The saved number first counts the met boards. On the third it becomes 999, the mark of a
// completed streak, and the reward is paid once.
TEST_F(WinBoardMissionsTest, AStreakOfThreePaysOnItsThirdMetBoardOnly) {
  MissionPrefab* streak = Mission("Streak");
  streak->WinningBy_KO_Bool = true;
  streak->In_A_Row = true;
  streak->Wins_In_A_Row = 3;
  MissionPrefab* endless = Mission("Endless");  // a streak of 1 never completes
  endless->WinningBy_KO_Bool = true;
  endless->In_A_Row = true;
  endless->Wins_In_A_Row = 1;
  const struct {
    bool knockOut;
    int streak, endless, gold;
  } boards[] = {{true, 1, 1, 0}, {false, 1, 1, 0}, {true, 2, 2, 0}, {true, 999, 3, 10}, {true, 999, 4, 10}};
  for (const auto& b : boards) {
    // A new board each round shows that the streak lives in the stores, which are not wiped here.
    WinBoard* fresh = NewBoard();
    fresh->YouWonByKOBool = b.knockOut;
    std::vector<engine::Ref<MissionPrefab>> list{streak, endless};
    fresh->MissionCheck(list, 1);
    EXPECT_EQ(Progress("Streak"), b.streak);
    EXPECT_EQ(Progress("Endless"), b.endless);
    EXPECT_EQ(Pref("Gold"), b.gold);
  }
}

TEST_F(WinBoardMissionsTest, TwoMissionsPaidOnOneBoardShowTheLastAndHideAfterwards) {
  MissionPrefab* first = Mission("First");
  MissionPrefab* second = Mission("Second");
  second->RewardGold = 25;
  MissionPrefab* done = Mission("Done");  // completed before: never checked again
  // Outside a streak, a saved 1 means completed. Were this mission paid again, the gold would be
  // 45 instead of 10 + 25 = 35.
  engine::Stores::SaveFiles().Save(MissionPrefab::ProgressAddress("Done"), 1);
  std::vector<engine::Ref<MissionPrefab>> list{first, second, done};
  // This test steps frames and waits for the border to hide, so the board's object is switched on.
  // The component stays disabled to keep its own per-frame work out of the result.
  board->GetGameObject().SetActive(true);
  board->SetEnabled(false);
  board->MissionCheck(list, 1);
  EXPECT_EQ(Pref("Gold"), 35);
  EXPECT_EQ(Progress("First"), 1);
  EXPECT_EQ(Progress("Second"), 1);
  EXPECT_TRUE(board->MissionBorderGO->ActiveSelf());
  // Both rewards are paid, but they share one text, so the later mission's 25 replaces the 10.
  EXPECT_EQ(board->GoldMIssionText->GetText(), "25");
  driver.StepSeconds(1.6f);
  EXPECT_FALSE(board->MissionBorderGO->ActiveSelf());
}

TEST_F(WinBoardMissionsTest, ACategoryIsCheckedOnlyWhileItsDoneCountIsBelowItsMissions) {
  std::vector<engine::Ref<MissionPrefab>> list{Mission("A"), Mission("B")};
  // With two missions, 3 stands for two done and skips the list, while 2 stands for one done and
  // still checks all of it.
  board->MissionCheck(list, 3);  // both done already
  EXPECT_EQ(Progress("A"), -1);
  board->MissionCheck(list, 2);
  EXPECT_EQ(Progress("B"), 1);
}

// The shipped missions after a quick fight won by knock-out against a stronger opponent: the
// knock-out, the underdog and the streak's first step; the other categories stay untouched; a
// done count at the category's size skips it.
TEST_F(WinBoardMissionsTest, TheShippedMissionsAfterAQuickFightWonByKnockOut) {
  board->YouWonByKOBool = true;
  board->MissionSystem_Zintel();
  // The lists are filled by the call above from the shipped missions, so adding or removing one
  // means changing these counts.
  EXPECT_EQ(board->QuickFightList.size(), 8u);
  EXPECT_EQ(board->TournamentList.size(), 4u);
  EXPECT_EQ(board->ChallangeList.size(), 4u);
  EXPECT_EQ(board->SpecialList.size(), 1u);
  EXPECT_EQ(board->MultiplayerList.size(), 2u);
  EXPECT_EQ(Progress("QF01_KnockOut"), 1);
  EXPECT_EQ(Progress("QF06_Underdog"), 1);
  // For this streak mission, 1 is only its first counted win, not completion as it is for the
  // others.
  EXPECT_EQ(Progress("QF08_ThreeKnockOuts"), 1);
  EXPECT_EQ(Progress("QF04_BeatDario"), 1);
  for (const char* other : {"QF02_OnPoints", "QF03_Submission", "QF05_WithTomas", "QF07_BusierHands",
                            "S01_CareerKnockOut", "M01_OnlineKnockOut", "T03_HeavyweightWin"}) {
    EXPECT_EQ(Progress(other), -1) << other;
  }
  // Three missions pay: the knock-out, the underdog and the win over this opponent. The streak has
  // only begun and adds nothing.
  EXPECT_EQ(Pref("Gold"), 50 + 100 + 150);
  engine::Stores::SaveFiles().DeleteAll();
  game::GameModeFile::Write("QuickFight");
  engine::Stores::Prefs().SetInt("QuickFightsDone", 8);
  NewBoard()->MissionSystem_Zintel();
  EXPECT_EQ(Progress("QF01_KnockOut"), -1);
}

}  // namespace
