/*
 * Runs the content downloader inside the intro scene, with a scripted server and a real folder on
 * disk. A test packs a zip, serves its bytes as the reply, enables the downloader and checks the
 * unpacked files, the done flag, the status text and the progress bar. The flag decides what the
 * next start does: once it is 1 nothing is requested again, and after a failure it stays 0 so that
 * the download is repeated. The target folder also holds the game's own stores, which an archive
 * must not overwrite.
 */
#include "game/cloud_save/ZipTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/AppSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Network.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/IntroScene.h"
#include "game/shell/DL_Video.h"
#include "tests/engine/data/support/ZipBuilder.h"
#include "tests/game/shell/ShellSceneFixture.h"

namespace fs = std::filesystem;
using enginetest::ZipItem;

namespace {

// Has to equal the content host set in the fixture's constructor followed by the archive's name,
// or the scripted answer would not match the request.
constexpr const char* ArchiveUrl = "http://content.test/DravoFiles.zip";

// Binary mode keeps zip bytes unchanged. A file that cannot be opened reads as an empty string, so
// comparing with non-empty text also proves that the file exists.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// The intro scene as the game builds it, with the content downloader started the way the
// intro video starts it; the intro video itself stays out of the way.
class ZipTestTest : public gametest::ShellSceneTest {
 protected:
  // The settings are global. They are saved here before the body changes them, and the destructor
  // puts them back.
  ZipTestTest() : previous_(engine::AppSettings::Current()) {
    // Starts from a copy, so everything except the data path keeps its value.
    engine::AppSettings settings = previous_;
    settings.persistentDataPath = Data().string();
    engine::AppSettings::Apply(settings);
    engine::Network::Settings().contentHostUrl = "http://content.test/";
    engine::SceneManager::RegisterScene(game::IntroScene::Name, game::IntroScene::Build);
  }
  ~ZipTestTest() override { engine::AppSettings::Apply(previous_); }

  // The persistent data folder, which holds the stores too.
  fs::path Data() const { return DataFolder(); }

  // Builds a real zip on disk and returns its bytes for use as a reply body. The name built.zip is
  // not one that Leftovers looks for, so the helper file cannot be mistaken for something the
  // downloader left.
  std::string Archive(const std::vector<ZipItem>& items) {
    const fs::path path = DataPath() / "built.zip";
    enginetest::WriteZip(path.string(), items);
    return ReadFile(path);
  }

  game::ZipTest& StartDownloader() {
    engine::SceneManager::LoadScene(game::IntroScene::Name);
    engine::GameObject* intro = engine::GameObject::Find("Intro");
    EXPECT_NE(intro, nullptr);
    // Must come before the downloader is enabled, so the video component cannot start or interfere
    // with it.
    intro->GetComponent<game::DL_Video>()->SetEnabled(false);
    auto* downloader = intro->GetComponent<game::ZipTest>();
    downloader->SetEnabled(true);
    return *downloader;
  }
  // Starts the downloader on `reply` and lets it finish.
  game::ZipTest& Run(engine::ScriptedReply reply) {
    // The answer is registered before the scene loads, because the downloader may ask for the
    // archive as soon as it is enabled.
    Transport().AnswerGet(ArchiveUrl, std::move(reply));
    game::ZipTest& downloader = StartDownloader();
    StepFrames(5);
    return downloader;
  }
  game::ZipTest& Run(const std::vector<ZipItem>& items) { return Run(engine::ScriptedReply::Ok(Archive(items))); }

  // Reads 0 when the key was never written, so the failure tests need not set it first.
  static int Flag() { return engine::Stores::Prefs().GetInt(game::ZipTest::DoneKey); }
  static std::string Status(game::ZipTest& downloader) { return downloader.ProgressText.Get()->GetText(); }
  static float Bar(game::ZipTest& downloader) {
    return downloader.ProgressDownloadBar.Get()->GetRectTransform()->GetRect().width;
  }
  std::size_t ArchiveRequests() {
    std::size_t count = 0;
    for (const auto& sent : Transport().SentRequests()) count += sent.url == ArchiveUrl;
    return count;
  }
  // Files left in the data folder whose names mark a temporary or the archive itself.
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> found;
    std::error_code ec;
    // With an error code, a folder that cannot be opened gives the end iterator, and the result is
    // simply empty.
    for (auto it = fs::recursive_directory_iterator(Data(), ec); it != fs::recursive_directory_iterator(); ++it) {
      const std::string name = it->path().filename().string();
      const bool temporary = name.find(".part") != std::string::npos || name.find(".tmp") != std::string::npos;
      if (temporary || name == game::ZipTest::ArchiveName) found.push_back(name);
    }
    return found;
  }

  // A member, so it is already capturing when the test body loads the scene.
  engine::LogCapture log;

 private:
  engine::AppSettings previous_;
};

