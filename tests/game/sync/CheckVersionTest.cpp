/*
 * Tests the check that lets multiplayer open only when the build is no older than the version the
 * server names. The static helpers are tried on plain strings first. The fixture then hangs a
 * CheckVersion on a menu object and scripts the server's answer. Nothing arrives until simulated
 * time is stepped, so each test sets its answer, steps, and then reads the verdict, the log text
 * or the active scene.
 */
#include "game/sync/CheckVersion.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/common/GameModeFile.h"
#include "game/shell/LoadLevel.h"
#include "tests/game/sync/SyncFixture.h"

namespace {

using game::CheckVersion;

TEST(CheckVersionRule, VersionPairs) {
  struct Pair {
    const char* server;
    const char* build;
    bool current;
  };
  // The dots drop out and the digits are read as one number, so "1.2.10" is 1210 and "1.2.9" is
  // 129: 129 >= 1210 is false and the build counts as old. Likewise "1.10" gives 110 and "2.0"
  // gives 20, which makes 2.0 the older one.
  const Pair pairs[] = {
      {"1.2.3", "1.2.3", true}, {"1.2.10", "1.2.9", false},
      {"1.10", "2.0", false},  // the digits are compared, not the parts
      {"1.2.3", "1.2.4", true}, {"0.1.0", "0.1.0", true},
  };
  for (const Pair& p : pairs) {
    auto server = CheckVersion::VersionInt(p.server);
    auto build = CheckVersion::VersionInt(p.build);
    ASSERT_TRUE(server && build) << p.server;
    EXPECT_EQ(*build >= *server, p.current) << p.server << " / " << p.build;
  }
  // Ten digits are refused although 1234567890 would still fit an int; nine digits, checked below,
  // still pass.
  for (const char* bad : {"", "1.2a", "v1", "1234567890", "-1"}) {
    EXPECT_FALSE(CheckVersion::VersionInt(bad).has_value()) << bad;
  }
  EXPECT_EQ(CheckVersion::VersionInt("123456789"), 123456789);
}

TEST(CheckVersionRule, ReplyReader) {
  auto rows = CheckVersion::ReadReply("[{\"type\":\"game_version\",\"value\":\"1.2.3\"}]");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ(rows->front().value, "1.2.3");
  // An empty list is a readable reply with no rows, unlike the malformed bodies below, which yield
  // no value. Start's check still treats it as a fault.
  EXPECT_TRUE(CheckVersion::ReadReply("[]")->empty());
  for (const char* bad : {"", "ok", "{}", "[1]", "[{\"value\":3}]", "[{\"value\":\"1\""}) {
    EXPECT_FALSE(CheckVersion::ReadReply(bad).has_value()) << bad;
  }
}

class CheckVersionTest : public ::testing::Test {
 protected:
  CheckVersionTest() {
    // The name must be registered, since a passed check ends by loading this scene.
    engine::SceneManager::RegisterScene("Multiplayer", [] {});
    engine::GameObject* menu = engine::GameObject::Create("MainMenuPanel");
    check = menu->AddComponent<CheckVersion>();
    check->cancelBtn = engine::GameObject::Create("Cancel");
    check->logPanel = engine::GameObject::Create("LogPanel");
    check->logPanel->SetActive(false);
    check->log = engine::GameObject::Create("LogText")->AddComponent<engine::Text>();
    check->appVersion = "1.2.3";
  }

  gametest::SyncFixture sync{"MainMenu"};
  CheckVersion* check = nullptr;
};

TEST_F(CheckVersionTest, ServerAtTheBuildsVersionOpensMultiplayer) {
  sync.Answer("mp_misc.php", engine::ScriptedReply::Ok("[{\"type\":\"game_version\",\"value\":\"1.2.3\"}]"));
  // Pressed before any time is stepped, so there is no verdict yet and the player is refused in
  // the same way as with an old build.
  check->CheckBuildVersion("Multiplayer");
  EXPECT_EQ(check->log->GetText(), CheckVersion::UpdateNeededText) << "before the reply";
  sync.Seconds(0.5f);
  ASSERT_TRUE(check->latestVersion);
  const auto& sent = sync.transport->SentRequests().back().fields;
  EXPECT_EQ(sent[1], (engine::HttpForm::Field{"type", "game_version"}));
  // With the verdict in, the second press stores the mode at once but delays the scene: it is
  // still the menu after 1.4 s and Multiplayer by 1.7 s.
  check->CheckBuildVersion("Multiplayer");
  EXPECT_EQ(game::GameModeFile::Read(), "Multiplayer");
  sync.Seconds(1.4f);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
  sync.Seconds(0.3f);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Multiplayer");
}

TEST_F(CheckVersionTest, NewerServerRefusesMultiplayer) {
  sync.Answer("mp_misc.php", engine::ScriptedReply::Ok("[{\"type\":\"game_version\",\"value\":\"1.2.4\"}]"));
  sync.Seconds(0.5f);
  EXPECT_FALSE(check->latestVersion);
  EXPECT_EQ(check->log->GetText(), CheckVersion::UpdateOutText);
  check->CheckBuildVersion("Multiplayer");
  EXPECT_EQ(check->log->GetText(), CheckVersion::UpdateNeededText);
  EXPECT_FALSE(check->cancelBtn->ActiveSelf());
  // Longer than the 1.7 s within which an accepted press changes the scene, so a wrongly started
  // load would show here.
  sync.Seconds(2.0f);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
}

// Each fault gives no verdict and one warning that names it; a server that never answers
// ends the check after the calls' time-out.
TEST_F(CheckVersionTest, UnusableRepliesGiveNoVerdictAndALogLine) {
  struct Case {
    const char* name;
    engine::ScriptedReply reply;
    float seconds;
    const char* logged;
  };
  const Case cases[] = {
      {"garbage", engine::ScriptedReply::Ok("garbage"), 0.5f, "not a list of rows"},
      {"empty list", engine::ScriptedReply::Ok("[]"), 0.5f, "an empty list"},
      {"not a version", engine::ScriptedReply::Ok("[{\"type\":\"game_version\",\"value\":\"latest\"}]"), 0.5f,
       "\"latest\" is not a version"},
      {"server error", engine::ScriptedReply::Ok("oops", 500), 0.5f, "mp_misc.php failed"},
      {"no answer", engine::ScriptedReply::Hang(), 15.5f, "mp_misc.php failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sync.transport->AnswerPost("*", c.reply);
    // A new capture per case, so a warning from an earlier case can't satisfy this one.
    engine::LogCapture log;
    check->Start();  // a menu visit
    // Stops 0.2 s short of the case's time to prove that the warning comes with the outcome: an
    // ordinary reply lands between 0.3 and 0.5 s, the time-out between 15.3 and 15.5 s.
    sync.Seconds(c.seconds - 0.2f);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Version check")) << "not before the reply";
    sync.Seconds(0.2f);
    EXPECT_FALSE(check->latestVersion);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged));
  }
}

}  // namespace
