#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Transform.h"
#include "engine/net/Network.h"
#include "engine/services/HeadlessAnalytics.h"
#include "engine/services/Services.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Text.h"
#include "game/common/FirstFight.h"
#include "game/common/GameModeFile.h"
#include "game/common/ModeWords.h"
#include "game/common/Stores.h"
#include "game/fight/InputScript.h"
#include "game/fight/SpawnScript.h"
#include "game/presentation/Ending.h"
#include "game/presentation/WinBoard.h"
#include "tests/game/support/GameContentFixture.h"

using engine::GameObject;
using game::WinBoard;

namespace {

GameObject* Child(GameObject* parent, const std::string& name) {
  GameObject* child = GameObject::Create(name);
  child->GetTransform().SetParent(&parent->GetTransform(), false);
  return child;
}

engine::Text* Label(GameObject* parent, const std::string& name) {
  return Child(parent, name)->AddComponent<engine::Text>();
}

// A fight's end: the controller object with the set-up and the ending, two fighters with their
// strike counters, and the hidden board under "Canvas" with its texts and exit buttons.
class WinBoardTest : public ::testing::Test {
 protected:
  WinBoardTest() : driver(content.engine, 0.05f) {
    engine::Services::Reset();
    GameObject* logic = GameObject::Create("GameLogic");
    spawn = logic->AddComponent<game::SpawnScript>();
    spawn->SetEnabled(false);
    ending = logic->AddComponent<game::Ending>();
    ending->SetEnabled(false);
    p1 = GameObject::Create("Player1")->AddComponent<game::InputScript>();
    p2 = GameObject::Create("Player2")->AddComponent<game::InputScript>();
    p1->SetEnabled(false);
    p2->SetEnabled(false);
    GameObject* canvas = GameObject::Create("Canvas");
    boardObject = Child(canvas, "WinBoard");
    boardObject->SetActive(false);
    board = boardObject->AddComponent<WinBoard>();
    board->GameLogicGO = logic;
    board->Player1 = &p1->GetGameObject();
    board->Player2 = &p2->GetGameObject();
    board->VictoryLooseText = Label(boardObject, "Verdict");
    board->TotalPointsText = Label(boardObject, "TotalPoints");
    board->totalXP = Label(boardObject, "XP");
    board->PunchPercentagePlayer1 = Label(boardObject, "Percent1");
    board->PunchPercentagePlayer2 = Label(boardObject, "Percent2");
    board->KicksPercentagePlayer2 = Label(boardObject, "KickPercent2");
    board->TotalStrikesPercentagePlayer2 = Label(boardObject, "AllPercent2");
    board->RematchGO = Child(boardObject, "RematchGO");
    board->QuitGO = Child(boardObject, "QuitGO");
    board->doubleAdBtn = Child(boardObject, "DoubleAd");
    board->doubleAdBtn->SetActive(false);
    engine::Network::Settings().pingAnswers = false;  // offline: "No Ping!" after 100 frames
  }

  void Fight(float s1, float s2, int kicks, int punches, bool won) {
    spawn->TotalStrengthP1 = s1;
    spawn->TotalStrengthP2 = s2;
    p1->TotalKicks = kicks;
    p1->TotalPunches = punches;
    p1->TotalKicksStarted = kicks;
    p1->TotalPunchesStarted = punches * 2;
    ending->Player1WinsBool = won;
  }

  // A fresh board on the same fight, as the next fight's scene would have: the board runs its
  // mode progress once.
  WinBoard* NewBoard() {
    GameObject* next = Child(GameObject::Find("Canvas"), "WinBoard");
    next->SetActive(false);
    WinBoard* fresh = next->AddComponent<WinBoard>();
    fresh->GameLogicGO = board->GameLogicGO;
    fresh->Player1 = board->Player1;
    fresh->Player2 = board->Player2;
    fresh->QuitGO = board->QuitGO;
    return fresh;
  }