TEST_F(ZipTestTest, UnpacksNestedEntriesThenSaysDoneAndRemovesTheArchive) {
  game::ZipTest& downloader =
      Run({{"Levels/", "", true}, {"Levels/Arena/one.txt", "one"}, {"top.txt", "top"}, {"Empty/", "", true}});
  EXPECT_EQ(ReadFile(Data() / "Levels" / "Arena" / "one.txt"), "one");
  EXPECT_EQ(ReadFile(Data() / "top.txt"), "top");
  EXPECT_TRUE(fs::is_directory(Data() / "Empty"));
  EXPECT_EQ(Status(downloader), "DONE");
  EXPECT_EQ(Flag(), 1);
  // Directories count as well: Levels/, one.txt, top.txt and Empty/ make 4. Levels/Arena has no
  // entry of its own and is created for the file inside it.
  EXPECT_EQ(downloader.SyncCounter, 4);
  EXPECT_TRUE(downloader.StopBarBool);
  EXPECT_FLOAT_EQ(Bar(downloader), downloader.StartRectSizeX);
  // Guards the line above, which would also hold if both widths were 0.
  EXPECT_GT(downloader.StartRectSizeX, 0.0f);
  EXPECT_TRUE(Leftovers().empty());
  EXPECT_TRUE(downloader.DownloadPanelGO.Get()->ActiveSelf()) << "the panel stays until the scene ends";
  EXPECT_TRUE(log.Contains("Levels/Arena/one.txt"));
}

// No file is written at all, yet the unpacking counts as complete and sets the flag.
TEST_F(ZipTestTest, AnArchiveOfOnlyDirectoriesIsDone) {
  game::ZipTest& downloader = Run({{"A/", "", true}, {"A/B/", "", true}});
  EXPECT_TRUE(fs::is_directory(Data() / "A" / "B"));
  EXPECT_EQ(Status(downloader), "DONE");
  EXPECT_EQ(Flag(), 1);
  EXPECT_TRUE(Leftovers().empty());
}

// A refused entry is skipped with a warning and does not fail the archive: the remaining entries
// are unpacked and the flag is set. Refused here are paths leading out of the folder, a link, a
// name belonging to the stores, the archive's own name and an oversized entry.
TEST_F(ZipTestTest, HostileEntriesAreRefusedAndTheRestUnpacked) {
  engine::Stores::Prefs().SetInt("Gold", 777);
  engine::Stores::Prefs().Save();
  // The store's file must be on disk already, or the prefs.txt entry would have nothing to
  // overwrite and the test would prove little.
  ASSERT_TRUE(fs::exists(Data() / "prefs.txt"));
  // 4 * 1024 * 1024 is 4,194,304 zero bytes, content that compresses to a tiny fraction of its
  // size.
  const std::string bomb(4 * 1024 * 1024, '\0');
  game::ZipTest& downloader = Run({{"good.txt", "good"},
                                   {"../escape.txt", "out"},
                                   {"/abs.txt", "abs"},
                                   {"link", "/etc/passwd", false, true},
                                   {"prefs.txt", "Gold=999999"},
                                   {"DravoFiles.zip", "again"},
                                   {"bomb.bin", bomb},
                                   {"Sub/after.txt", "after"}});
  EXPECT_EQ(ReadFile(Data() / "good.txt"), "good");
  // This entry comes last, after all the refused ones, so it shows that unpacking goes on past
  // each of them.
  EXPECT_EQ(ReadFile(Data() / "Sub" / "after.txt"), "after");
  EXPECT_FALSE(fs::exists(Data().parent_path() / "escape.txt"));
  EXPECT_FALSE(fs::exists(Data() / "link"));
  EXPECT_FALSE(fs::exists(Data() / "bomb.bin"));
  EXPECT_FALSE(fs::exists(Data() / "abs.txt"));
  EXPECT_EQ(engine::Stores::Prefs().GetInt("Gold"), 777);
  // The file is read as well as the store, since the store could answer 777 from memory while the
  // file had been replaced.
  EXPECT_EQ(ReadFile(Data() / "prefs.txt").find("999999"), std::string::npos);
  EXPECT_NE(ReadFile(Data() / "prefs.txt").find("777"), std::string::npos);
  EXPECT_EQ(Status(downloader), "DONE");
  EXPECT_EQ(Flag(), 1);
  EXPECT_TRUE(Leftovers().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"../escape.txt\""));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"DravoFiles.zip\""));
}

TEST_F(ZipTestTest, EntryNamesReachTheLogEscaped) {
  Run({{"bad\nname.txt", "x"}, {"fine.txt", "y"}});
  // The newline is byte 0x0A and must appear as the four characters \x0A; written raw, it would
  // let an entry's name start a log line of its own.
  EXPECT_TRUE(log.Contains("bad\\x0Aname.txt"));
  EXPECT_FALSE(log.Contains("bad\nname.txt"));
  EXPECT_EQ(Flag(), 1);
}

