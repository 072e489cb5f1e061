/*
 * Runs the image-sequence downloader against a scripted transport and a data folder on disk, then
 * checks the requests sent, the files written, the status text and the width of the bar. The
 * fixture points the global application settings at its own folder and the content host at the
 * scripted one, and puts the application settings back afterwards. A test makes the local folders
 * and scripts the replies first, then places the component and steps frames, because the component
 * begins to fetch only once frames run. The chain walks Seq0, Seq1 and so on inside a folder, and
 * a failed request is what moves it to the next folder.
 */
#include "game/cloud_save/My_Download.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/AppSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/net/Network.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/SceneUi.h"
#include "tests/game/shell/ShellSceneFixture.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Host = "http://content.test/";

// Reads in binary so that the bytes compare exactly. A file that can't be opened gives an empty
// string, so a missing image fails the content comparison instead of throwing.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// A placed image-sequence downloader with a 300-wide bar and a status text, on a scripted host.
class My_DownloadTest : public gametest::ShellSceneTest {
 protected:
  // The settings are global, so the old ones are kept before the change and applied again by the
  // destructor; without that, later tests would write into this test's folder.
  My_DownloadTest() : previous_(engine::AppSettings::Current()) {
    engine::AppSettings settings = previous_;
    settings.persistentDataPath = DataFolder();
    engine::AppSettings::Apply(settings);
    engine::Network::Settings().contentHostUrl = Host;
  }
  ~My_DownloadTest() override { engine::AppSettings::Apply(previous_); }

  // Places the downloader (it starts on the next frame).
  game::My_Download& Place(std::vector<std::string> folders, std::vector<int> counts) {
    engine::GameObject* canvas = game::SceneUi::Canvas();
    // The width of 300 is the full length that the downloader scales, and the bar test relies on
    // it.
    engine::GameObject* bar = game::SceneUi::Panel("Bar", canvas, {0, 0}, {300, 20});
    auto* downloader = engine::GameObject::Create("Downloader")->AddComponent<game::My_Download>();
    downloader->ProjectFolderString = "Project";
    downloader->SubFolderOnServer = std::move(folders);
    downloader->SubfolderFileCount = std::move(counts);
    downloader->ProgressDownloadBar = bar->AddComponent<engine::Image>();
    downloader->ProgressText = game::SceneUi::Label("Status", canvas, {0, -40}, "");
    return *downloader;
  }
  void Image(const std::string& folder, int n, engine::ScriptedReply reply) {
    Transport().AnswerGet(Url(folder, n), std::move(reply));
  }
  // The "Project" part has to match the ProjectFolderString set in Place. Folder "A" and number 0
  // give Project/A/Seq0.jpg under the host.
  static std::string Url(const std::string& folder, int n) {
    return std::string(Host) + "Project/" + folder + "/Seq" + std::to_string(n) + ".jpg";
  }
  // Each folder and number has its own text, so an image saved under the wrong name is noticed.
  static std::string Body(const std::string& folder, int n) { return "jpeg " + folder + std::to_string(n); }
  void Folder(const std::string& name) { fs::create_directories(fs::path(DataFolder()) / name); }
  // Lists the requests in the order they were sent, including those that failed, so a comparison
  // also catches extra or repeated requests.
  std::vector<std::string> Urls() {
    std::vector<std::string> urls;
    for (const auto& sent : Transport().SentRequests()) urls.push_back(sent.url);
    return urls;
  }
  fs::path Local(const std::string& folder, int n) const {
    return fs::path(DataFolder()) / folder / ("Seq" + std::to_string(n) + ".jpg");
  }
  static std::string Status(game::My_Download& d) { return d.ProgressText.Get()->GetText(); }
  static float Bar(game::My_Download& d) { return d.ProgressDownloadBar.Get()->GetRectTransform()->GetRect().width; }

  engine::LogCapture log;

 private:
  engine::AppSettings previous_;
};

TEST_F(My_DownloadTest, FetchesEachFolderUntilItsFirstFailureThenSaysDone) {
  Folder("A");
  Folder("B");
  for (int n = 0; n < 3; ++n) Image("A", n, engine::ScriptedReply::Ok(Body("A", n)));
  // The 404 still carries a body, which shows that the status decides: Seq3 must end the folder
  // and leave no file behind.
  Image("A", 3, engine::ScriptedReply::Ok("<html>Not Found</html>", 404));
  Image("B", 0, engine::ScriptedReply::Ok(Body("B", 0)));
  // The counts do not stop the fetching. Folder A expects 3 images and is still asked for Seq3;
  // folder B expects 2, but its Seq1 has no scripted reply and so ends the run.
  game::My_Download& downloader = Place({"A", "B"}, {3, 2});
  StepFrames(30);
  EXPECT_EQ(Urls(),
            (std::vector<std::string>{Url("A", 0), Url("A", 1), Url("A", 2), Url("A", 3), Url("B", 0), Url("B", 1)}));
  for (int n = 0; n < 3; ++n) EXPECT_EQ(ReadFile(Local("A", n)), Body("A", n));
  EXPECT_EQ(ReadFile(Local("B", 0)), Body("B", 0));
  EXPECT_FALSE(fs::exists(Local("A", 3)));
  EXPECT_EQ(Status(downloader), "DONE");
  EXPECT_EQ(downloader.FolderCounter, 2);
  EXPECT_TRUE(log.Contains("DL: " + Url("A", 0)));
  EXPECT_TRUE(log.Contains("Next Folder"));

  // After "DONE" the button fetches nothing.
  const std::size_t sent = Urls().size();
  downloader.StartDownload();
  StepFrames(3);
  EXPECT_EQ(Urls().size(), sent);
}