  // Shows the board and runs its reveal to the end.
  void ShowBoard() {
    boardObject->SetActive(true);
    driver.StepSeconds(10.0f);
  }

  int Pref(const char* key) { return engine::Stores::Prefs().GetInt(key, -1); }

  gametest::GameContentFixture content;
  engine::HeadlessDriver driver;
  game::SpawnScript* spawn = nullptr;
  game::Ending* ending = nullptr;
  game::InputScript* p1 = nullptr;
  game::InputScript* p2 = nullptr;
  GameObject* boardObject = nullptr;
  WinBoard* board = nullptr;
};

}  // namespace

TEST(WinBoardRewardTest, WorkedValuesOfTheRewardFormula) {
  struct Case {
    float s1, s2;
    int kicks, punches;
    bool lost, quickFight;
    float points;
  } cases[] = {
      {500, 500, 0, 0, false, false, 275.0f}, {500, 500, 0, 0, false, true, 137.5f},
      {1000, 500, 0, 30, true, false, 67.5f}, {500, 750, 2, 15, false, false, 440.5f},
      {500, 500, 0, 0, true, false, 55.0f},   {500, 500, 0, 0, true, true, 27.5f},
      {0, 500, 0, 0, false, false, 87600.0f},  // bad content: a strength of 0 counts as 1
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(WinBoard::RewardPoints(c.s1, c.s2, c.kicks, c.punches, c.lost, c.quickFight), c.points)
        << c.s1 << " " << c.s2 << " " << c.punches;
  }
}

TEST(WinBoardRewardTest, GoldStepsAndPercentages) {
  struct Step {
    float strength;
    int step;
  } steps[] = {{0, 0},      {384, 0},    {500, 1},    {1000, 2},   {5000, 13},
               {10000, 26}, {15000, 39}, {15384, 39}, {15385, 39}, {1e9f, 39}};
  for (const Step& s : steps) EXPECT_EQ(WinBoard::GoldStep(s.strength), s.step) << s.strength;
  EXPECT_EQ(WinBoard::Percentage(0, 0), "-");
  EXPECT_EQ(WinBoard::Percentage(1, 8), "13%");  // 12.5 rounds away from zero
  EXPECT_EQ(WinBoard::Percentage(2, 3), "67%");
}

TEST_F(WinBoardTest, AWonQuickFightPaysHalfAndRevealsTheRematchButtonLast) {
  game::GameModeFile::Write("QuickFight");
  Fight(500, 500, 0, 0, true);
  boardObject->SetActive(true);
  driver.StepFrame();
  EXPECT_FALSE(board->RematchGO->ActiveSelf());  // hidden until the last step of the reveal
  driver.StepSeconds(10.0f);
  EXPECT_TRUE(board->RematchGO->ActiveSelf());
  EXPECT_EQ(board->VictoryLooseText->GetText(), "WINNER");
  EXPECT_EQ(Pref("Silver"), 137);  // truncated
  EXPECT_EQ(Pref("ShowCoins"), 137);
  EXPECT_EQ(Pref("AdPoints_Silver"), 138);  // rounded half to even
  EXPECT_EQ(Pref("Experience"), 14);
  EXPECT_EQ(board->TotalPointsText->GetText(), "138");
  EXPECT_TRUE(board->doubleAdBtn->ActiveSelf());
  const auto played = engine::Services::HeadlessAnalyticsService()->EventsNamed("match_played");
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].parameters[0].name, "QuickFight");
  EXPECT_EQ(std::get<std::string>(played[0].parameters[0].value), "Won");
  EXPECT_EQ(std::get<std::string>(played[1].parameters[0].value), "Played");
}

