// The main menu's cross-promotion, on the panel the menu builds, against a scripted reward
// server: the reply's tokens, the reward paid once, the promotion's downloads and showings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/VideoPlayer.h"
#include "engine/core/AppSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Sha256.h"
#include "engine/net/Network.h"
#include "engine/render/Texture2D.h"
#include "engine/stores/DeviceId.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Image.h"
#include "game/cloud_save/Movie_Picutre_Downloader.h"
#include "game/cloud_save/My_Reward_Server_System.h"
#include "game/cloud_save/RewardServer.h"
#include "game/cloud_save/UploadVersionToServer.h"
#include "game/scenes/MenuRewardPanel.h"
#include "game/scenes/SceneUi.h"
#include "tests/engine/audio/support/MovieBytes.h"
#include "tests/game/shell/ShellSceneFixture.h"

namespace fs = std::filesystem;
using game::Movie_Picutre_Downloader;
using game::My_Reward_Server_System;
using game::RewardServer;

namespace {

// Both the key under which replies are scripted and the filter in Posts, so requests to the media
// host are not counted as polls.
constexpr const char* kPoll = "http://reward.test/reward.php";
constexpr const char* kScene = "Reward Menu";

// A 2 x 2 picture, as the promotion server would send it.
std::string Png() {
  // A real encoded picture is needed because the menu later turns the downloaded file into a
  // sprite; arbitrary bytes would do only for the download itself.
  const std::vector<std::uint8_t> bytes = engine::Texture2D(2, 2).EncodeToPNG();
  return std::string(bytes.begin(), bytes.end());
}
const std::string kPng = Png();

// The "@" ends a token rather than separating two, so text after the last one is dropped and "@@"
// gives two empty tokens. The second argument caps how many are returned.
TEST(RewardServerTokens, ReplyTokensAndNumbers) {
  EXPECT_EQ(RewardServer::Tokens("1@2@x@", 10), (std::vector<std::string>{"1", "2", "x"}));
  EXPECT_EQ(RewardServer::Tokens("1@2@tail without end", 10), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(RewardServer::Tokens("@@", 10), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(RewardServer::Tokens("1@2@3@", 2), (std::vector<std::string>{"1", "2"}));
  EXPECT_TRUE(RewardServer::Tokens("no token", 10).empty());
  // Space around a number and one leading sign are accepted. Anything else gives 0 as a whole:
  // "12a" is not read as 12, and a value too large for an int is not clamped.
  const struct {
    const char* token;
    int value;
  } numbers[] = {{"42", 42}, {" 7\n", 7}, {"-3", -3}, {"+5", 5},          {"", 0},
                 {"12a", 0}, {"abc", 0},  {"+-5", 0}, {"99999999999", 0}, {"1.5", 0}};
  for (const auto& n : numbers) EXPECT_EQ(RewardServer::Int(n.token), n.value) << "\"" << n.token << "\"";
}

TEST(RewardServerTokens, PromotionDueEveryIntervalAndAtTheStartCount) {
  std::vector<int> due;
  for (int c = 0; c < 11; ++c) {
    // The arguments are the count, the start count and the interval. With start 1 and interval 3,
    // the counts 0, 3, 6 and 9 are due as multiples and 1 is due as the start.
    if (My_Reward_Server_System::PromotionDue(c, 1, 3)) due.push_back(c);
  }
  EXPECT_EQ(due, (std::vector<int>{0, 1, 3, 6, 9}));
  // An interval of 0 must not lead to a division by zero. Count 0 and the start count 5 are still
  // due, and 4 is not.
  EXPECT_TRUE(My_Reward_Server_System::PromotionDue(0, 5, 0));
  EXPECT_FALSE(My_Reward_Server_System::PromotionDue(4, 5, 0));
  EXPECT_TRUE(My_Reward_Server_System::PromotionDue(5, 5, 0));
}

// The reply: collected, server, game link, video, interval, start, received, picture link,
// how often, video link.
std::string Reply(int collected, int server, bool video, int interval, int start, int received, int howOften,
                  const std::string& pictureLink = "http://media.test/reward.png",
                  const std::string& videoLink = "http://media.test/promo") {
  // Each of the ten fields is closed by "@", the last one included, or it would be dropped. Note
  // that howOften comes before the links in the arguments but sits between them in the text.
  // Reply(8, 8, false, 1, 0, 5, 3) begins "8@8@store@false@1@0@5@".
  return std::to_string(collected) + "@" + std::to_string(server) + "@store@" + (video ? "true" : "false") + "@" +
         std::to_string(interval) + "@" + std::to_string(start) + "@" + std::to_string(received) + "@" + pictureLink +
         "@" + std::to_string(howOften) + "@" + videoLink + "@";
}

class RewardServerTest : public gametest::ShellSceneTest {
 protected:
  RewardServerTest() : previous_(engine::AppSettings::Current()) {
    engine::AppSettings settings = previous_;
    settings.persistentDataPath = DataFolder();
    settings.version = "6";  // the menu's THIS_GAME_VERSION
    engine::AppSettings::Apply(settings);
    engine::Network::Settings().rewardServerUrl = kPoll;
    // The panel is built anew on each load of the scene, so every visit starts with fresh
    // components, and only the stores, the files and kept objects carry over.
    engine::SceneManager::RegisterScene(kScene, [] { game::MenuRewardPanel::Build(game::SceneUi::Canvas()); });
  }
  ~RewardServerTest() override { engine::AppSettings::Apply(previous_); }

  // The menu entered with THIS_GAME_VERSION `version`; a few frames for the poll.
  My_Reward_Server_System& Visit(int version, int frames = 6) {
    engine::SceneManager::LoadScene(kScene);
    auto* reward = engine::GameObject::Find("Reward Server")->GetComponent<My_Reward_Server_System>();
    // Both components send a version, and both must be set after the load and before the first
    // frame, or the poll would go out with the version the menu was built with. The returned
    // reference belongs to this load of the scene and is no longer good after the next one.
    reward->THIS_GAME_VERSION = version;
    reward->GetGameObject().GetComponent<game::UploadVersionToServer>()->THIS_GAME_VERSION = version;
    StepFrames(frames);
    return *reward;
  }
  // The posts to the reward server, as their "This_Game_Version" fields.
  std::vector<std::string> Posts() const {
    // Returns one entry for each post that carries the field, in sending order and over all visits
    // of the test. The cast is there because Transport() can't be called on a const fixture; the
    // requests are only read.
    std::vector<std::string> versions;
    for (const auto& sent : const_cast<RewardServerTest*>(this)->Transport().SentRequests()) {
      if (sent.url != kPoll) continue;
      for (const auto& [name, value] : sent.fields) {
        if (name == "This_Game_Version") versions.push_back(value);
      }
    }
    return versions;
  }
  // Later requests overwrite earlier ones, so the result is the identity sent last, or an empty
  // string when none was sent.
  std::string LastDeviceId() {
    std::string id;
    for (const auto& sent : Transport().SentRequests()) {
      for (const auto& [name, value] : sent.fields) {
        if (name == "DeviceID") id = value;
      }
    }
    return id;
  }
  static engine::PreferenceStore& Prefs() { return engine::Stores::Prefs(); }
  fs::path Data(const char* file) const { return fs::path(DataFolder()) / file; }
  // A missing object and one hidden by itself or by a parent both count as not shown.
  static bool Shown(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    return object != nullptr && object->ActiveInHierarchy();
  }

 private:
  engine::AppSettings previous_;
};

TEST_F(RewardServerTest, WithoutAnAddressNothingIsSent) {
  engine::Network::Settings().rewardServerUrl.clear();
  // A reply is ready all the same, so a request sent by mistake would be answered and recorded
  // rather than lost.
  Transport().AnswerPost(kPoll, engine::ScriptedReply::Ok(Reply(5, 5, false, 1, 0, 0, 3)));
  Visit(1);
  EXPECT_TRUE(Transport().SentRequests().empty());
}

TEST_F(RewardServerTest, TheIdentityIsTheSignInIdOrTheDeviceIdentifiersDigest) {
  // The empty reply has no fields, so nothing is paid or promoted and only the identity matters.
  // Without a sign-in it is the SHA-256 digest, and the raw device identifier must not leave the
  // device.
  Transport().AnswerPost(kPoll, engine::ScriptedReply::Ok(""));
  Visit(3);
  EXPECT_EQ(LastDeviceId(), engine::Sha256::Hex(engine::Stores::Device().Value()));
  EXPECT_NE(LastDeviceId(), engine::Stores::Device().Value());
  EXPECT_EQ(Posts(), (std::vector<std::string>{"3"})) << "no sign-in: only the menu's poll";

  Prefs().SetString("GetGooglePlayID", "g-player-7");
  // The requests of the first visit are still in the list, so the total of three is one from
  // before the sign-in and two from after it.
  Visit(3);
  EXPECT_EQ(LastDeviceId(), "g-player-7");
  EXPECT_EQ(Posts().size(), 3u) << "signed in: the version report polls as well";
}

TEST_F(RewardServerTest, TheInstalledPromotedVersionOnlyReportsItself) {
  Transport().AnswerPost(kPoll, engine::ScriptedReply::Ok(Reply(4, 7, false, 1, 0, 0, 3)));
  // The installed version equals the server's version 7, so there is nothing to promote: no gold,
  // no panel and no downloader, just two posts with that version. The counter of 10 matches the
  // ten fields of a full reply.
  My_Reward_Server_System& reward = Visit(7);
  EXPECT_EQ(Posts(), (std::vector<std::string>{"7", "7"}));
  EXPECT_EQ(Prefs().GetInt("Gold"), 0);
  EXPECT_FALSE(Shown("Reward Panel"));
  EXPECT_EQ(engine::GameObject::Find(My_Reward_Server_System::DownloaderName), nullptr);
  EXPECT_EQ(reward.DownloadCounterInt, 10);
}

TEST_F(RewardServerTest, AShortReplyKeepsTheFieldsItDoesNotReach) {
  Transport().AnswerPost(kPoll, engine::ScriptedReply::Ok("3@9@link"));
  // The scene is loaded by hand instead of through Visit, because the two fields that must survive
  // have to be set before the poll is answered.
  engine::SceneManager::LoadScene(kScene);
  auto* reward = engine::GameObject::Find("Reward Server")->GetComponent<My_Reward_Server_System>();
  reward->THIS_GAME_VERSION = 9;
  reward->HowOftenToShowInGeneral = 4;
  reward->GameLink = "scene value";
  StepFrames(6);
  // Only "3@" and "9@" are complete. The unfinished "link" is dropped, so GameLink keeps the
  // scene's value and the counter stops at 2.
  EXPECT_EQ(reward->collectedVersion, 3);
  EXPECT_EQ(reward->ServerVersion, 9);
  EXPECT_EQ(reward->GameLink, "scene value");
  EXPECT_EQ(reward->HowOftenToShowInGeneral, 4);
  EXPECT_EQ(reward->DownloadCounterInt, 2);
}

TEST_F(RewardServerTest, ADueRewardIsPaidOnceThoughTheServerReportsItTwice) {
  Prefs().SetInt("Gold", 250);
  // Counts the loads of the menu, the one made by Visit included. The listener holds a reference
  // to this local, so it has to be removed before the test ends.
  int loads = 0;
  const int listener = engine::SceneManager::AddSceneLoadedListener(
      [&loads](const engine::Scene& scene, engine::LoadSceneMode) { loads += scene.name == kScene; });
  // Collected and server version are both 8 while the received version is 5, which makes the
  // reward due. The same reply is served after the reload too, so only the stored payment mark
  // prevents paying twice.
  Transport().AnswerPost(kPoll, engine::ScriptedReply::Ok(Reply(8, 8, false, 1, 0, 5, 3)));
  // Twenty frames leave room for the poll, the payment, the reload and the second poll. The
  // version must be 6, because the reloaded menu takes it from the application settings and not
  // from Visit.
  Visit(6, 20);
  engine::SceneManager::RemoveSceneLoadedListener(listener);
  // The reward is 1000 gold on top of the 250 already there; a second payment would give 2250.
  EXPECT_EQ(Prefs().GetInt("Gold"), 1250);
  EXPECT_EQ(Prefs().GetInt(My_Reward_Server_System::PaidKey(8)), 8);
  EXPECT_EQ(Prefs().GetInt("_ChangedData"), 1);
  EXPECT_EQ(loads, 2) << "one reload after the payment, none after the reply that pays nothing";
  // The poll, the received-reward report, the reloaded menu's poll and its report again.
  EXPECT_EQ(Posts(), (std::vector<std::string>{"6", "8", "6", "8"}));
  // The reload replaced the component, so it has to be looked up again. Its paidVersion of 0 shows
  // that this second instance paid nothing.
  auto* again = engine::GameObject::Find("Reward Server")->GetComponent<My_Reward_Server_System>();
  EXPECT_EQ(again->paidVersion, 0);
}

TEST_F(RewardServerTest, APicturePromotionIsFetchedOnceThenShownWhenDue) {
  Transport().AnswerPost(kPoll, engine::ScriptedReply::Ok(Reply(0, 9, false, 3, 1, 0, 2)));
  // A picture promotion is fetched from the reply's last link, not from its picture link, so only
  // that address gets a reply here.
  Transport().AnswerGet("http://media.test/promo", engine::ScriptedReply::Ok(kPng));
  // This visit only downloads. It shows nothing and does not raise the show counter, which is why
  // the checks below start at 0.
  Visit(5);
  engine::GameObject* downloader = engine::GameObject::Find(My_Reward_Server_System::DownloaderName);
  ASSERT_NE(downloader, nullptr);
  // The downloader has to outlive the scene, so that a visit to another scene neither cuts off the
  // transfer nor allows a second one to start.
  EXPECT_EQ(downloader->SceneName(), "DontDestroyOnLoad");
  EXPECT_TRUE(fs::exists(Data("Reward.png")));
  EXPECT_EQ(Prefs().GetInt(Movie_Picutre_Downloader::PictureKey(9)), 9);
  EXPECT_EQ(Prefs().GetInt(Movie_Picutre_Downloader::VideoKey(9)), 0);
  EXPECT_FALSE(Shown("Reward Panel"));

  // Checks 0 and 1 are due, 2 is not, 3 would be but the version was shown twice.
  const bool expected[] = {true, true, false, false};
  // With interval 3 and start 1, count 0 is due as a multiple and 1 as the start. Count 3 is a
  // multiple again, but by then the limit of two showings has been reached.
  for (bool due : expected) {
    Visit(5);
    EXPECT_EQ(Shown("Reward Panel"), due) << Prefs().GetInt(My_Reward_Server_System::ShowCounterKey);
    if (due) {
      EXPECT_TRUE(Shown("Reward Image"));
      EXPECT_NE(engine::GameObject::Find("Reward Image")->GetComponent<engine::Image>()->GetSprite(), nullptr);
    }
  }
  // The general counter goes up on every check, due or not, and reaches 4. The counter for version
  // 9 goes up only when the panel is shown, so it stops at 2.
  EXPECT_EQ(Prefs().GetInt(My_Reward_Server_System::ShowCounterKey), 4);
  EXPECT_EQ(Prefs().GetInt(My_Reward_Server_System::VersionShowCounterKey(9)), 2);
  int gets = 0;
  for (const auto& sent : Transport().SentRequests()) gets += sent.method == "GET";
  EXPECT_EQ(gets, 1) << "the kept downloader stops a second fetch";
}

TEST_F(RewardServerTest, AVideoPromotionPlaysSilencingTheGameUntilThePanelCloses) {
  Transport().AnswerPost(kPoll, engine::ScriptedReply::Ok(Reply(0, 9, true, 1, 0, 0, 5)));
  // For a video promotion the last link delivers the movie and the picture link delivers the
  // picture, so both need a reply and both files must be there before the next visit.
  Transport().AnswerGet("http://media.test/promo", engine::ScriptedReply::Ok(enginetest::MovieBytes(4.0)));
  Transport().AnswerGet("http://media.test/reward.png", engine::ScriptedReply::Ok(kPng));
  Visit(5);
  EXPECT_EQ(Prefs().GetInt(Movie_Picutre_Downloader::VideoKey(9)), 9);
  EXPECT_TRUE(fs::exists(Data("Video.mp4")));
  EXPECT_TRUE(fs::exists(Data("Reward.png")));

  My_Reward_Server_System& reward = Visit(5);
  EXPECT_TRUE(Shown("Reward Panel"));
  EXPECT_TRUE(Shown("Video Player"));
  EXPECT_TRUE(Shown("Video Border"));
  EXPECT_FALSE(Shown("Reward Image"));
  // The player gets the path of the downloaded file, not the link, so showing the promotion needs
  // no further request.
  EXPECT_EQ(engine::GameObject::Find("Video Player")->GetComponent<engine::VideoPlayer>()->Url(),
            Data("Video.mp4").string());
  ASSERT_NE(reward.AudioSource.Get(), nullptr);
  EXPECT_FALSE(reward.AudioSource->Enabled());
  // Closing through this method is what turns the game's sound back on; hiding the panel object
  // directly would bypass that step.
  reward.HideRewardPanel();
  EXPECT_FALSE(Shown("Reward Panel"));
  EXPECT_TRUE(reward.AudioSource->Enabled());
}

TEST_F(RewardServerTest, AFailedOrForeignDownloadWritesNothing) {
  const struct {
    const char* name;
    std::string link;
    engine::ScriptedReply reply;
  } cases[] = {
      {"not found", "http://media.test/promo", engine::ScriptedReply::Ok("missing", 404)},
      {"connection error", "http://media.test/promo",
       engine::ScriptedReply::Fail(engine::HttpResult::ConnectionError, "refused")},
      {"a local file", "file:///etc/passwd", engine::ScriptedReply::Ok(kPng)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Transport().AnswerPost(kPoll, engine::ScriptedReply::Ok(Reply(0, 9, false, 1, 0, 0, 5, "", c.link)));
    Transport().AnswerGet(c.link, c.reply);
    Visit(5);
    EXPECT_FALSE(fs::exists(Data("Reward.png")));
    EXPECT_EQ(Prefs().GetInt(Movie_Picutre_Downloader::PictureKey(9)), 0);
    // A kept downloader survives the scene load and would block the fetch of the next case, which
    // would then pass without testing anything. The frame that follows lets the removal take
    // effect.
    if (engine::GameObject* kept = engine::GameObject::Find(My_Reward_Server_System::DownloaderName)) {
      engine::Object::Destroy(kept);
    }
    StepFrame();
  }
}

}  // namespace