TEST_F(ZipTestTest, AFailedOrIncompleteDownloadWritesNothingAndRetriesNextStart) {
  // Ten bytes that begin like a zip, while the header announces 5000: a transfer cut short that
  // still reports success.
  engine::ScriptedReply truncated = engine::ScriptedReply::Ok("PK\x03\x04 short");
  truncated.headers = {{"Content-Length", "5000"}};
  const std::vector<engine::ScriptedReply> replies = {
      engine::ScriptedReply::Ok("<html>Not Found</html>", 404),
      engine::ScriptedReply::Fail(engine::HttpResult::ConnectionError, "refused"), engine::ScriptedReply::Ok(""),
      truncated};
  for (std::size_t i = 0; i < replies.size(); ++i) {
    // Each pass loads the scene again, which stands for the next start of the game.
    game::ZipTest& downloader = Run(replies[i]);
    EXPECT_EQ(Flag(), 0) << i;
    EXPECT_FALSE(fs::exists(Data() / game::ZipTest::ArchiveName)) << i;
    EXPECT_TRUE(Leftovers().empty()) << i;
    EXPECT_EQ(Status(downloader), "") << i;
    EXPECT_FALSE(downloader.StopBarBool) << "the bar keeps cycling";
  }
  // Four starts give four requests: a failure neither repeats within the frames stepped nor blocks
  // the next start.
  EXPECT_EQ(ArchiveRequests(), replies.size());
}

TEST_F(ZipTestTest, AnUnreadableArchiveLeavesTheFlagForTheNextStart) {
  const std::string data(20000, 'L');
  // The last flag must keep level.bin uncompressed, because the next line searches the archive for
  // the 20,000 letters as they stand.
  std::string bytes = Archive({{"first.txt", "whole"}, {"level.bin", data, false, false, true}});
  // Changes the byte at offset 19,990 of the data. The entry's size stays right while its content
  // no longer fits its checksum.
  bytes[bytes.find(data) + data.size() - 10] = 'X';
  game::ZipTest& downloader = Run(engine::ScriptedReply::Ok(bytes));
  EXPECT_EQ(Flag(), 0);
  EXPECT_NE(Status(downloader), "DONE");
  // Entries unpacked before the damage stay; only the damaged file must not remain. Unlike a
  // refused entry, damage keeps the flag at 0, so the next start fetches the whole archive again.
  EXPECT_EQ(ReadFile(Data() / "first.txt"), "whole");
  EXPECT_FALSE(fs::exists(Data() / "level.bin"));

  Run(engine::ScriptedReply::Ok("not a zip at all"));
  EXPECT_EQ(Flag(), 0);
}

TEST_F(ZipTestTest, DoneBeforeHidesThePanelAndSendsNothing) {
  // Must be set before the downloader starts, which is when the flag is looked at.
  engine::Stores::Prefs().SetInt(game::ZipTest::DoneKey, 1);
  game::ZipTest& downloader = StartDownloader();
  StepFrames(3);
  EXPECT_EQ(ArchiveRequests(), 0u);
  EXPECT_FALSE(downloader.DownloadPanelGO.Get()->ActiveSelf());
  EXPECT_TRUE(downloader.StopBarBool);
}

TEST_F(ZipTestTest, NoContentHostSendsNothing) {
  // Undoes the host set by the fixture. With no host there is neither a request nor a result, so
  // the flag stays 0 and the bar is not stopped.
  engine::Network::Settings().contentHostUrl.clear();
  game::ZipTest& downloader = StartDownloader();
  StepFrames(3);
  EXPECT_TRUE(Transport().SentRequests().empty());
  EXPECT_EQ(Flag(), 0);
  EXPECT_FALSE(downloader.StopBarBool);
}

TEST_F(ZipTestTest, TheBarGrowsFromZeroWithinItsFirstQuarterSecond) {
  // A reply that never arrives keeps the bar in its waiting animation for the whole test.
  Transport().AnswerGet(ArchiveUrl, engine::ScriptedReply::Hang());
  game::ZipTest& downloader = StartDownloader();
  StepFrame();
  const float full = downloader.StartRectSizeX;
  ASSERT_GT(full, 0.0f);
  EXPECT_FLOAT_EQ(downloader.TimeM, 4.0f);
  // 0.2 seconds lies inside the first quarter second, so the bar must have begun to grow without
  // passing its full width.
  StepSeconds(0.2f);
  EXPECT_GT(Bar(downloader), 0.0f);
  EXPECT_LE(Bar(downloader), full);
  for (int i = 0; i < 200; ++i) {
    StepFrame();
    // Allows a frame to overshoot by a tenth: a full width of 400 may reach 440 before the cycle
    // restarts.
    EXPECT_LE(Bar(downloader), full * 1.1f);
    // These are the two values that CycleSeconds can give in the test below.
    EXPECT_TRUE(downloader.RandomTimeF == 0.0f || downloader.RandomTimeF == 1.0f);
  }
}

// The limit is exactly 1000: 999 still gives 0 and 1000 already gives 1. Both results are exact as
// floats, so plain equality is enough.
TEST(ZipTestCycleTest, DrawsBelowOneThousandGiveTheShortCycle) {
  EXPECT_EQ(game::ZipTest::CycleSeconds(250), 0.0f);
  EXPECT_EQ(game::ZipTest::CycleSeconds(999), 0.0f);
  EXPECT_EQ(game::ZipTest::CycleSeconds(1000), 1.0f);
  EXPECT_EQ(game::ZipTest::CycleSeconds(1749), 1.0f);
}

}  // namespace