TEST_F(My_DownloadTest, TheBarCountsTheImagesOfTheCurrentFolder) {
  Folder("A");
  for (int n = 0; n < 3; ++n) Image("A", n, engine::ScriptedReply::Ok(Body("A", n)));
  // The hanging reply keeps the chain inside folder A, so the bar can be read before the folder is
  // finished. With Seq0 to Seq2 fetched it stands at (3 - 1) / 3 of 300, which is 200.
  Image("A", 3, engine::ScriptedReply::Hang());
  game::My_Download& downloader = Place({"A"}, {3});
  StepFrames(20);
  EXPECT_FLOAT_EQ(downloader.StartRectSizeX, 300.0f);
  EXPECT_FLOAT_EQ(Bar(downloader), 200.0f) << "(count - 1) / count with the last expected image";
}

TEST_F(My_DownloadTest, AnEmptyFirstFolderMovesOnToTheNext) {
  // Folder A has neither a local folder nor a scripted reply, so its Seq0 fails at once and the
  // chain goes on to B.
  Folder("B");
  Image("B", 0, engine::ScriptedReply::Ok(Body("B", 0)));
  game::My_Download& downloader = Place({"A", "B"}, {2, 1});
  StepFrames(20);
  EXPECT_EQ(Urls(), (std::vector<std::string>{Url("A", 0), Url("B", 0), Url("B", 1)}));
  EXPECT_EQ(ReadFile(Local("B", 0)), Body("B", 0));
  EXPECT_EQ(Status(downloader), "DONE");
}

TEST_F(My_DownloadTest, NoCountsFetchNothingAndAZeroCountKeepsTheBarStill) {
  // A folder is named but has no count beside it, and that alone must keep the downloader from
  // sending anything.
  Place({"A"}, {});
  StepFrames(5);
  EXPECT_TRUE(Urls().empty());

  Folder("Z");
  Image("Z", 0, engine::ScriptedReply::Ok(Body("Z", 0)));
  Image("Z", 1, engine::ScriptedReply::Ok(Body("Z", 1)));
  // A count of zero limits only the bar, not the fetching: both images are saved. The width must
  // be a plain 0, so a division by the count that gave NaN or infinity would fail here.
  game::My_Download& still = Place({"Z"}, {0});
  StepFrames(20);
  EXPECT_EQ(ReadFile(Local("Z", 1)), Body("Z", 1));
  EXPECT_FLOAT_EQ(Bar(still), 0.0f);
  EXPECT_EQ(Status(still), "DONE");
}

TEST_F(My_DownloadTest, AMissingLocalFolderStopsTheChain) {
  // The request itself succeeds, but folder A was not created locally, so the image can't be
  // written. Unlike a failed request, this stops everything: neither Seq1 nor folder B is asked
  // for.
  Image("A", 0, engine::ScriptedReply::Ok(Body("A", 0)));
  game::My_Download& downloader = Place({"A", "B"}, {1, 1});
  StepFrames(20);
  EXPECT_EQ(Urls(), std::vector<std::string>{Url("A", 0)});
  EXPECT_FALSE(fs::exists(Local("A", 0)));
  EXPECT_NE(Status(downloader), "DONE");
}

TEST_F(My_DownloadTest, NamesThatAreNotPlainFoldersAreSkipped) {
  Folder("B");
  Image("B", 0, engine::ScriptedReply::Ok(Body("B", 0)));
  for (const char* bad : {"..", "../A", "/etc", "a/b", ".", ""}) EXPECT_FALSE(game::My_Download::PlainFolderName(bad));
  // The two bad names come first, so the test also shows that skipping them sends no request and
  // still lets the chain reach B.
  game::My_Download& downloader = Place({"..", "/abs", "B"}, {1, 1, 1});
  StepFrames(20);
  EXPECT_EQ(Urls(), (std::vector<std::string>{Url("B", 0), Url("B", 1)}));
  EXPECT_EQ(Status(downloader), "DONE");
}

TEST_F(My_DownloadTest, AnImageIsFiledUnderTheNumberItsRequestNamed) {
  Folder("A");
  Image("A", 0, engine::ScriptedReply::Ok(Body("A", 0)));
  Image("A", 1, engine::ScriptedReply::Ok(Body("A", 1)));  // the button's chain: at once
  engine::ScriptedReply slow = engine::ScriptedReply::Ok(Body("A", 1));
  slow.afterPolls = 10;
  Transport().AnswerGet(Url("A", 1), slow, 1);  // the first chain's request: late
  Image("A", 2, engine::ScriptedReply::Ok("<html>Not Found</html>", 404));
  game::My_Download& downloader = Place({"A"}, {3});
  // Waits until Seq0 is answered and Seq1 has just been sent, so that the restart below happens
  // while that request is still open.
  ASSERT_TRUE(StepUntil([&] { return Urls().size() == 2; }, 1.0f));
  // The restart sets the number back to 0. If the late reply were filed by the current number
  // instead of its own, "jpeg A1" could overwrite "jpeg A0" in Seq0.jpg.
  downloader.StartDownload();  // a second chain while Seq1 is out
  StepFrames(30);
  EXPECT_EQ(ReadFile(Local("A", 0)), Body("A", 0)) << "the late Seq1 reply is not filed under the reset counter";
  EXPECT_EQ(ReadFile(Local("A", 1)), Body("A", 1));
  EXPECT_FALSE(fs::exists(Local("A", 2)));
}

}  // namespace
