/*
 * Checks how the end of a multiplayer fight is booked and reported. The first tests cover the
 * post's form fields and the event lists on their own. The board tests build a small scene by
 * hand, choose a winner and show the board, which pays the prize at once and sends its posts after
 * a short wait. Preferences, the fighter's save file and the recorded requests are then compared,
 * also for a board destroyed early, an event out of range and another game mode.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Transform.h"
#include "engine/net/Network.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/services/Services.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/common/GameModeFile.h"
#include "game/fight/InputScript.h"
#include "game/fight/SpawnScript.h"
#include "game/presentation/Ending.h"
#include "game/presentation/WinBoard.h"
#include "game/shell/LoadLevel.h"
#include "game/sync/MultiplayerEvents.h"
#include "game/sync/MultiplayerResultPost.h"
#include "tests/game/support/GameContentFixture.h"

using engine::GameObject;
using game::MultiplayerResultPost;
using game::WinBoard;

namespace {

std::string Field(const engine::ScriptedTransport::Sent& sent, const std::string& name) {
  for (const auto& field : sent.fields) {
    if (field.first == name) return field.second;
  }
  return "<none>";
}

TEST(MultiplayerResultPostTest, FormsCarryTheStoredUserIdOrZero) {
  gametest::TempStores stores;
  auto& prefs = engine::Stores::Prefs();
  auto fields = [](const engine::HttpForm& form) { return form.Fields(); };
  using Fields = std::vector<engine::HttpForm::Field>;
  // The comparison covers the order of the fields as well as their values. Without a stored user
  // id the form carries "0" instead of leaving the field out.
  EXPECT_EQ(fields(MultiplayerResultPost::Form(MultiplayerResultPost::Kind::Won, 300)),
            (Fields{{"mpb_user_id", "0"}, {"fight_status", "1"}, {"mxp", "300"}}));
  prefs.SetInt("!MP_USERID", 42);
  EXPECT_EQ(fields(MultiplayerResultPost::Form(MultiplayerResultPost::Kind::Lost, 0)),
            (Fields{{"mpb_user_id", "42"}, {"fight_status", "0"}, {"mxp", "0"}}));
  // A belt post has its own fields and file: it carries neither fight_status nor mxp, so the
  // amount passed in does not appear.
  EXPECT_EQ(fields(MultiplayerResultPost::Form(MultiplayerResultPost::Kind::Belt, 0)),
            (Fields{{"mpb_user_id", "42"}, {"belt_fight", "1"}}));
  EXPECT_EQ(MultiplayerResultPost::File(MultiplayerResultPost::Kind::Belt), "mp_belt_fight.php");
  EXPECT_EQ(MultiplayerResultPost::File(MultiplayerResultPost::Kind::Won), "mp_fight.php");
}

TEST(MultiplayerEventsTest, ClampingKeepsAStoredEventInsideTheLists) {
  const std::vector<std::int32_t> list{10, 20, 30};
  // An index below the list gives the first entry and one past the end gives the last: -4 gives 10
  // and 7 gives 30. An empty list gives 0, as there is no entry to fall back on.
  EXPECT_EQ(game::MultiplayerEvents::At(list, -4), 10);
  EXPECT_EQ(game::MultiplayerEvents::At(list, 1), 20);
  EXPECT_EQ(game::MultiplayerEvents::At(list, 7), 30);
  EXPECT_EQ(game::MultiplayerEvents::At({}, 2), 0);
  game::MultiplayerEvents events;
  std::string error;
  // A missing abilityPoints, a negative fee and a root that is not an object are each refused.
  EXPECT_FALSE(game::MultiplayerEvents::Parse(R"({"events":[{"fee":1,"gold":2}]})", events, error));
  EXPECT_FALSE(game::MultiplayerEvents::Parse(R"({"events":[{"fee":-1,"gold":2,"abilityPoints":1}]})", events, error));
  EXPECT_FALSE(game::MultiplayerEvents::Parse("[]", events, error));
}

// The authored events fit the server: no prize above its --max-event-prize default (1000), and
// the first event's fee within the 100 Gold of the first run; eight cards, the belt fight last.
TEST(MultiplayerEventsTest, AuthoredEventsFitTheServerAndTheFirstRun) {
  // Has to exist before Load, which reads the events from the content this fixture sets up.
  gametest::GameContentFixture content("Multiplayer");
  const game::MultiplayerEvents events = game::MultiplayerEvents::Load();
  ASSERT_EQ(events.Gold_Prices_Int.size(), 8u);
  ASSERT_EQ(events.EntyFee_Int.size(), 8u);
  ASSERT_EQ(events.Abillity_Int.size(), 8u);
  for (std::int32_t prize : events.Gold_Prices_Int) EXPECT_LE(prize, 1000);
  EXPECT_LE(events.EntyFee_Int[0], 100);
}

// A multiplayer fight's end: the board of the fight scene, hidden until shown.
class MultiplayerBoardTest : public ::testing::Test {
 protected:
  // The network takes ownership of the scripted transport and the test keeps a reference to it.
  // The content is declared before the driver, so its engine exists when the driver is built.
  MultiplayerBoardTest()
      : driver(content.engine, 0.05f),
        transport(engine::Network::UseTransport(std::make_unique<engine::ScriptedTransport>())) {
    engine::Services::Reset();
    // The board books a multiplayer result just in this mode; the last test writes another one
    // over it.
    game::GameModeFile::Write("Multiplayer");
    GameObject* logic = GameObject::Create("GameLogic");
    // The scripts on the logic object and the player are disabled, so they hold data for the board
    // without running a fight of their own.
    logic->AddComponent<game::SpawnScript>()->SetEnabled(false);
    ending = logic->AddComponent<game::Ending>();
    ending->SetEnabled(false);
    player = GameObject::Create("Player1");
    player->AddComponent<game::InputScript>()->SetEnabled(false);
    player->AddComponent<game::FighterStats>()->Name = "My_Multiplayer_Fighter";
    GameObject* canvas = GameObject::Create("Canvas");
    boardObject = GameObject::Create("WinBoard");
    boardObject->GetTransform().SetParent(&canvas->GetTransform(), false);
    // Deactivated before the WinBoard is added, so the board does nothing until Show activates it
    // and a test can still change its lists or the preferences.
    boardObject->SetActive(false);
    board = boardObject->AddComponent<WinBoard>();
    board->GameLogicGO = logic;
    board->Player1 = player;
    board->QuitGO = GameObject::Create("QuitGO");
    router = board->QuitGO->AddComponent<game::LoadLevel>();
    board->celebrateButtonMP = GameObject::Create("Celebrate");
    board->totalXP = GameObject::Create("XP")->AddComponent<engine::Text>();
    // The stored event is the index into both lists: event 2 pays 150 Gold and 3 ability points,
    // and event 7 is the last.
    board->Gold_Prices_Int = {100, 120, 150, 200, 250, 300, 400, 500};
    board->Abillity_Int = {1, 2, 3, 4, 5, 6, 7, 8};
    engine::Network::Settings().pingAnswers = false;
  }
  // Runs before the members are destroyed, so the network is reset while the engine still exists.
  ~MultiplayerBoardTest() override { engine::Network::Reset(); }

  void Show(bool won) {
    // The result has to be set before the board becomes active, because the board reads it while
    // booking the fight in the frame that follows.
    ending->Player1WinsBool = won;
    boardObject->SetActive(true);
    driver.StepFrame();
  }
  std::vector<engine::ScriptedTransport::Sent> Posts() {
    // Polls first so that requests just started are recorded. The result lists what was sent since
    // the transport was installed, not just the new requests.
    engine::Network::Poll();
    return transport.SentRequests();
  }
  // The default of -1 tells a key that was never written from a stored 0, for counters that do not
  // go below zero.
  static int Pref(const char* key) { return engine::Stores::Prefs().GetInt(key, -1); }
  static int Tag(const char* tag) {
    return engine::Stores::SaveFiles().LoadInt(std::string("My_Multiplayer_Fighter.txt?tag=") + tag).ValueOr(-1);
  }

  gametest::GameContentFixture content{"MMA_GameScene"};
  engine::HeadlessDriver driver;
  engine::ScriptedTransport& transport;
  game::Ending* ending = nullptr;
  GameObject* player = nullptr;
  GameObject* boardObject = nullptr;
  WinBoard* board = nullptr;
  game::LoadLevel* router = nullptr;
};

TEST_F(MultiplayerBoardTest, AWinPaysTheEventsPrizeAndPostsTwiceItAfterAFifthOfASecond) {
  auto& prefs = engine::Stores::Prefs();
  // Event 2 has a prize of 150: Gold goes from 10 to 160, and the experience, twice the prize, is
  // 300.
  prefs.SetInt("MultiplayerEvent", 2);
  prefs.SetInt("MultiplayerWinStreak", 3);
  prefs.SetInt("Gold", 10);
  prefs.SetInt("!MP_USERID", 9);
  Show(true);
  EXPECT_TRUE(router->DoNotCalcLooseBool) << "leaving through the board counts no second loss";
  EXPECT_EQ(Pref("Gold"), 160);
  EXPECT_EQ(Pref("MultiplayerAbillityPoints"), 3);
  EXPECT_EQ(Pref("Multiplayer_Experience"), 300);
  EXPECT_EQ(Pref("MultiplayerWinStreak"), 4);
  EXPECT_EQ(Pref("MultiplayerWins"), 1);
  EXPECT_EQ(Pref("StageCounterMultiplayer"), 1);
  EXPECT_EQ(Tag("Multiplayer_Wins"), 1);
  // The file keeps a streak of its own: it goes from nothing to 1, while the streak in the
  // preferences goes from 3 to 4.
  EXPECT_EQ(Tag("Multiplayer_WinStreak"), 1);
  EXPECT_EQ(Tag("Multiplayer_TotalFights"), 1);
  EXPECT_EQ(Tag("Multiplayer_Loses"), 0);
  EXPECT_EQ(board->totalXP->GetText(), "300");

  // With the 0.05 s frame from Show this makes at most 0.15 s, still inside the wait. The next
  // step passes 0.2 s.
  driver.StepSeconds(0.1f);
  EXPECT_TRUE(Posts().empty()) << "the post waits 0.2 s";
  driver.StepSeconds(0.15f);
  auto posts = Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].url, "http://127.0.0.1:8080/varnok/mp_fight.php");
  EXPECT_EQ(Field(posts[0], "mpb_user_id"), "9");
  EXPECT_EQ(Field(posts[0], "fight_status"), "1");
  EXPECT_EQ(Field(posts[0], "mxp"), "300");
  driver.StepSeconds(5.0f);
  EXPECT_EQ(Posts().size(), 1u) << "sent once, never retried";
}

TEST_F(MultiplayerBoardTest, AWonBeltFightSendsBothPostsAndAwardsTheBelt) {
  auto& prefs = engine::Stores::Prefs();
  prefs.SetInt("MultiplayerEvent", game::MultiplayerEvents::BeltFight);
  prefs.SetInt("MultiplayerWinStreak", 10);
  Show(true);
  EXPECT_EQ(Pref("Multiplayer_WonBelts"), 1);
  // Winning the belt ends the run, so a streak of 10 returns to 0 instead of becoming 11.
  EXPECT_EQ(Pref("MultiplayerWinStreak"), 0);
  EXPECT_EQ(Pref("Career_IsBelt"), 1);
  EXPECT_FALSE(board->QuitGO->ActiveSelf());
  driver.StepSeconds(0.25f);
  auto posts = Posts();
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(Field(posts[0], "mpb_user_id"), "0") << "no user id stored";
  std::vector<std::string> urls{posts[0].url, posts[1].url};
  // The two posts may be recorded in either order, so the addresses are sorted before they are
  // compared; "mp_belt_fight.php" comes first.
  std::sort(urls.begin(), urls.end());
  EXPECT_EQ(urls[0], "http://127.0.0.1:8080/varnok/mp_belt_fight.php");
  EXPECT_EQ(urls[1], "http://127.0.0.1:8080/varnok/mp_fight.php");
  for (const auto& post : posts) {
    // The belt's address does not end in "mp_fight.php", so this test separates the two. The last
    // prize is 500, which makes 1000 experience.
    if (post.url.ends_with("mp_fight.php")) {
      EXPECT_EQ(Field(post, "mxp"), "1000");
    } else {
      EXPECT_EQ(Field(post, "belt_fight"), "1");
    }
  }
}

TEST_F(MultiplayerBoardTest, ALossAtStreakNineResetsItAndPostsNoExperience) {
  auto& prefs = engine::Stores::Prefs();
  prefs.SetInt("MultiplayerWinStreak", 9);
  prefs.SetInt("Gold", 10);
  // Gives the file's streak the same 9, so the checks below can show that a loss clears the
  // preference and leaves the file's value alone.
  engine::Stores::SaveFiles().Save("My_Multiplayer_Fighter.txt?tag=Multiplayer_WinStreak", 9);
  Show(false);
  EXPECT_EQ(Pref("MultiplayerWinStreak"), 0);
  EXPECT_EQ(Pref("MultiplayerLooses"), 1);
  EXPECT_EQ(Pref("StageCounterMultiplayer"), -1);
  EXPECT_EQ(Pref("Gold"), 10);
  EXPECT_EQ(Tag("Multiplayer_WinStreak"), 9) << "the file's streak is not touched";
  EXPECT_EQ(Tag("Multiplayer_Loses"), 1);
  EXPECT_EQ(Tag("Multiplayer_Wins"), 0);
  driver.StepSeconds(0.25f);
  auto posts = Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(Field(posts[0], "fight_status"), "0");
  EXPECT_EQ(Field(posts[0], "mxp"), "0");
}

TEST_F(MultiplayerBoardTest, ABoardGoneWithinItsWaitSendsNothing) {
  Show(true);
  // Show has run a single frame of 0.05 s, so the board is destroyed while its post is still
  // waiting, and the post goes with it.
  GameObject::DestroyImmediate(boardObject);
  driver.StepSeconds(0.5f);
  EXPECT_TRUE(Posts().empty());
}

TEST_F(MultiplayerBoardTest, AnEventPastTheListsTakesTheLastPrize) {
  // The lists have eight entries, so 12 is taken as index 7. No Gold is stored beforehand, which
  // makes the total exactly the prize of 500.
  engine::Stores::Prefs().SetInt("MultiplayerEvent", 12);
  Show(true);
  EXPECT_EQ(Pref("Gold"), 500);
  EXPECT_EQ(Pref("MultiplayerAbillityPoints"), 8);
}

TEST_F(MultiplayerBoardTest, ABoardWithoutPrizeListsReadsTheEventsContent) {
  // Both lists are emptied before the board is shown, because it fills them from the events
  // content when it finds them empty.
  board->Gold_Prices_Int.clear();
  board->Abillity_Int.clear();
  engine::Stores::Prefs().SetInt("MultiplayerEvent", 0);
  Show(true);
  const game::MultiplayerEvents events = game::MultiplayerEvents::Load();
  EXPECT_EQ(board->Gold_Prices_Int, events.Gold_Prices_Int);
  EXPECT_EQ(Pref("Gold"), events.Gold_Prices_Int[0]);
}

TEST_F(MultiplayerBoardTest, OutsideMultiplayerTheBookingsDoNothing) {
  game::GameModeFile::Write("QuickFight");
  Show(true);
  // The -1 means the key was never written, so the win was not counted even as a zero.
  EXPECT_EQ(Pref("MultiplayerWins"), -1);
  driver.StepSeconds(0.5f);
  // Looks for the fight post alone, so another kind of request in this mode would not fail the
  // test.
  for (const auto& post : Posts()) EXPECT_FALSE(post.url.ends_with("mp_fight.php"));
}

}  // namespace