// The first-launch fight's board finishes the flow in the same write of the preferences as
// its reward: a kill on the board can neither replay the fight nor pay it twice.
TEST_F(WinBoardTest, TheFirstLaunchFightsRewardIsSavedWithTheFinishedFlow) {
  game::FirstFight::Begin();
  Fight(500, 500, 0, 0, true);
  engine::Network::Settings().pingAnswers = true;
  boardObject->SetActive(true);
  const std::string prefsFile = engine::Stores::Prefs().Path();
  for (int frame = 0; frame < 200 && Pref("Silver") < 0; ++frame) driver.StepFrame();
  ASSERT_EQ(Pref("Silver"), 137);
  {
    engine::PreferenceStore onDisk(prefsFile);  // what a kill now would leave
    EXPECT_EQ(onDisk.GetInt("Silver"), 137);
    EXPECT_EQ(onDisk.GetInt("Experience"), 14);
    EXPECT_EQ(onDisk.GetInt(game::FirstFight::StateKey), 2);
    EXPECT_EQ(onDisk.GetInt(game::FirstFight::TutorialPanelKey), 1);
  }
  EXPECT_TRUE(board->FinishedFirstFight());
  EXPECT_FALSE(board->doubleAdBtn->ActiveSelf());
  driver.StepSeconds(10.0f);
  EXPECT_FALSE(board->doubleAdBtn->ActiveSelf());
  EXPECT_FALSE(game::FirstFight::ShouldStart());
}

TEST_F(WinBoardTest, ALossPaysAFifthAndCountsTheOwnedFightersLoss) {
  game::GameModeFile::Write("Career");
  engine::Stores::Prefs().SetString("Player1", "RickyValdez");
  engine::Stores::SaveFiles().Save("ALL_MY_FIGHTERS.txt?tag=RickyValdez", 1);
  Fight(1000, 500, 0, 30, false);
  ShowBoard();
  EXPECT_EQ(board->VictoryLooseText->GetText(), "LOSER");
  EXPECT_EQ(Pref("Silver"), 67);
  EXPECT_EQ(Pref("Experience"), 7);
  EXPECT_EQ(engine::Stores::SaveFiles().LoadInt("LOOSESRickyValdez").Value(), 1);
  EXPECT_FALSE(engine::Stores::SaveFiles().Exists("WINSRickyValdez"));
  EXPECT_TRUE(board->RematchGO->ActiveSelf());  // a lost career fight offers the rematch
  EXPECT_EQ(board->PunchPercentagePlayer1->GetText(), "50%");
  EXPECT_EQ(board->PunchPercentagePlayer2->GetText(), "-");  // the opponent started nothing
  EXPECT_EQ(board->KicksPercentagePlayer2->GetText(), "-");
  EXPECT_EQ(board->TotalStrikesPercentagePlayer2->GetText(), "-");
}

TEST_F(WinBoardTest, APointsDecisionWithEqualPointsMakesThePlayerTheWinner) {
  game::GameModeFile::Write("QuickFight");
  Fight(500, 500, 0, 0, false);
  board->WinningByPointsBool = true;
  board->Player1_WinningByPoints = 37;
  board->Player2_WinningByPoints = 37;
  ShowBoard();
  EXPECT_EQ(board->VictoryLooseText->GetText(), "WINNER");
  EXPECT_TRUE(board->YouWonByPointsBool);
  EXPECT_FALSE(engine::Stores::SaveFiles().Exists("WINSRickyValdez"));  // not counted after a decision
}

TEST_F(WinBoardTest, AFinalsGoldFollowsTheTableAndItsModeRule) {
  struct Case {
    const char* mode;
    float strength;
    bool tournament;
    int gold;
  } cases[] = {
      {"LW_Tournament", 500, true, 46},
      {"Rumble_Tournament", 15000, true, 671},
      {"LW_Challenge", 15000, false, 806},
      {"HW_Challenge", 20000, false, 1075},  // past the table: its last entry
  };
  for (const Case& c : cases) {
    game::GameModeFile::Write(c.mode);
    engine::Stores::Prefs().SetInt("Gold", 0);
    board->Gold.clear();
    board->TournamentGoldBool = c.tournament;
    board->ChallangeGoldBool = !c.tournament;
    spawn->TotalStrengthP1 = c.strength;
    board->CalcGoldPrice();
    EXPECT_EQ(Pref("Gold"), c.gold) << c.mode;
    EXPECT_EQ(Pref("AdPoints_Gold"), c.gold) << c.mode;
    EXPECT_TRUE(board->You_Won_Gold);
  }
}

