/*
 * Checks the headless game services: sign-in by two routes, progress and score reports, and the
 * names of the sign-in statuses. A request is answered on the next Update(), and the signed-in
 * state changes along with that answer. Reports depend on that state, so the tests sign in first
 * where a report is meant to succeed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/services/HeadlessGameServices.h"

namespace engine {
namespace {

TEST(GameServicesTest, ScriptedSignInsThenTheDefault) {
  HeadlessGameServices games;
  games.Initialize(GameServicesConfig{true, "client-id"});
  games.SetDebugLogEnabled(false);
  games.Activate();
  EXPECT_TRUE(games.Config().requestIdToken);
  EXPECT_FALSE(games.DebugLogEnabled());
  EXPECT_TRUE(games.Activated());

  // Scripted results are used up first, one for each Authenticate() call, and then `signInStatus`
  // answers. Three calls therefore give UiSignInRequired, Canceled and Success.
  games.settings.scriptedSignIns = {SignInStatus::UiSignInRequired, SignInStatus::Canceled};
  games.settings.signInStatus = SignInStatus::Success;
  games.settings.playerId = "g123";
  std::vector<SignInStatus> statuses;
  auto record = [&](SignInStatus s) { statuses.push_back(s); };
  games.Authenticate(SignInInteractivity::CanPromptOnce, record);
  games.Update();
  // A sign-in that did not succeed leaves the player id empty although the settings hold one.
  EXPECT_EQ(games.PlayerId(), "");
  // Two requests wait at the same time here; a single Update() answers both, in the order they
  // were made.
  games.Authenticate(SignInInteractivity::CanPromptAlways, record);
  games.Authenticate(SignInInteractivity::CanPromptAlways, record);
  EXPECT_EQ(statuses.size(), 1u);
  games.Update();
  const std::vector<SignInStatus> expected = {SignInStatus::UiSignInRequired, SignInStatus::Canceled,
                                              SignInStatus::Success};
  EXPECT_EQ(statuses, expected);
  EXPECT_EQ(games.PlayerId(), "g123");
  EXPECT_TRUE(games.LocalUserAuthenticated());
  EXPECT_EQ(games.Calls()[2], "Authenticate CanPromptOnce");
}

// What a log line shows of a sign-in: each status its own name, and a value outside the
// enumeration (a newer platform's status) reads as a failure.
TEST(GameServicesTest, EveryStatusHasItsOwnNameAndUnknownOnesReadAsFailed) {
  std::set<std::string> names;
  // The loop expects the values to run without gaps from 0 to NotAuthenticated. A status added
  // after that one would not be covered until the bound is moved.
  for (int value = 0; value <= static_cast<int>(SignInStatus::NotAuthenticated); ++value) {
    const std::string name = SignInStatusName(static_cast<SignInStatus>(value));
    EXPECT_FALSE(name.empty()) << value;
    // insert() returns false in `second` when the name is already in the set, which is how a
    // duplicate shows up.
    EXPECT_TRUE(names.insert(name).second) << name << " names two statuses";
  }
  EXPECT_STREQ(SignInStatusName(SignInStatus::Canceled), "Canceled");
  EXPECT_STREQ(SignInStatusName(static_cast<SignInStatus>(99)), "Failed");
}

TEST(GameServicesTest, ReportsNeedASignedInUser) {
  HeadlessGameServices games;
  games.settings.avatar = {0x89, 'P', 'N', 'G'};
  std::vector<bool> outcomes;
  // Made before anyone has signed in, so it is answered with false, the first entry in `outcomes`.
  games.ReportProgress("ach_1", 100.0, [&](bool ok) { outcomes.push_back(ok); });
  games.Update();
  EXPECT_TRUE(games.LocalUserImage().empty());

  bool signedIn = false;
  games.AuthenticateLocalUser([&](bool ok) { signedIn = ok; });
  games.Update();
  ASSERT_TRUE(signedIn);
  EXPECT_EQ(games.LocalUserImage().size(), 4u);
  games.ReportProgress("ach_2", 100.0, [&](bool ok) { outcomes.push_back(ok); });
  games.ReportScore(2250, "board_b", [&](bool ok) { outcomes.push_back(ok); });
  // Switched off between two requests of the same frame. The 2250 report still succeeds and only
  // the 1500 one fails, so the outcome is fixed when the report is made, not when it is answered.
  games.settings.reportsSucceed = false;
  games.ReportScore(1500, "board_b", [&](bool ok) { outcomes.push_back(ok); });
  games.Update();
  EXPECT_EQ(outcomes, (std::vector<bool>{false, true, true, false}));
  // Refused reports are recorded too: the failed 1500 score is listed here, and the report for
  // "ach_1" counts among the achievements below.
  ASSERT_EQ(games.Scores().size(), 2u);
  EXPECT_EQ(games.Scores()[0].score, 2250);
  EXPECT_EQ(games.Scores()[1].id, "board_b");
  ASSERT_EQ(games.Achievements().size(), 2u);
  EXPECT_DOUBLE_EQ(games.Achievements()[1].progress, 100.0);

  games.ShowAchievementsUI();
  games.ShowLeaderboardUI();
  games.ShowLeaderboardUI();
  EXPECT_EQ(games.AchievementsShown(), 1);
  EXPECT_EQ(games.LeaderboardsShown(), 2);
}

TEST(GameServicesTest, SignInTakesEffectWhenItsAnswerArrives) {
  HeadlessGameServices games;
  games.settings.playerId = "g7";
  bool seenInCallback = false;
  games.Authenticate(SignInInteractivity::CanPromptOnce, [&](SignInStatus) {
    // The state has to be updated before the callback runs, because game code reads the player id
    // from there.
    seenInCallback = games.LocalUserAuthenticated() && games.PlayerId() == "g7";
  });
  EXPECT_EQ(games.PlayerId(), "");
  EXPECT_FALSE(games.LocalUserAuthenticated());
  games.Update();
  EXPECT_TRUE(seenInCallback);

  // A second service checks the same timing for AuthenticateLocalUser(), untouched by the sign-in
  // above.
  HeadlessGameServices social;
  social.settings.playerId = "g8";
  bool socialSeen = false;
  social.AuthenticateLocalUser([&](bool) { socialSeen = social.LocalUserAuthenticated(); });
  EXPECT_FALSE(social.LocalUserAuthenticated());
  EXPECT_EQ(social.PlayerId(), "");
  social.Update();
  EXPECT_TRUE(socialSeen);
  EXPECT_EQ(social.PlayerId(), "g8");
}

TEST(GameServicesTest, FailedLocalSignIn) {
  HeadlessGameServices games;
  games.settings.localUserSignsIn = false;
  // Starts as true so that only a callback reporting false can pass.
  bool result = true;
  games.AuthenticateLocalUser([&](bool ok) { result = ok; });
  games.Update();
  EXPECT_FALSE(result);
  EXPECT_FALSE(games.LocalUserAuthenticated());
}

}  // namespace
}  // namespace engine
