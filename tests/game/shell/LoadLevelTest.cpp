/*
 * Checks how LoadLevel picks the next scene and what it saves, deletes or posts on the way. The
 * first part covers plain loads with their delays, the back button, the lobby check and the routes
 * that read entry and stage files. The second part, on ExitInGameTest, leaves a fight: the game
 * mode picks the scene, and quitting a multiplayer fight also books the result and posts it. A
 * router is made anew after each scene change, its load is started, and frames are stepped before
 * the active scene is read. Game mode, save files and preferences must be written before the
 * router is called.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "game/common/FirstFight.h"
#include "game/common/GameModeFile.h"
#include "game/fight/StartScript.h"
#include "game/presentation/WinBoard.h"
#include "game/shell/LoadLevel.h"
#include "tests/game/shell/ShellSceneFixture.h"

using engine::GameObject;
using game::LoadLevel;

namespace {

class LoadLevelTest : public gametest::ShellSceneTest {
 protected:
  // Builds a router in the current scene with its blocker and loading screen hidden, so a test can
  // see which one the router shows. Each call replaces the three pointers, and they refer to
  // objects of the scene that was active at that time. After a scene change a new router has to be
  // made.
  LoadLevel* MakeRouter() {
    GameObject* go = GameObject::Create("Router");
    router_ = go->AddComponent<LoadLevel>();
    blocker_ = GameObject::Create("UIBlocker");
    blocker_->SetActive(false);
    loading_ = GameObject::Create("LoadingScreen");
    loading_->SetActive(false);
    router_->UIBlockerGO = blocker_;
    router_->LoadingScreen = loading_;
    return router_;
  }
  static engine::SaveFileStore& Saves() { return engine::Stores::SaveFiles(); }
  static engine::PreferenceStore& Prefs() { return engine::Stores::Prefs(); }

  LoadLevel* router_ = nullptr;
  GameObject* blocker_ = nullptr;
  GameObject* loading_ = nullptr;
};

// Going to the store from Career or MainMenu saves that scene under "MenuScene". The back button
// then loads the saved scene, whatever name it is given, which is why "Stand" is passed in and
// never reached.
TEST_F(LoadLevelTest, BackTargetIsTheMenuTheStoreWasReachedFrom) {
  struct Case {
    const char* from;
    const char* expected;
  };
  for (const Case& c : {Case{"Career", "Career"}, Case{"MainMenu", "MainMenu"}}) {
    Enter(c.from);
    MakeRouter()->LoadLevelFunc("Customization");
    StepFrames(2);
    ASSERT_EQ(Active(), "Customization");
    EXPECT_EQ(engine::Stores::PlainPrefs().GetString("MenuScene"), c.expected);
    LoadLevel* back = MakeRouter();
    back->BackBtn = true;
    back->LoadLevelFunc("Stand");
    StepFrames(2);
    EXPECT_EQ(Active(), c.expected) << "the back button ignores its scene name";
  }
  // Leaving any other scene leaves the target alone.
  Enter("Stand");
  MakeRouter()->LoadLevelFunc("Customization");
  StepFrames(2);
  // The last pass of the loop stored "MainMenu". Leaving from Stand must not overwrite it, so the
  // same value is still there.
  EXPECT_EQ(engine::Stores::PlainPrefs().GetString("MenuScene"), "MainMenu");
}

TEST_F(LoadLevelTest, WithoutDelayTheLoadingScreenShowsAndTheLoadStartsAtOnce) {
  Enter("MainMenu");
  // A paused game has its time scale at 0. The router must set it back to 1, or the next scene
  // would stand still.
  engine::Time::SetTimeScale(0.0f);
  LoadLevel* router = MakeRouter();
  router->LoadLevelFunc("Customization");
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  // currentLevelName holds the scene being left, not the one asked for.
  EXPECT_EQ(router->currentLevelName, "MainMenu");
  EXPECT_TRUE(loading_->ActiveSelf());
  EXPECT_FALSE(blocker_->ActiveSelf());
  StepFrame();
  EXPECT_EQ(Active(), "Customization");
}

TEST_F(LoadLevelTest, DelayedSelectionRouterBlocksForOnePointSevenFiveSeconds) {
  Enter("Stand");
  LoadLevel* router = MakeRouter();
  router->DelayBool = true;
  router->SelectionSceneBool = true;
  GameObject* flash = GameObject::Create("FlashLights");
  flash->SetActive(false);
  router->FlashLightsGO = flash;
  router->LoadLevelFunc("MMA_GameScene");
  EXPECT_TRUE(blocker_->ActiveSelf());
  EXPECT_FALSE(loading_->ActiveSelf());
  EXPECT_TRUE(flash->ActiveSelf()) << "the ready animation";
  // At 1.7 s the wait of 1.75 s is not over, so the old scene is still active and just the blocker
  // shows.
  StepSeconds(1.7f);
  EXPECT_FALSE(loading_->ActiveSelf());
  EXPECT_EQ(Active(), "Stand");
  StepUntil([] { return engine::SceneManager::ActiveSceneName() == "MMA_GameScene"; }, 1.0f);
  // One frame is added for the load itself: 1.75 + 0.017 is about 1.767 s, with two frames of
  // tolerance. The clock is compared without a start value, so it must be close to 0 when the load
  // is requested.
  EXPECT_NEAR(engine::Time::GameTime(), 1.75f + 1.0f / 60.0f, 2.0f / 60.0f);
}

// DelayBool without SelectionSceneBool gives the shorter wait of one second. Here the time is
// measured from the request.
TEST_F(LoadLevelTest, DelayedRouterWaitsOneSecond) {
  Enter("Stand");
  LoadLevel* router = MakeRouter();
  router->DelayBool = true;
  router->LoadLevelFunc("MainMenu");
  const float start = engine::Time::GameTime();
  StepUntil([] { return engine::SceneManager::ActiveSceneName() == "MainMenu"; }, 3.0f);
  EXPECT_NEAR(engine::Time::GameTime() - start, 1.0f, 2.0f / 60.0f);
}

TEST_F(LoadLevelTest, ASceneMissingFromTheBuildLeadsToTheMenu) {
  Enter("Stand");
  // Captures the log because the fallback to the menu has to name the scene that could not be
  // loaded.
  engine::LogCapture capture;
  MakeRouter()->LoadLevelFunc("CharacterScene");
  StepFrames(2);
  EXPECT_EQ(Active(), "MainMenu");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "CharacterScene"));
}

// Both conditions must hold: the connection flag and the exact name "Multiplayer". If either is
// missing, the notice opens, a line is logged and the current scene stays.
TEST_F(LoadLevelTest, MultiplayerLobbyNeedsTheSignInAndItsOwnName) {
  struct Case {
    bool connected;
    const char* scene;
    bool loads;
  };
  for (const Case& c :
       {Case{false, "Multiplayer", false}, Case{true, "MainMenu", false}, Case{true, "Multiplayer", true}}) {
    Enter("MainMenu");
    LoadLevel* router = MakeRouter();
    GameObject* notice = GameObject::Create("Notice");
    notice->SetActive(false);
    router->PleaseConnectToGoogleplayBorder = notice;
    router->Connected_Bool = c.connected;
    engine::LogCapture capture;
    router->LoadLevelFunc_Multiplayer(c.scene);
    EXPECT_EQ(notice->ActiveSelf(), !c.loads);
    EXPECT_EQ(capture.Contains(engine::LogLevel::Info, "Connect with the internet"), !c.loads);
    StepFrames(2);
    EXPECT_EQ(Active(), c.loads ? "Multiplayer" : "MainMenu");
  }
}

// The mode routes, from the entry and stage files to the next scene.
struct RouteCase {
  const char* mode;
  const char* entryFile;  // nullptr: no entry
  const char* stageFile;
  // No value means that the stage file is not written at all, which is different from a stored
  // stage of 0.
  std::optional<int> stage;
  const char* challengeScene;   // LoadLevel_Challenge
  const char* tournamentScene;  // LoadLevel_Tournament, nullptr: not a tournament
  // True where the run is over and the router has to remove the stored stage, so the next run
  // starts afresh.
  bool stageDeleted;
};

// Without an entry file the route leads to a selection scene and leaves the stage alone. With one,
// the stage decides: in the Lightweight challenge 6 still leads to the tree and 7 to the menu,
// while the tournaments go on at 1 and 2 and are over at 3. When a run is over, its Stage tag is
// deleted.
TEST_F(LoadLevelTest, ModeRoutesFollowTheEntryAndStageFiles) {
  const RouteCase cases[] = {
      {"LW_Challenge", "MY_Challange_Lightweight.txt", "Challenge_Stage_LW.txt", 6, "Ch_Tree", nullptr, false},
      {"LW_Challenge", "MY_Challange_Lightweight.txt", "Challenge_Stage_LW.txt", 7, "MainMenu", nullptr, true},
      {"LW_Challenge", nullptr, "Challenge_Stage_LW.txt", 7, "Ch_Fighter_Selection", nullptr, false},
      {"MW_Challenge", "MY_Challange_Middleweight.txt", "Challenge_Stage_MW.txt", 0, "Ch_Tree", nullptr, false},
      {"HW_Challenge", "MY_Challange_Heavyweight.txt", "Challenge_Stage_HW.txt", std::nullopt, "Ch_Tree", nullptr,
       false},
      {"Rumble_Challenge", "MY_Challange_Rumble.txt", "Challenge_Stage_Rumble.txt", 9, "MainMenu", nullptr, true},
      {"Prison_Challenge", "MY_Challange_Prison.txt", "Challenge_Stage_Prison.txt", 7, "MainMenu", nullptr, true},
      {"MW_Tournament", "MY_Tournament_Middleweight.txt", "Tournament_Stage_MW.txt", 3, "MainMenu", "MainMenu", true},
      {"MW_Tournament", nullptr, "Tournament_Stage_MW.txt", 3, "TournamentSelection", "Tournament_Fighter", false},
      {"LW_Tournament", "MY_Tournament_Lightweight.txt", "Tournament_Stage_LW.txt", 2, "Tournament_Tree",
       "Tournament_Tree", false},
      {"HW_Tournament", "MY_Tournament_Heavyweight.txt", "Tournament_Stage_HW.txt", 1, "Tournament_Tree",
       "Tournament_Tree", false},
      {"Rumble_Tournament", "MY_Tournament_Rumble.txt", "Tournament_Stage_Rumble.txt", 3, "MainMenu", "MainMenu", true},
  };
  for (const RouteCase& c : cases) {
    for (bool tournamentRoute : {false, true}) {
      // A row without a tournament scene is a plain challenge, so the tournament route is not
      // tried on it.
      if (tournamentRoute && !c.tournamentScene) continue;
      SCOPED_TRACE(std::string(c.mode) + (tournamentRoute ? " by the tournament route" : ""));
      // Several rows use the same files, so leftovers from an earlier row would change the route
      // of the next one.
      ASSERT_TRUE(Saves().DeleteAll());
      if (c.entryFile) Saves().Save(std::string(c.entryFile) + "?tag=Name", std::string("My_LW_Fighter"));
      const std::string stageTag = std::string(c.stageFile) + "?tag=Stage";
      if (c.stage) {
        Saves().Save(stageTag, *c.stage);
        // A second tag in the same file shows that ending a run removes the Stage tag and not the
        // whole file.
        Saves().Save(std::string(c.stageFile) + "?tag=Other", 1);
      }
      Enter("Stand");
      LoadLevel* router = MakeRouter();
      tournamentRoute ? router->LoadLevel_Tournament(c.mode) : router->LoadLevel_Challenge(c.mode);
      EXPECT_TRUE(loading_->ActiveSelf());
      StepFrames(2);
      EXPECT_EQ(Active(), tournamentRoute ? c.tournamentScene : c.challengeScene);
      if (c.stage) {
        EXPECT_EQ(Saves().Exists(stageTag), !c.stageDeleted);
        EXPECT_TRUE(Saves().Exists(std::string(c.stageFile) + "?tag=Other")) << "only the tag is deleted";
      }
    }
  }
}

TEST_F(LoadLevelTest, AMissingStageTagKeepsTheRoutersLastStage) {
  Saves().Save("MY_Challange_Lightweight.txt?tag=Name", std::string("My_LW_Fighter"));
  Saves().Save("MY_Challange_Middleweight.txt?tag=Name", std::string("My_LW_Fighter"));
  Saves().Save("Challenge_Stage_LW.txt?tag=Stage", 5);
  Enter("Stand");
  LoadLevel* router = MakeRouter();
  // Asks for the route without loading a scene, so one router can be used several times here and
  // keeps its YourStageInt between calls.
  EXPECT_EQ(router->ChallengeRoute("LW_Challenge").scene, "Ch_Tree");
  EXPECT_EQ(router->YourStageInt, 5);
  // The Middleweight entry has no stage tag, so the router goes on with the number it already
  // holds. With 8 the run counts as finished, and the route names the Middleweight tag for
  // deletion.
  router->YourStageInt = 8;
  LoadLevel::Route route = router->ChallengeRoute("MW_Challenge");
  EXPECT_EQ(route.scene, "MainMenu") << "8 is past the last stage";
  EXPECT_EQ(route.deletedStageTag, "Challenge_Stage_MW.txt?tag=Stage");
}

TEST_F(LoadLevelTest, PlayOffRoutes) {
  Enter("Stand");
  LoadLevel* router = MakeRouter();
  // No finals file exists yet, so the player is sent to choose a fighter first. The Opponent0 tag
  // saved below is what opens the tree.
  EXPECT_EQ(router->TournamentRoute("CyberLeague_PlayOffs").scene, "Tournament_Fighter");
  Saves().Save("My_CyberLeague_PlayOffs_Finals.txt?tag=Opponent0", std::string("Fighter"));
  router->YourStageInt = 5;
  EXPECT_EQ(router->TournamentRoute("CyberLeague_PlayOffs").scene, "Tournament_Tree");
  // Unlike the challenge route above, a missing play-off stage resets the number, so the 5 set
  // before becomes 0 and the tree is shown.
  EXPECT_EQ(router->YourStageInt, 0);
  Saves().Save("My_Cyber_League.txt?tag=PlayOffStage", 2);
  EXPECT_EQ(router->TournamentRoute("CyberLeague_PlayOffs").scene, "Tournament_Tree");
  // Stage 2 still leads to the tree, and 3 ends the play-offs: the route becomes the menu and the
  // call itself deletes the PlayOffStage tag. The Name tag in the same file must survive.
  Saves().Save("My_Cyber_League.txt?tag=PlayOffStage", 3);
  Saves().Save("My_Cyber_League.txt?tag=Name", std::string("My_LW_Fighter"));
  EXPECT_EQ(router->TournamentRoute("CyberLeague_PlayOffs").scene, "MainMenu");
  EXPECT_FALSE(Saves().Exists("My_Cyber_League.txt?tag=PlayOffStage"));
  EXPECT_TRUE(Saves().Exists("My_Cyber_League.txt?tag=Name"));
}

TEST_F(LoadLevelTest, LeagueRouteShowsNoScreenOfItsOwn) {
  Enter("Stand");
  LoadLevel* router = MakeRouter();
  router->LoadLevel_League("CyberLeague");
  // Unlike the challenge and tournament routes, this one leaves the router's loading screen hidden
  // while the scene loads.
  EXPECT_FALSE(loading_->ActiveSelf());
  StepFrames(2);
  EXPECT_EQ(Active(), "League_Fighter");
  // A Name tag in this file is the league entry and changes the target from League_Fighter to
  // League. The file name begins with "MY", whereas the play-off stage above is kept in
  // "My_Cyber_League.txt".
  Saves().Save("MY_Cyber_League.txt?tag=Name", std::string("My_LW_Fighter"));
  MakeRouter()->LoadLevel_League("CyberLeague");
  StepFrames(2);
  EXPECT_EQ(Active(), "League");
}

TEST_F(LoadLevelTest, AModeWithoutARouteGoesToTheMenu) {
  Enter("Stand");
  // QuickFight is not a challenge, so no entry or stage file applies. The loading screen still
  // shows and the load falls back to the menu.
  MakeRouter()->LoadLevel_Challenge("QuickFight");
  EXPECT_TRUE(loading_->ActiveSelf());
  StepFrames(2);
  EXPECT_EQ(Active(), "MainMenu");
}

// Leaving the fight scene.
class ExitInGameTest : public LoadLevelTest {
 protected:
  // The fight scene's director and results board, as the exit finds them.
  void EnterFight(bool playerWon, std::vector<std::int32_t> prizes) {
    Enter("MMA_GameScene");
    // MP_MatchOver carries the verdict that the exit reads: true means that the player won.
    GameObject::Create("Controller")->AddComponent<game::StartScript>()->MP_MatchOver = playerWon;
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel");
    panel->GetTransform().SetParent(&canvas->GetTransform(), false);
    GameObject* board = GameObject::Create("WinBoard");
    board->GetTransform().SetParent(&panel->GetTransform(), false);
    // The board is switched off before the component is added, so that its own start does not run
    // and pay a reward. The exit therefore has to find it while it is inactive.
    board->SetActive(false);
    board->AddComponent<game::WinBoard>()->Gold_Prices_Int = std::move(prizes);
  }
  std::vector<engine::ScriptedTransport::Sent> Posts() {
    // Polls once so that a post made by the exit is listed without stepping a frame. The list
    // covers the whole test, not just the last exit.
    engine::Network::Poll();
    return Transport().SentRequests();
  }
  static std::string Field(const engine::ScriptedTransport::Sent& sent, const std::string& name) {
    for (const auto& field : sent.fields) {
      if (field.first == name) return field.second;
    }
    // A missing field gives a text that no expected value uses, so it cannot be mistaken for an
    // empty one.
    return "<none>";
  }
};

TEST_F(ExitInGameTest, EachModeLeadsToItsScene) {
  struct Case {
    const char* mode;
    const char* scene;
  };
  const Case cases[] = {
      {"Career", "Career"},
      {"Survival", "ZirerSurvival"},
      {"QuickFight", "MainMenu"},  // "CharacterScene" is not in this build
      {"QuickBrawl", "MainMenu"},
      {"CyberLeague", "League"},
      {"LW_Challenge", "Ch_Fighter_Selection"},
      {"HW_Tournament", "TournamentSelection"},
      {"CyberLeague_PlayOffs", "Tournament_Fighter"},
      {"Training", "MainMenu"},
      {"", "MainMenu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    if (*c.mode) {
      game::GameModeFile::Write(c.mode);
    } else {
      // The empty case stands for no stored mode: deleting the save files removes the one written
      // by the case before.
      Saves().DeleteAll();
    }
    EnterFight(false, {});
    engine::LogCapture capture;
    // The exit is pressed from a paused game, so it has to start time again before loading.
    engine::Time::SetTimeScale(0.0f);
    MakeRouter()->Exit_InGame();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(loading_->ActiveSelf());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, c.mode));
    StepFrames(2);
    EXPECT_EQ(Active(), c.scene);
  }
  // Covers all the cases at once: none of these modes may post a fight result.
  EXPECT_TRUE(Posts().empty());
}

TEST_F(ExitInGameTest, LeavingTheFirstLaunchFightFinishesItInTheMenu) {
  game::FirstFight::Begin();
  EnterFight(false, {});
  MakeRouter()->Exit_InGame();
  // Read before any frame is stepped, so the exit itself ends the first fight. State 2 marks it as
  // finished, and the tutorial key 1 makes the menu offer the tutorial.
  EXPECT_FALSE(game::FirstFight::IsRunning());
  EXPECT_EQ(Prefs().GetInt(game::FirstFight::StateKey), 2);
  EXPECT_EQ(Prefs().GetInt(game::FirstFight::TutorialPanelKey), 1);
  StepFrames(2);
  EXPECT_EQ(Active(), "MainMenu");
}

TEST_F(ExitInGameTest, LeavingTheFirstLaunchFightsBoardLeadsToTheMenu) {
  game::FirstFight::Begin();
  EnterFight(true, {});
  // Passing true includes inactive objects, which is needed because EnterFight leaves the board
  // switched off.
  auto* board = engine::Object::FindObjectOfType<game::WinBoard>(true);
  ASSERT_NE(board, nullptr);
  board->GetGameObject().SetActive(true);
  // The board's reward finishes the flow before its exit is pressed.
  for (int frame = 0; frame < 200 && game::FirstFight::IsRunning(); ++frame) StepFrames(1);
  ASSERT_FALSE(game::FirstFight::IsRunning());
  // IsRunning is already false at this point, so the board's own record is what still ties this
  // exit to the first fight.
  ASSERT_TRUE(board->FinishedFirstFight());
  MakeRouter()->Exit_InGame();
  StepFrames(2);
  EXPECT_EQ(Active(), "MainMenu");
}

// A quit without a win counts as a loss: the stored losses go from 2 to 3, the stage counter from
// unset to -1, and the fighter's file gets its first loss. The post carries status 0 and a prize
// of 0, although a prize list is there.
TEST_F(ExitInGameTest, QuittingAMultiplayerFightCountsALossAndPostsIt) {
  game::GameModeFile::Write("Multiplayer");
  Prefs().SetInt("!MP_USERID", 77);
  Prefs().SetInt("MultiplayerLooses", 2);
  Saves().Save("My_Multiplayer_Fighter.txt?tag=Name", std::string("My_Multiplayer_Fighter"));
  // Names a different career fighter, so the test can tell that the loss goes to the multiplayer
  // fighter's file.
  Prefs().SetString("Current_Career_Fighter", "My_LW_Fighter");
  EnterFight(false, {10, 20});
  LoadLevel* router = MakeRouter();
  // QuitExit comes before Exit_InGame, as with a player who quits the fight. The pair of calls
  // must lead to just one post.
  router->QuitExit();
  router->Exit_InGame();
  EXPECT_EQ(Prefs().GetInt("MultiplayerLooses"), 3);
  EXPECT_EQ(Prefs().GetInt("StageCounterMultiplayer"), -1);
  auto posts = Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].url, "http://127.0.0.1:8080/varnok/mp_fight.php");
  EXPECT_EQ(Field(posts[0], "mpb_user_id"), "77");
  EXPECT_EQ(Field(posts[0], "fight_status"), "0");
  EXPECT_EQ(Field(posts[0], "mxp"), "0");
  EXPECT_EQ(Saves().LoadInt("My_Multiplayer_Fighter.txt?tag=Multiplayer_Loses").ValueOr(-1), 1);
  EXPECT_FALSE(Saves().Exists("My_LW_Fighter.txt")) << "the career fighter's file is not touched";
  StepFrames(2);
  EXPECT_EQ(Active(), "Multiplayer");
}

TEST_F(ExitInGameTest, LeavingFromTheMultiplayerBoardBooksNothing) {
  game::GameModeFile::Write("Multiplayer");
  EnterFight(false, {10});
  LoadLevel* router = MakeRouter();
  // Set when the exit is pressed on the results board, where the fight must not be booked again as
  // a loss. Neither key may even be created, and nothing is posted.
  router->DoNotCalcLooseBool = true;
  router->Exit_InGame();
  EXPECT_FALSE(Prefs().HasKey("MultiplayerLooses"));
  EXPECT_FALSE(Prefs().HasKey("StageCounterMultiplayer"));
  EXPECT_TRUE(Posts().empty());
}

TEST_F(ExitInGameTest, QuittingAWonFightPostsTwiceTheEventsGold) {
  game::GameModeFile::Write("Multiplayer");
  // The event number is the index into the prize list: 1 picks 25 from {10, 25, 40}, and the post
  // carries twice that, 50.
  Prefs().SetInt("MultiplayerEvent", 1);
  EnterFight(true, {10, 25, 40});
  LoadLevel* router = MakeRouter();
  router->QuitExit();
  router->Exit_InGame();
  auto posts = Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(Field(posts[0], "fight_status"), "1");
  EXPECT_EQ(Field(posts[0], "mxp"), "50");
  EXPECT_FALSE(Saves().Exists("My_Multiplayer_Fighter.txt")) << "no one-tag fighter file is made";
}

TEST_F(ExitInGameTest, AnEventPastThePrizeListTakesTheNearestPrize) {
  game::GameModeFile::Write("Multiplayer");
  struct Case {
    int event;
    const char* mxp;
  };
  // The index is held inside the list. Event 3 falls back to the last prize, 40, and posts 80;
  // event -1 takes the first, 10, and posts 20.
  for (const Case& c : {Case{3, "80"}, Case{-1, "20"}}) {
    SCOPED_TRACE(c.event);
    Prefs().SetInt("MultiplayerEvent", c.event);
    EnterFight(true, {10, 25, 40});
    LoadLevel* router = MakeRouter();
    router->QuitExit();
    router->Exit_InGame();
    auto posts = Posts();
    // Posts from earlier passes stay in the list, so the last entry is the one that belongs to
    // this case.
    ASSERT_FALSE(posts.empty());
    EXPECT_EQ(Field(posts.back(), "fight_status"), "1");
    EXPECT_EQ(Field(posts.back(), "mxp"), c.mxp);
    // Lets the requested load finish before the next pass enters the fight scene again.
    StepFrames(2);
  }
}

// With an empty list there is no nearest prize to take. The win is still posted with status 1, the
// prize is sent as 0 and a warning is logged.
TEST_F(ExitInGameTest, AWonFightWithoutAPrizeListPostsNoPrize) {
  game::GameModeFile::Write("Multiplayer");
  EnterFight(true, {});
  LoadLevel* router = MakeRouter();
  router->QuitExit();
  engine::LogCapture capture;
  router->Exit_InGame();
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "No Gold prize"));
  auto posts = Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(Field(posts[0], "fight_status"), "1");
  EXPECT_EQ(Field(posts[0], "mxp"), "0");
}

// The fight scene names its controller object "GameLogic": the verdict is found there.
TEST_F(ExitInGameTest, TheVerdictIsReadFromTheFightScenesControllerObject) {
  game::GameModeFile::Write("Multiplayer");
  Prefs().SetInt("MultiplayerEvent", 0);
  Enter("MMA_GameScene");
  GameObject::Create("GameLogic")->AddComponent<game::StartScript>()->MP_MatchOver = true;
  // This board stands alone, without a Canvas or Panel above it, and its prize is still found: 150
  // at index 0 is posted as 300.
  GameObject* board = GameObject::Create("WinBoard");
  board->SetActive(false);
  board->AddComponent<game::WinBoard>()->Gold_Prices_Int = {150};
  LoadLevel* router = MakeRouter();
  router->QuitExit();
  router->Exit_InGame();
  auto posts = Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(Field(posts[0], "fight_status"), "1");
  EXPECT_EQ(Field(posts[0], "mxp"), "300");
}

}  // namespace