// The career row: a won current stage moves the ladder and counts the win (a second run, as after
// a won points decision, changes nothing); a loss counts a fight and keeps the stage; a replayed
// earlier stage changes nothing; a missing stage is written as 1.
TEST_F(WinBoardTest, TheCareerRowMovesOnlyTheStartedCurrentStage) {
  struct Case {
    int stored;  // -1: no tag
    int selected;
    bool won;
    int stage, wins, loses, total, abilityPoints, finalMatch;
  } cases[] = {
      {4, 4, true, 5, 1, 0, 1, 20, -1}, {9, 9, true, 10, 1, 0, 1, 20, 1}, {4, 4, false, 4, 0, 1, 1, 0, -1},
      {7, 3, true, 7, 0, 0, 0, 0, -1},  {-1, 0, true, 1, 0, 0, 0, 0, -1},
  };
  auto& saves = engine::Stores::SaveFiles();
  auto& prefs = engine::Stores::Prefs();
  for (const Case& c : cases) {
    prefs.DeleteAll();
    saves.DeleteAll();
    game::GameModeFile::Write("Career");
    prefs.SetString("Current_Career_Fighter", "My_LW_Fighter");
    prefs.SetInt("My_Selected_Opponent_Career_Stage", c.selected);
    if (c.stored >= 0) saves.Save("My_LW_FighterCareer.txt?tag=CareerStage", c.stored);
    ending->Player1WinsBool = c.won;
    WinBoard* fresh = NewBoard();
    fresh->CheckGameMode();
    if (c.won) fresh->CheckGameMode();
    const auto tag = [&](const char* t) { return saves.LoadInt(std::string("My_LW_Fighter.txt?tag=") + t).ValueOr(0); };
    EXPECT_EQ(saves.LoadInt("My_LW_FighterCareer.txt?tag=CareerStage").ValueOr(-1), c.stage) << c.stored;
    EXPECT_EQ(tag("Career_Wins"), c.wins) << c.stored;
    EXPECT_EQ(tag("Career_Loses"), c.loses) << c.stored;
    EXPECT_EQ(tag("Career_TotalFights"), c.total) << c.stored;
    EXPECT_EQ(prefs.GetInt("AbillityPoints", 0), c.abilityPoints) << c.stored;
    EXPECT_EQ(prefs.GetInt("FinalStageMatch", -1), c.finalMatch) << c.stored;
  }
}

