#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/game/GameRunner.h"
#include "engine/core/BuildInfo.h"
#include "engine/services/HeadlessAdvertising.h"
#include "engine/services/HeadlessGameServices.h"
#include "engine/services/Services.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "tests/e2e/support/RunnerTranscript.h"
#include "tests/engine/core/support/TempDirectory.h"
#include "tests/engine/stores/support/OpenStores.h"

namespace {

using e2e::Repository;

int Count(const runner::RunResult& r, const std::string& text) {
  int count = 0;
  for (int at = e2e::Find(r.transcript, text); at >= 0; at = e2e::Find(r.transcript, text, at + 1)) ++count;
  return count;
}

// A start of the main menu on `data`, its advertising service holding the consent state the
// device kept (`consent`); `consent` is left with the state the run ended with.
runner::RunResult StartMenu(const std::string& data, const std::string& script, engine::ConsentStatus& consent) {
  runner::RunnerOptions o;
  o.dataDir = data;
  o.scene = "MainMenu";
  o.contentDir = Repository() + "/content";
  if (!script.empty()) o.inputFile = Repository() + "/content/InputScripts/" + script;
  o.maxGameSeconds = 60.0;
  o.logLevel = engine::LogLevel::Error;
  bool first = true;
  // Every line is made inside the run; the first comes while the menu is built, before any
  // component of it starts.
  return runner::RunGame(o, [&](const std::string&) {
    engine::HeadlessAdvertising* ads = engine::Services::HeadlessAds();
    if (ads == nullptr) return;
    if (first) ads->settings.consentStatus = consent;
    first = false;
    consent = ads->settings.consentStatus;
  });
}

}  // namespace

// A first start where consent is required shows the consent form once (it obtains consent) and
// pays the free Gold once though "FREE GOLD" is pressed again during the reward's wait; the
// second start, with the consent the device kept, asks nothing.
TEST(AdsRunTest, ConsentOnTheFirstStartAndTheGoldRewardPaidOnce) {
  engine::TempDirectory data;
  const std::string folder = data.Path().string();
  engine::ConsentStatus consent = engine::ConsentStatus::Required;
  const runner::RunResult first = StartMenu(folder, "GoldReward.txt", consent);
  ASSERT_EQ(first.exitCode, 0) << e2e::All(first.transcript);
  EXPECT_TRUE(first.scriptFailures.empty()) << first.scriptFailures.front();
  EXPECT_EQ(Count(first, "Consent: the consent form is shown"), 1) << e2e::All(first.transcript);
  EXPECT_EQ(consent, engine::ConsentStatus::Obtained);
  EXPECT_EQ(Count(first, "Ad: a rewarded advertisement for Gold"), 1);
  EXPECT_EQ(Count(first, "Reward: Gold +10"), 1) << e2e::All(first.transcript);
  {
    engine::OpenStores stores(folder);
    EXPECT_EQ(engine::Stores::Prefs().GetInt("Gold"), 110) << "the first run's 100 and one reward";
    EXPECT_EQ(engine::Stores::Prefs().GetInt("_ChangedData"), 0) << "Gold leaves the changed mark alone";
  }

  const runner::RunResult second = StartMenu(folder, "", consent);
  ASSERT_EQ(second.exitCode, 0);
  EXPECT_EQ(Count(second, "Consent: the consent form is shown"), 0) << e2e::All(second.transcript);
}

// Signed in with 10 multiplayer wins, "Achievements" pressed twice reports achievement 13
// once, and the unlock is kept.
TEST(PlatformGamesRunTest, TenMultiplayerWinsReportAchievementThirteenOnce) {
  engine::TempDirectory data;
  const std::string folder = data.Path().string();
  {
    engine::OpenStores stores(folder);
    engine::Stores::Prefs().SetInt("MultiplayerWins", 10);
  }
  runner::RunnerOptions o;
  o.dataDir = folder;
  o.scene = "MainMenu";
  o.contentDir = Repository() + "/content";
  o.inputFile = Repository() + "/content/InputScripts/Achievements.txt";
  o.maxGameSeconds = 60.0;
  o.logLevel = engine::LogLevel::Error;
  std::vector<int> reportsWhenShown;
  const runner::RunResult r = runner::RunGame(o, [&](const std::string& line) {
    if (line.find("Games: the achievements are shown") == std::string::npos) return;
    int reports = 0;
    for (const auto& report : engine::Services::HeadlessGames()->Achievements()) {
      reports += report.id == "achievement-13" ? 1 : 0;
    }
    reportsWhenShown.push_back(reports);
  });
  ASSERT_EQ(r.exitCode, 0) << e2e::All(r.transcript);
  EXPECT_TRUE(e2e::Has(r.transcript, "Games: signed in"));
  EXPECT_EQ(Count(r, "Games: achievement 13 unlocked"), 1) << e2e::All(r.transcript);
  EXPECT_EQ(reportsWhenShown, (std::vector<int>{1, 1})) << "reported with the first opening only";
  engine::OpenStores stores(folder);
  EXPECT_EQ(engine::Stores::Prefs().GetInt("achievement-13"), 1);
  EXPECT_EQ(engine::Stores::Prefs().GetInt("achievement-14"), 0);
}

namespace {

TEST(IconCaptureRunTest, TheRunnerOffersTheIconToolInThisDevelopmentBuildOnly) {
  ASSERT_TRUE(engine::BuildInfo::BuiltForDevelopment()) << "the dev preset is a development build";
  EXPECT_NE(runner::SceneChoices().find("IconCapture"), std::string::npos);
  engine::TempDirectory data;
  runner::RunnerOptions o;
  o.dataDir = data.Path().string();
  o.scene = "IconCapture";
  o.contentDir = Repository() + "/content";
  o.maxGameSeconds = 5.0;
  o.logLevel = engine::LogLevel::Error;
  const runner::RunResult r = runner::RunGame(o, [](const std::string&) {});
  EXPECT_EQ(r.exitCode, 0) << r.refusal;
  EXPECT_GE(e2e::Find(r.transcript, "Scene: IconCapture"), 0);
}

}  // namespace
