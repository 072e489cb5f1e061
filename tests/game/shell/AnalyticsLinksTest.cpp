/*
 * Runs small shell components against headless analytics and messaging services and against the
 * preference and save file stores. A typical test adds one component to a new object, steps time
 * or frames, and reads what the services, the log or the stores recorded. Services and stores are
 * shared state behind static accessors, so events add up across scene changes, and the tests that
 * loop over a table of cases reset the services before each case. Entering "Stand" again is how a
 * test leaves the scene and drops the objects it made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/services/HeadlessAnalytics.h"
#include "engine/services/HeadlessMessaging.h"
#include "engine/services/Services.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Text.h"
#include "game/common/Transcript.h"
#include "game/scenes/ResetSaveFilesScene.h"
#include "game/shell/AnalyticsInit.h"
#include "game/shell/AnalyticsNotificationScript.h"
#include "game/shell/AnalyticsScript.h"
#include "game/shell/FindDeviceID.h"
#include "game/shell/OpenUrl.h"
#include "tests/game/shell/ShellSceneFixture.h"

using engine::GameObject;

namespace {

class AnalyticsLinksTest : public gametest::ShellSceneTest {
 protected:
  // "IntroScene" is registered as a bare scene with a single object, which is enough for the reset
  // test to see by name that it was entered.
  AnalyticsLinksTest() {
    engine::SceneManager::RegisterScene("IntroScene", [] { GameObject::Create("Scene IntroScene"); });
    Enter("Stand");
  }
  // Both accessors ask Services on each call, so they stay right after a test calls
  // Services::Reset.
  static engine::HeadlessAnalytics& Analytics() { return *engine::Services::HeadlessAnalyticsService(); }
  static engine::HeadlessMessaging& Messaging() { return *engine::Services::HeadlessMessagingService(); }
};

TEST_F(AnalyticsLinksTest, AppOpenThreeSecondsAfterTheSceneStartsWithTheHandlers) {
  engine::LogCapture log;
  GameObject::Create("Analytics")->AddComponent<game::AnalyticsScript>();
  // The delay is bracketed, not hit exactly: 2.9 is short of three seconds, and 2.9 + 0.3 = 3.2 is
  // past it, so frame rounding does not decide the result. The handlers are expected to appear
  // with the event, not when the component is added.
  StepSeconds(2.9f);
  EXPECT_TRUE(Analytics().EventsNamed("app_open").empty());
  EXPECT_EQ(Messaging().TokenHandlerCount(), 0u);
  StepSeconds(0.3f);
  ASSERT_EQ(Analytics().EventsNamed("app_open").size(), 1u);
  EXPECT_TRUE(Analytics().EventsNamed("app_open")[0].parameters.empty());
  EXPECT_TRUE(Analytics().EventsNamed("app_open")[0].collected);
  EXPECT_EQ(Messaging().TokenHandlerCount(), 1u);
  EXPECT_EQ(Messaging().MessageHandlerCount(), 1u);

  Messaging().DeliverMessage({"sender-42", "m1", {}});
  StepFrames(2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Received Registration Token: <redacted"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Received a new message from: sender-42"));
  // Every entry is searched, not just the registration line, so the full token may not show up in
  // any other message either.
  for (const auto& entry : log.Entries()) {
    EXPECT_EQ(entry.message.find(Messaging().settings.token), std::string::npos) << entry.message;
  }
}

TEST_F(AnalyticsLinksTest, LeavingEarlySendsNothingAndEachVisitLeavesNoHandlersBehind) {
  GameObject::Create("Analytics")->AddComponent<game::AnalyticsScript>();
  // Leaves at 1 second, before the event is due, then runs to 6 in total. Silence after that shows
  // that the pending wait ended with the scene.
  StepSeconds(1.0f);
  Enter("Stand");
  StepSeconds(5.0f);
  EXPECT_TRUE(Analytics().EventsNamed("app_open").empty());
  EXPECT_EQ(Messaging().TokenHandlerCount(), 0u);

  // Each visit runs 3.5 seconds, past the delay, and then leaves. A count of 1 on the second visit
  // proves the first visit's handler was removed, as it would otherwise be 2. Events are not
  // cleared between visits, so the total afterwards is 2.
  for (int visit = 1; visit <= 2; ++visit) {
    GameObject::Create("Analytics")->AddComponent<game::AnalyticsScript>();
    StepSeconds(3.5f);
    EXPECT_EQ(Messaging().TokenHandlerCount(), 1u) << "visit " << visit;
    Enter("Stand");
  }
  EXPECT_EQ(Analytics().EventsNamed("app_open").size(), 2u);
  EXPECT_EQ(Messaging().TokenHandlerCount(), 0u);
  EXPECT_EQ(Messaging().MessageHandlerCount(), 0u);
}

TEST_F(AnalyticsLinksTest, GroupJoinWhenTheSceneStarts) {
  GameObject::Create("Notification")->AddComponent<game::AnalyticsNotificationScript>();
  StepFrame();
  const auto events = Analytics().EventsNamed("join_group");
  ASSERT_EQ(events.size(), 1u);
  ASSERT_EQ(events[0].parameters.size(), 1u);
  EXPECT_EQ(events[0].parameters[0].name, "group_id");
  EXPECT_EQ(std::get<std::string>(events[0].parameters[0].value), "sceneLoad");
}

TEST_F(AnalyticsLinksTest, DependencyCheckStartsTheServiceOnlyWhenAvailable) {
  struct Case {
    engine::DependencyStatus status;
    bool ready;
  };
  for (const Case& c :
       {Case{engine::DependencyStatus::Available, true}, Case{engine::DependencyStatus::UnavailableMissing, false},
        Case{engine::DependencyStatus::UnavailableUpdateRequired, false}}) {
    // The reset gives each case its own counters, which is why exactly one check is expected every
    // time. The status has to be set after the reset and before the component is added.
    engine::Services::Reset();
    Analytics().settings.dependencyStatus = c.status;
    engine::LogCapture log;
    GameObject::Create("Init")->AddComponent<game::AnalyticsInit>();
    StepFrames(3);
    const std::string name = engine::DependencyStatusName(c.status);
    EXPECT_EQ(Analytics().DependencyChecks(), 1) << name;
    EXPECT_EQ(Analytics().Initialized(), c.ready) << name;
    // The capital letter keeps the two searches apart: "Not ready" does not contain "Ready".
    EXPECT_EQ(log.Contains(engine::LogLevel::Info, "Ready"), c.ready) << name;
    EXPECT_EQ(log.Contains(engine::LogLevel::Info, "Not ready"), !c.ready) << name;
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, name), !c.ready) << name;
    // The token handler is expected in all three cases, so its registration does not depend on the
    // result of the check.
    EXPECT_EQ(Messaging().TokenHandlerCount(), 1u) << name;
    Enter("Stand");
  }
}

TEST_F(AnalyticsLinksTest, DeviceIdentifierShowsMaskedInLime) {
  engine::LogCapture log;
  GameObject* object = GameObject::Create("Device ID");
  auto* text = object->AddComponent<engine::Text>();
  auto* find = object->AddComponent<game::FindDeviceID>();
  StepFrame();
  const engine::DeviceId& device = engine::Stores::Device();
  // The field keeps the full identifier, while the label and the log get only the masked form. The
  // loop below holds the log to that.
  EXPECT_EQ(find->android_id, device.Value());
  EXPECT_EQ(text->GetText(), "<color=lime>" + device.Masked() + "</color>");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, device.Masked()));
  for (const auto& entry : log.Entries()) {
    EXPECT_EQ(entry.message.find(device.Value()), std::string::npos) << entry.message;
  }
}

TEST_F(AnalyticsLinksTest, OnlyAnOpenedRateLinkRecordsRateIt) {
  // RateIt needs both flags: the second row opens its link but is no rate link, and the last two
  // are rate links that do not open, so all three expect -1.
  struct Case {
    const char* url;
    bool rateLink;
    bool opened;
    int rateIt;  // -1: absent
  };
  for (const Case& c : {Case{"market://details?id=com.ringfighters.game", true, true, 1},
                        Case{"https://example.com/like", false, true, -1}, Case{"javascript:alert(1)", true, false, -1},
                        Case{"", true, false, -1}}) {
    engine::Services::Reset();
    // The key lives in the preference store, not in the services. A 1 left by the first row would
    // fail the later rows, which expect it absent.
    engine::Stores::Prefs().DeleteKey("RateIt");
    auto* link = GameObject::Create("Link")->AddComponent<game::OpenUrl>();
    link->RateBannerBool = c.rateLink;
    link->OpenURL_Func(c.url);
    const auto& opened = engine::Services::Urls().Opened();
    EXPECT_EQ(opened.size(), c.opened ? 1u : 0u) << c.url;
    // A failed EXPECT does not stop the test, so the list is checked again before its first
    // element is read.
    if (c.opened && !opened.empty()) {
      EXPECT_EQ(opened[0], c.url);
    }
    EXPECT_EQ(engine::Stores::Prefs().HasKey("RateIt") ? engine::Stores::Prefs().GetInt("RateIt") : -1, c.rateIt)
        << c.url;
  }
}

TEST_F(AnalyticsLinksTest, ResetSceneErasesEverythingButTheDeviceAndStartsTheIntro) {
  const std::string device = engine::Stores::Device().Value();
  // The saves use a tagged path, while the checks below ask for the bare file name, so the whole
  // file has to be gone and not just one tag.
  ASSERT_TRUE(engine::Stores::SaveFiles().Save("ALL_MY_FIGHTERS.txt?tag=Boxer", 1).Ok());
  ASSERT_TRUE(engine::Stores::SaveFiles().Save("Current_GameMode.txt?tag=Name", "Career").Ok());
  engine::Stores::Prefs().SetInt("Gold", 900);
  engine::Stores::PlainPrefs().SetFloat("CustomDamage", 120.0f);
  // The old values must reach the disk before the reset. Otherwise the reopening at the end would
  // find nothing even if the reset had cleared only memory.
  ASSERT_TRUE(engine::Stores::FlushAll());
  // Emptied so that the reset line found later can only come from this run.
  game::Transcript::Current().Clear();

  game::ResetSaveFilesScene::Register();
  Enter(game::ResetSaveFilesScene::Name);
  StepFrames(2);

  EXPECT_EQ(Active(), "IntroScene");
  EXPECT_FALSE(engine::Stores::SaveFiles().Exists("ALL_MY_FIGHTERS.txt"));
  EXPECT_FALSE(engine::Stores::SaveFiles().Exists("Current_GameMode.txt"));
  EXPECT_FALSE(engine::Stores::Prefs().HasKey("Gold"));
  EXPECT_FALSE(engine::Stores::PlainPrefs().HasKey("CustomDamage"));
  ASSERT_FALSE(game::Transcript::Current().Lines().empty());
  EXPECT_NE(game::Transcript::Current().Text().find("Reset: every save file and preference deleted"),
            std::string::npos);

  // What is on disk: a fresh start reads nothing old, and the account key is the same.
  engine::Stores::Close();
  engine::Stores::Open(DataFolder());
  EXPECT_FALSE(engine::Stores::Prefs().HasKey("Gold"));
  EXPECT_FALSE(engine::Stores::PlainPrefs().HasKey("CustomDamage"));
  EXPECT_EQ(engine::Stores::Device().Value(), device);
}

}  // namespace