// The runs of the roads, trees and play-offs on one board each: no stage file, the matching
// stage, a stale selection and the final, won and lost.
TEST_F(WinBoardTest, TheRunsMoveOnlyTheirMatchingStageAndCloseAtTheFinal) {
  struct Case {
    const char* mode;
    bool won;
    int stored;  // -1: no stage file
    int selected;
    int stage;  // after the board; -1: the tag is gone
    bool entryKept;
    int gold;
    const char* flag;  // the completion flag set, or nullptr
    int bank;          // the road's stored gold after the board; -1: no key
  } cases[] = {
      {"LW_Tournament", false, -1, 0, 1, true, 0, nullptr, -1},
      {"LW_Tournament", true, -1, 0, 1, true, 0, nullptr, -1},
      {"MW_Tournament", false, 1, 1, 2, true, 0, nullptr, -1},  // a lost tree moves on
      {"HW_Tournament", true, 1, 0, 1, true, 0, nullptr, -1},   // stale selection
      {"LW_Tournament", true, 2, 2, -1, false, 46, "Complete_Tournamnet_LW", -1},
      {"Rumble_Tournament", false, 2, 2, -1, false, 0, nullptr, -1},  // a lost final pays nothing
      {"LW_Challenge", false, 3, 3, 3, true, 0, nullptr, -1},         // a lost road stays
      {"LW_Challenge", true, -1, 0, 1, true, 0, nullptr, -1},
      {"HW_Challenge", true, 4, 4, 5, true, 0, nullptr, -1},
      {"HW_Challenge", true, 6, 6, -1, false, 125, "Complete_HW_Challenge", -1},
      {"MW_Challenge", true, -1, 0, 1, true, 0, nullptr, 20},
      {"MW_Challenge", true, 3, 2, 3, true, 0, nullptr, 50},  // stale: nothing banked
      {"Prison_Challenge", false, 6, 6, 6, true, 0, nullptr, 50},
      {"Prison_Challenge", true, 5, 5, 6, true, 0, nullptr, 70},
  };
  auto& saves = engine::Stores::SaveFiles();
  auto& prefs = engine::Stores::Prefs();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.won ? " won " : " lost ") + std::to_string(c.stored));
    prefs.DeleteAll();
    saves.DeleteAll();
    const game::ModeWords& words = *game::ModeWords::Find(c.mode);
    game::GameModeFile::Write(c.mode);
    saves.Save(words.EntryNameAddress(), "RickyValdez");
    if (c.stored >= 0) saves.Save(words.StageAddress(), c.stored);
    prefs.SetInt(words.tournament ? "My_Slected_Opponent_Stage_Tournament" : "My_Slected_Opponent_Stage", c.selected);
    if (c.bank == 50 || c.bank == 70) prefs.SetInt(std::string(words.bank), 50);
    Fight(500, 500, 0, 0, c.won);
    NewBoard()->CheckGameMode();
    EXPECT_EQ(saves.LoadInt(words.StageAddress()).ValueOr(-1), c.stage);
    EXPECT_EQ(saves.Exists(words.EntryNameAddress()), c.entryKept);
    EXPECT_EQ(prefs.GetInt("Gold", 0), c.gold);
    for (const game::ModeWords& other : game::ModeWords::All()) {
      const bool set = c.flag != nullptr && other.completionFlag == c.flag;
      EXPECT_EQ(prefs.GetInt(other.completionFlag, 0), set ? 1 : 0) << other.completionFlag;
    }
    EXPECT_EQ(prefs.GetInt("Career_IsBelt", 0), c.flag != nullptr ? 1 : 0);
    if (!words.bank.empty()) {
      EXPECT_EQ(prefs.GetInt(words.bank, -1), c.bank);
    }
  }
}

// A road played to its end on seven boards banks every won stage and pays the bank with the
// final's Gold; the road's files are gone afterwards.
TEST_F(WinBoardTest, AFinishedRoadPaysItsBankWithTheFinal) {
  struct Case {
    const char* mode;
    float strength;
    int gold;
  } cases[] = {{"MW_Challenge", 500, 265}, {"Rumble_Challenge", 15000, 2596}, {"Prison_Challenge", 5000, 7 * 70 + 425}};
  auto& saves = engine::Stores::SaveFiles();
  auto& prefs = engine::Stores::Prefs();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    prefs.DeleteAll();
    saves.DeleteAll();
    const game::ModeWords& words = *game::ModeWords::Find(c.mode);
    game::GameModeFile::Write(c.mode);
    saves.Save(words.EntryNameAddress(), "RickyValdez");
    saves.Save(game::Stores::Address(std::string(words.opponentsFile), "Opponent0"), "Brawler");
    saves.Save(game::Stores::Address(std::string(words.ringsFile), "0"), 1);
    Fight(c.strength, 500, 0, 0, true);
    for (int stage = 0; stage < 7; ++stage) {
      prefs.SetInt("My_Slected_Opponent_Stage", stage);
      NewBoard()->CheckGameMode();
      if (stage < 6) {
        EXPECT_EQ(prefs.GetInt("Gold", 0), 0) << stage;
      }
    }
    EXPECT_EQ(prefs.GetInt("Gold", 0), c.gold);
    EXPECT_FALSE(prefs.HasKey(words.bank));
    EXPECT_EQ(prefs.GetInt(words.completionFlag, 0), 1);
    EXPECT_EQ(prefs.GetInt("FinalStageMatch", 0), 1);
    for (std::string_view file : {words.opponentsFile, words.ringsFile}) EXPECT_FALSE(saves.Exists(file)) << file;
    EXPECT_FALSE(saves.Exists(words.StageAddress()));
    EXPECT_FALSE(saves.Exists(words.EntryNameAddress()));
  }
  EXPECT_EQ(WinBoard::StageBank(0), 16);
  EXPECT_EQ(WinBoard::StageBank(500), 20);
  EXPECT_EQ(WinBoard::StageBank(5000), 70);
  EXPECT_EQ(WinBoard::StageBank(10000), 125);
  EXPECT_EQ(WinBoard::StageBank(15000), 179);
}

