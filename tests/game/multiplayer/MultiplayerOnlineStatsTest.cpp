/*
 * Drives the lobby through its visible life against scripted replies: first visit, login,
 * greeting, reward checks, claims and the stored version. The tests set preferences and replies,
 * open the scene or call the lobby's methods, and let time pass so that the replies are handled.
 * They then compare texts, panels, stored keys and the order of the requests. Several tests feed
 * damaged or refused replies and expect that the stores and the reward grids keep their earlier
 * state.
 */
#include "game/multiplayer/MultiplayerOnlineStats.h"

#include <gtest/gtest.h>

#include "engine/core/AppSettings.h"
#include "engine/core/GameObject.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/sync/GameVersion.h"
#include "tests/game/multiplayer/LobbyFixture.h"

namespace {

using gametest::LobbyFixture;

// Two JSON arrays back to back, the rank first and the profile second, so the body as a whole is
// not one JSON document. Numbers come both quoted (belts_won) and plain (total_wins), and the
// login test expects both to be read.
const char* const LoginBody =
    "[{\"rank\":\"17\"}][{\"id\":42,\"username\":\"Ana_B\",\"fighter_name\":\"Ana Bo\",\"belts_won\":\"3\","
    "\"total_wins\":10,\"total_lost\":4,\"total_mxp\":600}]";

std::string TextOf(const engine::Ref<engine::Text>& text) {
  return text.Get() ? text.Get()->GetText() : "<none>";
}

// GoogleTest builds a new object for each test, so the fixture's constructor runs again and the
// clock is back at noon on 4 January 2027.
class MultiplayerOnlineStatsTest : public ::testing::Test, public LobbyFixture {};

TEST_F(MultiplayerOnlineStatsTest, TheFirstVisitWithoutAnAccountAsksToRegisterAndPostsNothing) {
  OpenLobby();
  game::MultiplayerOnlineStats* lobby = Lobby();
  ASSERT_NE(lobby, nullptr);
  EXPECT_TRUE(lobby->firstTimeMP.Get()->ActiveSelf());
  // The scene may leave this reference empty, which is accepted; when it is set, the panel has to
  // be showing.
  EXPECT_TRUE(lobby->firstTimePanel.Get() == nullptr || lobby->firstTimePanel.Get()->ActiveSelf());
  EXPECT_EQ(Prefs().GetInt("MultiplayerAbillityPoints"), 100);
  // With no stored user name there is nobody to log in, so opening the lobby must not reach the
  // server.
  EXPECT_TRUE(transport->SentRequests().empty());
  // The gift and the first-visit panel come once.
  OpenLobby();
  EXPECT_EQ(Prefs().GetInt("MultiplayerAbillityPoints"), 100);
  EXPECT_FALSE(Lobby()->firstTimeMP.Get()->ActiveSelf());
}

TEST_F(MultiplayerOnlineStatsTest, ALoginFillsTheProfileAndTheKeysTheGameReads) {
  // A stored name without !MP_Connected makes the lobby send a login as it opens, so the reply has
  // to be in place before OpenLobby.
  Prefs().SetString("!MP_USERNAME", "Ana_B");
  game::Stores::Saves().Save("My_Multiplayer_Fighter.txt?tag=Name", "My_Multiplayer_Fighter");
  // Starts as another mode so that the later check for "Multiplayer" proves the lobby rewrote it.
  game::Stores::Saves().Save("Current_GameMode.txt?tag=Name", "Career");
  Answer("mp_sign.php", engine::ScriptedReply::Ok(LoginBody));
  OpenLobby();
  Seconds(0.5f);
  ASSERT_FALSE(transport->SentRequests().empty());
  EXPECT_EQ(SentFiles()[0], "mp_sign.php");
  EXPECT_EQ(Field(0, "login"), "login");
  EXPECT_EQ(Field(0, "boxing_device_id"), engine::Stores::Device().Value());
  game::MultiplayerOnlineStats* lobby = Lobby();
  EXPECT_EQ(Prefs().GetInt("!MP_USERID"), 42);
  EXPECT_EQ(Prefs().GetInt("!MP_Connected"), 1);
  EXPECT_EQ(Prefs().GetInt("Multiplayer_WonBelts"), 3);
  EXPECT_EQ(Prefs().GetInt("Multiplayer_Experience"), 600);
  EXPECT_EQ(TextOf(lobby->username), "Ana_B");
  EXPECT_EQ(TextOf(lobby->globalRank), "17");
  // The reply carries no total: 14 is the 10 wins plus the 4 losses, and the win rate below is 10
  // / 14 = 71.43%.
  EXPECT_EQ(TextOf(lobby->matchesTotal), "14");
  EXPECT_EQ(TextOf(lobby->matchesWon), "10");
  EXPECT_EQ(TextOf(lobby->matchesLost), "4");
  EXPECT_EQ(TextOf(lobby->winPCT), "71.43%");
  EXPECT_EQ(TextOf(lobby->totalXP), "600");
  EXPECT_EQ(TextOf(Panel()->wonBeltsText), "3");
  engine::SaveFileStore& saves = game::Stores::Saves();
  EXPECT_EQ(saves.LoadInt("My_Multiplayer_Fighter.txt?tag=Multiplayer_Wins").Value(), 10);
  EXPECT_EQ(saves.LoadInt("My_Multiplayer_Fighter.txt?tag=Multiplayer_Loses").Value(), 4);
  EXPECT_EQ(saves.LoadInt("My_Multiplayer_Fighter.txt?tag=Multiplayer_TotalFights").Value(), 14);
  EXPECT_EQ(saves.LoadString("Current_GameMode.txt?tag=Name").Value(), "Multiplayer");
  // The login does not rewrite the stored name.
  EXPECT_EQ(Prefs().GetString("!MP_USERNAME"), "Ana_B");
  EXPECT_EQ(Prefs().GetString("CurrentGameVersion"), engine::AppSettings::BuildVersion());
  // No fights give a dash rather than a division by zero; 2 wins and 1 loss give 2 / 3, rounded to
  // two decimals.
  EXPECT_EQ(game::MultiplayerOnlineStats::WinRate(0, 0), "-");
  EXPECT_EQ(game::MultiplayerOnlineStats::WinRate(2, 1), "66.67%");
}

TEST_F(MultiplayerOnlineStatsTest, PlainAnswersShowTheirMessages) {
  Prefs().SetString("!MP_USERNAME", "Ana");
  Answer("mp_sign.php", engine::ScriptedReply::Ok("device cant be empty"));
  OpenLobby();
  Seconds(0.5f);
  // The server's wording is replaced by the lobby's own message here, while the ban text further
  // down is shown as it came. The button stays usable after this answer, so the player can close
  // the message.
  EXPECT_EQ(TextOf(Lobby()->log), "Login Key invalid - Register an account first.");
  EXPECT_TRUE(Lobby()->logPanelButton.Get()->Interactable());
  EXPECT_EQ(Prefs().GetInt("!MP_Connected"), 0);

  // A second Answer for the same file takes the place of the first, and ReSync sends the login
  // again without reloading the scene.
  Answer("mp_sign.php", engine::ScriptedReply::Ok("You have been banned!"));
  Lobby()->ReSync();
  Seconds(0.5f);
  EXPECT_EQ(TextOf(Lobby()->log), "You have been banned!");
  EXPECT_FALSE(Lobby()->logPanelButton.Get()->Interactable());
  // An empty scene under this name gives the lobby somewhere to go. It has to be registered before
  // the wait below, during which a banned player is sent to the main menu.
  engine::SceneManager::RegisterScene("MainMenu", [] {});
  Seconds(2.0f);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
}

TEST_F(MultiplayerOnlineStatsTest, APlayerLoggedInThisRunIsGreetedOnceAndNotLoggedInAgain) {
  Prefs().SetString("!MP_USERNAME", "Ana");
  // !MP_WelcomeBack is left unset on purpose, so the first visit greets and sets it, and the
  // second visit finds it at 1 and keeps the log panel hidden.
  Prefs().SetInt("!MP_Connected", 1);
  OpenLobby();
  EXPECT_EQ(TextOf(Lobby()->log), "Welcome back, Ana!");
  EXPECT_TRUE(Lobby()->logPanel.Get()->ActiveSelf());
  EXPECT_EQ(TextOf(Lobby()->username), "Ana");
  EXPECT_EQ(TextOf(Lobby()->train_Username), "Ana");
  EXPECT_EQ(Prefs().GetInt("!MP_WelcomeBack"), 1);
  OpenLobby();
  EXPECT_FALSE(Lobby()->logPanel.Get()->ActiveSelf());
  EXPECT_TRUE(transport->SentRequests().empty());
}

TEST_F(MultiplayerOnlineStatsTest, AHostileLoginReplyLeavesTheDataFolderAsItWas) {
  LoggedIn();
  // Puts a known value in the fighter's file, so that a reply which overwrote the wins would
  // change the folder's bytes.
  game::Stores::Saves().Save("My_Multiplayer_Fighter.txt?tag=Multiplayer_Wins", 1);
  OpenLobby();
  Seconds(0.5f);
  // The rank part is valid in the first five bodies, so the refusal has to come from the profile:
  // a path in the name, a number with letters after it, or a cut-off end. In the fifth body
  // belts_won is good and total_wins is not, so storing fields one by one as they are read would
  // leave a half-applied login behind.
  const std::string rank = "[{\"rank\":\"1\"}]";
  const std::string bodies[] = {
      rank + "[{\"id\":5,\"username\":\"../x\",\"belts_won\":\"2\",\"total_wins\":9}]",
      rank + "[{\"id\":5,\"username\":\"a/b\",\"belts_won\":\"2\",\"total_wins\":9}]",
      rank + "[{\"id\":5,\"username\":\"Ana\",\"belts_won\":\"12abc\",\"total_wins\":9}]",
      rank + "[{\"id\":5,\"username\":\"Ana\",\"belts_won\":\"2\",\"total_wins\":9",
      rank + "[{\"id\":5,\"username\":\"Ana\",\"belts_won\":\"2\",\"total_wins\":\"9x\"}]",
      "[{\"rank\":\"1\"}",
  };
  for (const std::string& body : bodies) {
    SCOPED_TRACE(body);
    // Taken anew for each body, so a difference points at the reply named in the trace and not at
    // an earlier one.
    const auto before = DataFolder();
    const std::string shownName = TextOf(Lobby()->username);
    Answer("mp_sign.php", engine::ScriptedReply::Ok(body));
    Lobby()->ReSync();
    Seconds(0.5f);
    // Compares the whole folder, both file names and bytes, so a stray new file fails the test
    // just as a changed one does.
    EXPECT_EQ(DataFolder(), before);
    EXPECT_EQ(TextOf(Lobby()->username), shownName);
    // The dash is also what WinRate gives for no fights, so none of the wins in the replies
    // reached the statistics.
    EXPECT_EQ(TextOf(Lobby()->winPCT), "-");
  }
}

// Which ladders a login on each date checks, from a fresh schedule.
TEST_F(MultiplayerOnlineStatsTest, TheRewardScheduleChecksEachLadderOnceAfterItsDayWeekdayOrMonthChanged) {
  // Opening as an already connected player sends no login, which leaves the schedule untouched
  // until the first CheckTime below.
  LoggedIn();
  OpenLobby();
  Answer("mp_get_rewards.php", engine::ScriptedReply::Ok("device id not found or user has 0 rewards to claim"));
  struct Login {
    int y, mo, d;
    const char* checks;  // the ladders checked, in order
  };
  // 2027-01-04 is a Monday.
  const Login logins[] = {
      {2027, 1, 4, ""},     // records day 4, "Monday", month 1
      {2027, 1, 4, "dwm"},  // same day, a Monday, same month: all three
      {2027, 1, 4, ""},     // done for the day
      {2027, 1, 5, ""},     // a new day and weekday are recorded
      {2027, 1, 5, "dw"},   // the day's and the week's checks
      {2027, 2, 5, ""},     // the same day number a month later is the same, done day; new weekday, month
      {2027, 2, 5, "wm"},   // the Friday's week check and the month's
      {2027, 2, 6, ""},    {2027, 2, 6, "dw"},
  };
  // The rows share one schedule and depend on their order. A ladder whose stored date differs from
  // today's records the new date and checks nothing; a later login with the same date checks it
  // once. On 5 February the day number is still 5 and already done, so just the week and the month
  // are recorded, and the next login checks "wm".
  for (const Login& login : logins) {
    SCOPED_TRACE(std::to_string(login.mo) + "-" + std::to_string(login.d));
    SetUtc(login.y, login.mo, login.d, 9);
    const std::size_t from = transport->SentRequests().size();
    Lobby()->CheckTime();
    Frames(2);
    std::string checked;
    for (std::size_t i = from; i < transport->SentRequests().size(); ++i) checked += Field(i, "ladder");
    EXPECT_EQ(checked, login.checks);
  }
  EXPECT_EQ(TextOf(Lobby()->log), "No Rewards to be claimed, keep trying!");
}

TEST_F(MultiplayerOnlineStatsTest, TheWeekRecordStartsAsMondayOnAnotherDay) {
  LoggedIn();
  OpenLobby();
  Answer("mp_get_rewards.php", engine::ScriptedReply::Ok("device id not found or user has 0 rewards to claim"));
  // On a Monday the fixed first record happens to match the real weekday, so this behaviour shows
  // on other days alone. Here the second login finds "Monday" against "Wednesday" and stores the
  // new name while the day and month are checked, which puts the week's check one login later.
  SetUtc(2027, 1, 6);  // a Wednesday
  const char* expected[] = {"", "dm", "w"};
  // First login stores "Monday"; the next that day stores "Wednesday"; the one after checks "w".
  for (const char* checks : expected) {
    const std::size_t from = transport->SentRequests().size();
    Lobby()->CheckTime();
    Frames(2);
    std::string checked;
    for (std::size_t i = from; i < transport->SentRequests().size(); ++i) checked += Field(i, "ladder");
    EXPECT_EQ(checked, checks);
    // The second round is where the stored weekday is corrected, so the preference is read here
    // and not after the loop.
    if (std::string(checks) == "dm") {
      EXPECT_EQ(Prefs().GetString("!MP_TimeWeekDate"), "Wednesday");
    }
  }
}

// Builds a reward reply with consecutive ids and amounts in steps of 100: Rows(2, "d", 12) gives
// ids 12 and 13 with amounts "100" and "200".
std::string Rows(int count, const char* ladder, int firstId = 1) {
  std::string body = "[";
  for (int i = 0; i < count; ++i) {
    if (i > 0) body += ",";
    body += "{\"mpb_rewards_won_id\":" + std::to_string(firstId + i) + ",\"reward_name\":\"Gold\",\"amount_name\":\"" +
            std::to_string(100 * (i + 1)) + "\",\"ladder\":\"" + ladder + "\"}";
  }
  return body + "]";
}

float GridHeight(const engine::Ref<engine::GameObject>& grid) {
  return grid.Get()->GetComponent<engine::RectTransform>()->SizeDelta().y;
}

TEST_F(MultiplayerOnlineStatsTest, RewardGridsGrowByRowsOfFourForOneLadderAndThreeForAll) {
  LoggedIn();
  OpenLobby();
  game::MultiplayerOnlineStats* lobby = Lobby();
  // Heights are compared with the value the scene starts with, so the test does not depend on the
  // authored size of the grid.
  const float start = GridHeight(lobby->rewardGridDaily);
  // A claim check of one ladder: 300 up front and once after the fourth item.
  Answer("mp_get_rewards.php", engine::ScriptedReply::Ok(Rows(5, "d", 12)));
  // Only the day's check is due.
  Prefs().SetInt("!MP_TimeDayDate", 4);
  // Reset 0 beside a date equal to today's means the check is still to be made, while 1 means it
  // is done. The week and month are set to today's values with 1, so CheckTime asks for the day's
  // ladder and nothing else.
  Prefs().SetInt("!MP_TimeDayDateReset", 0);
  Prefs().SetString("!MP_TimeWeekDate", "Monday");
  Prefs().SetInt("!MP_TimeWeekDateReset", 1);
  Prefs().SetInt("!MP_TimeMonthDate", 1);
  Prefs().SetInt("!MP_TimeMonthDateReset", 1);
  lobby->CheckTime();
  Seconds(0.5f);
  // Five items fill one row of four and begin a second: 300 for the first row and 300 after the
  // fourth item make 600.
  EXPECT_FLOAT_EQ(GridHeight(lobby->rewardGridDaily), start + 600.0f);
  // The ids are joined with a comma after each one, the last included, and a claim sends the
  // string in that form.
  EXPECT_EQ(lobby->reward_id_daily, "12,13,14,15,16,");
  EXPECT_EQ(lobby->RewardsListDaily.size(), 5u);
  ASSERT_EQ(lobby->allCreatedRewards.size(), 5u);
  engine::GameObject* first = lobby->allCreatedRewards[0].Get();
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_EQ(&first->GetTransform().Parent()->GetGameObject(), lobby->rewardGridDaily.Get());
  EXPECT_EQ(first->GetComponentInChildren<engine::Text>(true)->GetText(), "100");
  EXPECT_TRUE(lobby->rewardPanels[0].Get()->ActiveSelf());
  EXPECT_TRUE(lobby->rewardPanelBG.Get()->ActiveSelf());

  // The same rows in an "all" reply: 300 for every grid, then after the third item.
  Answer("mp_get_rewards.php", engine::ScriptedReply::Ok(Rows(5, "d", 30)));
  // Measured after the single-ladder check, so the growth found below comes from the "all" reply
  // alone.
  const float weekly = GridHeight(lobby->rewardGridWeekly);
  lobby->CheckForRewards();
  Seconds(0.5f);
  // Five items in rows of three again need two rows, so the daily grid gains another 600. The
  // weekly grid gets no items from this reply and grows by the 300 that goes to each grid.
  EXPECT_FLOAT_EQ(GridHeight(lobby->rewardGridDaily), start + 600.0f + 600.0f);
  EXPECT_FLOAT_EQ(GridHeight(lobby->rewardGridWeekly), weekly + 300.0f);
  // A further reply adds to the pending ids and the created items instead of replacing them.
  EXPECT_EQ(lobby->reward_id_daily, "12,13,14,15,16,30,31,32,33,34,");
  EXPECT_EQ(lobby->allCreatedRewards.size(), 10u);
}

TEST_F(MultiplayerOnlineStatsTest, AHostileRewardReplyChangesNothing) {
  LoggedIn();
  OpenLobby();
  game::MultiplayerOnlineStats* lobby = Lobby();
  const float start = GridHeight(lobby->rewardGridDaily);
  // The bodies hold a path in the amount, a reply cut off in its second row, and an id that is not
  // a number. The first row of the cut-off reply is complete, so the reply has to be checked as a
  // whole before an item is created or a grid grows.
  for (const char* body :
       {"[{\"mpb_rewards_won_id\":1,\"reward_name\":\"EQ\",\"amount_name\":\"../x\",\"ladder\":\"d\"}]",
        "[{\"mpb_rewards_won_id\":1,\"reward_name\":\"Gold\",\"ladder\":\"d\"},{\"mpb_rew",
        "[{\"mpb_rewards_won_id\":\"1x\",\"ladder\":\"d\"}]"}) {
    SCOPED_TRACE(body);
    Answer("mp_get_rewards.php", engine::ScriptedReply::Ok(body));
    lobby->CheckForRewards();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(GridHeight(lobby->rewardGridDaily), start);
    EXPECT_TRUE(lobby->reward_id_daily.empty());
    EXPECT_TRUE(lobby->allCreatedRewards.empty());
    EXPECT_FALSE(lobby->rewardPanelBG.Get()->ActiveSelf());
  }
}

TEST_F(MultiplayerOnlineStatsTest, AClaimPushesTheProgressThenPullsTheRow) {
  LoggedIn();
  OpenLobby();
  game::MultiplayerOnlineStats* lobby = Lobby();
  // Gives the lobby ids to claim; the claim later sends reward_id_daily as this check built it.
  Answer("mp_get_rewards.php", engine::ScriptedReply::Ok(Rows(2, "d", 12)));
  lobby->CheckForRewards();
  Seconds(0.5f);
  EXPECT_EQ(lobby->reward_id_daily, "12,13,");

  Answer("mp_claim_reward.php", engine::ScriptedReply::Ok("claimed"));
  // This answer means there is no row on the server, so the push goes on to upload.php. It also
  // answers the pull's read after the claim.
  Answer("get.php", engine::ScriptedReply::Ok("User does not exists"));
  Answer("upload.php", engine::ScriptedReply::Ok("ok"));
  const std::size_t from = transport->SentRequests().size();
  // Hidden by the test before the claim. The background goes away once no reward panel is showing,
  // so a visible daily panel would keep it.
  lobby->rewardPanels[0].Get()->SetActive(false);
  lobby->ClaimRewards("d");
  // Long enough for the push, the claim and the pull, which run one after the other.
  Seconds(20.0f);
  const std::vector<std::string> sent = SentFiles(from);
  // The push (its row check and upload) ends before the claim; the pull's row read follows it:
  // a push after the claim would read the row, taking the claim's credit, and write it back
  // without it.
  const auto upload = std::find(sent.begin(), sent.end(), "upload.php");
  // The push reads get.php too, so the pull's read is searched from claim + 1; a search from the
  // start would find the push's read and prove nothing.
  const auto claim = std::find(sent.begin(), sent.end(), "mp_claim_reward.php");
  ASSERT_NE(upload, sent.end());
  ASSERT_NE(claim, sent.end());
  EXPECT_LT(upload - sent.begin(), claim - sent.begin());
  EXPECT_NE(std::find(claim + 1, sent.end(), "get.php"), sent.end());
  // Positions in sent count from the requests made before the claim, so from is added to get back
  // to the transport's own index.
  EXPECT_EQ(Field(from + static_cast<std::size_t>(claim - sent.begin()), "reward_ids"), "12,13,");
  EXPECT_TRUE(lobby->logPanelButton.Get()->Interactable());
  EXPECT_EQ(TextOf(lobby->log), "Rewards granted!");
  // All three panels hidden: the background goes too.
  EXPECT_FALSE(lobby->rewardPanelBG.Get()->ActiveSelf());
}

TEST_F(MultiplayerOnlineStatsTest, AClaimOnlyCountsWhenTheServerSaysClaimed) {
  LoggedIn();
  OpenLobby();
  game::MultiplayerOnlineStats* lobby = Lobby();
  // Set by hand in place of a reward check, so the claim has an id to send.
  lobby->reward_id_weekly = "7,";
  Answer("get.php", engine::ScriptedReply::Ok("User does not exists"));
  Answer("upload.php", engine::ScriptedReply::Ok("ok"));
  Answer("mp_claim_reward.php", engine::ScriptedReply::Ok("device cant be empty"));
  const std::size_t from = transport->SentRequests().size();
  lobby->ClaimRewards("w");
  Seconds(20.0f);
  // The push goes first; after the refused claim nothing more is sent.
  const std::vector<std::string> sent = SentFiles(from);
  ASSERT_FALSE(sent.empty());
  // The claim being the last request shows that a refused one is not followed by the pull's
  // get.php.
  EXPECT_EQ(sent.back(), "mp_claim_reward.php");
  EXPECT_EQ(TextOf(lobby->log), "There was an error, check your internet connection.");
  // The weekly panel has index 1. It is showing after the refusal, so the player can try the claim
  // again.
  EXPECT_TRUE(lobby->rewardPanels[1].Get()->ActiveSelf());
  // Another type does nothing.
  const std::size_t before = transport->SentRequests().size();
  lobby->ClaimRewards("x");
  Seconds(1.0f);
  EXPECT_EQ(transport->SentRequests().size(), before);
}

// The claim's push must end "Ok": a failed push (the server down, a refused upload) claims
// nothing and pulls nothing, so the pull cannot overwrite what the device did not push.
TEST_F(MultiplayerOnlineStatsTest, AClaimWhosePushFailsClaimsAndPullsNothing) {
  // Each case breaks the push at a different point: no answer to the row read, no answer to the
  // upload, or an upload answered with something other than "ok".
  struct Case {
    const char* name;
    engine::ScriptedReply get;
    engine::ScriptedReply upload;
    // A failing row read is tried 3 times in all. In the other two cases the read succeeds at
    // once, so it is sent a single time and the failure comes from the upload.
    int rowReads;  // the push's get.php attempts
  };
  const engine::ScriptedReply down = engine::ScriptedReply::Fail(engine::HttpResult::ConnectionError, "refused");
  const Case cases[] = {
      {"get.php down", down, engine::ScriptedReply::Ok("ok"), 3},
      {"upload.php down", engine::ScriptedReply::Ok("User does not exists"), down, 1},
      {"upload.php refused", engine::ScriptedReply::Ok("User does not exists"),
       engine::ScriptedReply::Ok("text too large"), 1},
  };
  LoggedIn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenLobby();
    game::MultiplayerOnlineStats* lobby = Lobby();
    // OpenLobby has loaded the scene again, so the id to claim is set on the new lobby in each
    // round.
    lobby->reward_id_daily = "12,";
    Answer("get.php", c.get);
    Answer("upload.php", c.upload);
    Answer("mp_claim_reward.php", engine::ScriptedReply::Ok("claimed"));
    const std::size_t from = transport->SentRequests().size();
    lobby->rewardPanels[0].Get()->SetActive(false);
    lobby->ClaimRewards("d");
    Seconds(20.0f);
    const std::vector<std::string> sent = SentFiles(from);
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "mp_claim_reward.php"), sent.end());
    // A pull after the failed push would read the row as well and raise this count above the
    // push's own attempts.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "get.php"), c.rowReads) << "the push's row read only";
    EXPECT_EQ(TextOf(lobby->log), game::MultiplayerOnlineStats::ClaimErrorText);
    EXPECT_TRUE(lobby->logPanelButton.Get()->Interactable());
    // The panel was hidden before the claim, so finding it active shows that the failure path
    // brought it back.
    EXPECT_TRUE(lobby->rewardPanels[0].Get()->ActiveSelf()) << "the ladder's panel again";
  }
}

// The lobby, the cloud-save runner and the version check report one version: the configured
// one when the app is given it.
TEST_F(MultiplayerOnlineStatsTest, TheLoginStoresTheConfiguredVersionAsTheCloudSaveDoes) {
  // The settings are shared by the whole process, so they are kept here and put back at the end.
  // The checks between use EXPECT and not ASSERT, because an ASSERT that failed would leave the
  // test before they are restored.
  const engine::AppSettings before = engine::AppSettings::Current();
  engine::AppSettings configured = before;
  configured.version = "4.5.6";
  engine::AppSettings::Apply(configured);
  EXPECT_EQ(game::GameVersion::Current(), "4.5.6");
  Prefs().SetString("!MP_USERNAME", "Ana_B");
  Answer("mp_sign.php", engine::ScriptedReply::Ok(LoginBody));
  OpenLobby();
  Seconds(0.5f);
  EXPECT_EQ(Prefs().GetInt("!MP_Connected"), 1);
  EXPECT_EQ(Prefs().GetString("CurrentGameVersion"), "4.5.6");
  engine::AppSettings::Apply(before);
}

}  // namespace