// A won decision asks for the progress twice; at a final the second run must not start the
// finished road again (stage 1, a new bank).
TEST_F(WinBoardTest, TheSecondRunAfterAWonDecisionChangesNothing) {
  auto& saves = engine::Stores::SaveFiles();
  auto& prefs = engine::Stores::Prefs();
  game::GameModeFile::Write("MW_Challenge");
  saves.Save("MY_Challange_Middleweight.txt?tag=Name", "RickyValdez");
  saves.Save("Challenge_Stage_MW.txt?tag=Stage", 6);
  prefs.SetInt("My_Slected_Opponent_Stage", 6);
  prefs.SetInt("MW_Challenge_StoredGold", 120);
  Fight(500, 500, 0, 0, true);
  board->WinningByPointsBool = true;
  board->Player1_WinningByPoints = 40;
  board->Player2_WinningByPoints = 38;
  ShowBoard();
  EXPECT_TRUE(board->YouWonByPointsBool);
  EXPECT_FALSE(saves.Exists("Challenge_Stage_MW.txt?tag=Stage"));
  EXPECT_FALSE(prefs.HasKey("MW_Challenge_StoredGold"));
  // The bank, this stage's bank and the final's Gold, plus the middleweight road's points mission.
  EXPECT_EQ(saves.LoadInt("MissionName.txt?tag=C02_MiddleweightRoad").ValueOr(0), 1);
  EXPECT_EQ(prefs.GetInt("Gold", 0), 120 + 20 + 125 + 150);
}

// The play-offs pay by the league strength at each won round and clear the league after the
// final; a lost or stale round changes nothing.
TEST_F(WinBoardTest, ThePlayOffsPayEachRoundAndClearTheLeagueAfterTheFinal) {
  auto& saves = engine::Stores::SaveFiles();
  auto& prefs = engine::Stores::Prefs();
  game::GameModeFile::Write("CyberLeague_PlayOffs");
  prefs.SetInt("LeaguePlayerStrength", 2000);
  saves.Save("MY_Cyber_League.txt?tag=Name", "RickyValdez");
  saves.Save("My_Cyber_League_Opponents.txt?tag=Opponent15", "RickyValdez");
  saves.Save("My_CyberLeague_PlayOffs_Finals.txt?tag=Opponent0", "RickyValdez");
  board->ContinueLeaguePlayOffBTN = Child(boardObject, "ContinuePlayOffs");
  const int paid[] = {30, 70, 130};
  for (int round = 0; round < 3; ++round) {
    prefs.SetInt("My_Slected_Opponent_Stage_League", round);
    Fight(500, 500, 0, 0, false);
    NewBoard()->CheckGameMode();  // lost: nothing
    WinBoard* stale = NewBoard();
    prefs.SetInt("My_Slected_Opponent_Stage_League", round + 1);
    ending->Player1WinsBool = true;
    stale->CheckGameMode();  // not the current round: nothing
    prefs.SetInt("My_Slected_Opponent_Stage_League", round);
    WinBoard* won = NewBoard();
    won->ContinueLeaguePlayOffBTN = board->ContinueLeaguePlayOffBTN;
    won->CheckGameMode();
    EXPECT_EQ(prefs.GetInt("Gold", 0), paid[round]) << round;
  }
  EXPECT_EQ(prefs.GetInt("CyberLeague_Completed", 0), 1);
  EXPECT_EQ(prefs.GetInt("Career_IsBelt", 0), 1);
  for (const char* file : {"MY_Cyber_League.txt", "My_Cyber_League.txt", "My_Cyber_League_Opponents.txt",
                           "My_CyberLeague_PlayOffs_Finals.txt"}) {
    EXPECT_FALSE(saves.Exists(file)) << file;
  }
  EXPECT_FALSE(board->ContinueLeaguePlayOffBTN->ActiveSelf());
  EXPECT_TRUE(board->QuitGO->ActiveSelf());
}

// The after-loss operation throws the fight's run away and nothing of any other run.
TEST_F(WinBoardTest, TheLossHandlerThrowsOnlyTheLostRunAway) {
  auto& saves = engine::Stores::SaveFiles();
  auto& prefs = engine::Stores::Prefs();
  for (const game::ModeWords& words : game::ModeWords::All()) {
    SCOPED_TRACE(std::string(words.mode));
    prefs.DeleteAll();
    saves.DeleteAll();
    for (const game::ModeWords& any : game::ModeWords::All()) {
      saves.Save(any.EntryNameAddress(), "RickyValdez");
      saves.Save(any.StageAddress(), 3);
      if (!any.opponentsFile.empty())
        saves.Save(game::Stores::Address(std::string(any.opponentsFile), "Opponent0"), "X");
      if (!any.ringsFile.empty()) saves.Save(game::Stores::Address(std::string(any.ringsFile), "0"), 1);
      if (!any.bank.empty()) prefs.SetInt(any.bank, 40);
    }
    saves.Save("My_Cyber_League_Opponents.txt?tag=Opponent15", "RickyValdez");
    game::GameModeFile::Write(std::string(words.mode));
    NewBoard()->HandleLooseAfterFight();
    for (const game::ModeWords& any : game::ModeWords::All()) {
      const bool lost = any.mode == words.mode;
      EXPECT_EQ(saves.Exists(any.EntryNameAddress()), !lost) << any.mode;
      EXPECT_EQ(saves.Exists(any.StageAddress()), !lost) << any.mode;
      // A tree keeps its drawn opponents; the picker rewrites them.
      if (!any.opponentsFile.empty()) {
        EXPECT_EQ(saves.Exists(any.opponentsFile), !lost || any.tournament) << any.opponentsFile;
      }
      if (!any.ringsFile.empty()) {
        EXPECT_EQ(saves.Exists(any.ringsFile), !lost) << any.ringsFile;
      }
      if (!any.bank.empty()) {
        EXPECT_EQ(prefs.HasKey(any.bank), !lost) << any.bank;
      }
    }
    EXPECT_TRUE(saves.Exists("My_Cyber_League_Opponents.txt"));
  }
  game::GameModeFile::Write("CyberLeague_PlayOffs");
  NewBoard()->HandleLooseAfterFight();
  EXPECT_FALSE(saves.Exists("My_Cyber_League_Opponents.txt"));
  game::GameModeFile::Write("QuickFight");
  saves.Save("MY_Challange_Lightweight.txt?tag=Name", "RickyValdez");
  NewBoard()->HandleLooseAfterFight();
  EXPECT_TRUE(saves.Exists("MY_Challange_Lightweight.txt?tag=Name"));
}
