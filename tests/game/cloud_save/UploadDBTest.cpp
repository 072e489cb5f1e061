/*
 * Drives the cloud-save runner against scripted get.php and upload.php answers, advancing frames
 * and seconds by hand so that no real server or clock is involved. A test sets the answers first,
 * then starts a push with UpdateDB or a pull with UpdateDB_MainMenu, steps until the run ends, and
 * checks the requests sent, the run's record, the stores and the dialog or chip. Answers stay in
 * force until a later one for the same file overrides them, and the request list grows for the
 * whole test, so both the order of Answer calls and the moment of a count matter. Calls made while
 * a run is active are queued, which is why several tests hold on to the first run's handle.
 */
#include "game/cloud_save/UploadDB.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/stores/DeviceId.h"
#include "engine/ui/Text.h"
#include "game/cloud_save/SaveToDB.h"
#include "game/cloud_save/UpdateDatabase.h"
#include "game/economy/CurrencyBar.h"
#include "game/scenes/GlobalPointsBar.h"
#include "game/scenes/SceneUi.h"
#include "tests/game/cloud_save/PayloadFixture.h"
#include "tests/game/sync/SyncFixture.h"

namespace {

using game::SyncIndicator;
using game::SyncLog;
using game::SyncStatus;
using game::UploadDB;

// Builds a get.php answer: a JSON array holding one row. The optionals do not all behave alike: an
// absent progress or fighters becomes a JSON null, while an absent others leaves the key out
// altogether, so "missing Others" and "empty Others" are different rows. An empty id means this
// device's own; passing another id makes a row that a pull has to reject.
std::string Row(const std::optional<std::string>& progress, const std::optional<std::string>& fighters,
                const std::optional<std::string>& others, std::string id = "") {
  if (id.empty()) id = engine::Stores::Device().Value();
  nlohmann::json row = {{"DeviceID", id}};
  row["GameProgress"] = progress ? nlohmann::json(*progress) : nlohmann::json(nullptr);
  row["Fighters"] = fighters ? nlohmann::json(*fighters) : nlohmann::json(nullptr);
  if (others) row["Others"] = *others;
  return nlohmann::json::array({row}).dump();
}

class UploadDBTest : public ::testing::Test {
 protected:
  // Derived fixtures choose the active scene and whether the sync log is on through these two
  // parameters.
  explicit UploadDBTest(const char* scene = "MainMenu", bool syncLog = true) : sync(scene, syncLog) {
    // The builders are empty, so a test can load any of these scenes by name and look at the
    // active scene without building real content.
    for (const char* name : {"MainMenu", "League", "Career", "MMA_GameScene", "Multiplayer"}) {
      engine::SceneManager::RegisterScene(name, [] {});
    }
  }
  void SetUp() override {
    runner = engine::GameObject::Create("UploadDB")->AddComponent<UploadDB>();
    // One frame passes before the test body, so its calls reach a component that has already been
    // through a frame.
    sync.Frames(1);
  }
  // Counts over the whole test and is never reset. A test that loops over cases must subtract the
  // count taken before its case.
  int Sent(const std::string& file) const {
    int count = 0;
    for (const auto& sent : sync.transport->SentRequests())
      count += sent.url == std::string(gametest::SyncFixture::Base) + file;
    return count;
  }
  // Searches from the newest request backwards. Throwing when there is none makes the test fail
  // with the file's name instead of reading past the list.
  const engine::ScriptedTransport::Sent& LastSent(const std::string& file) const {
    const auto& all = sync.transport->SentRequests();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
      if (it->url == std::string(gametest::SyncFixture::Base) + file) return *it;
    }
    throw std::runtime_error("not sent: " + file);
  }
  static std::string Field(const engine::ScriptedTransport::Sent& sent, const std::string& name) {
    for (const auto& [key, value] : sent.fields) {
      if (key == name) return value;
    }
    // A marker instead of an empty string, so a field that was not sent cannot pass for one sent
    // empty.
    return "<none>";
  }
  // Returns when no run is active or when the time is used up, and does not say which, so the
  // expectations after it must notice a run that is still going. It also returns in the gap
  // between a run and its queued re-run; tests that want the re-run step two frames and settle
  // again.
  void Settle(float seconds = 30.0f) {
    sync.driver.StepUntil([this] { return !runner->syncRunning; }, seconds);
  }
  SyncIndicator& Indicator() { return *SyncIndicator::Current(); }

  gametest::SyncFixture sync;
  // A plain pointer to a component that its game object holds. Tests that go on using the runner
  // after loading another scene create a new one there.
  UploadDB* runner = nullptr;
};

// Runs each kind of start against each kind of answer on one runner, so a case also shows that the
// one before it left nothing behind that changes the outcome.
TEST_F(UploadDBTest, DecisionTable) {
  struct Case {
    const char* name;
    int mode;  // 1 push (UpdateDB), 0 main-menu pull
    std::string getReply;
    std::string uploadReply;
    SyncStatus::Result result;
    int uploads;
    const char* shown;  // dialog title for pulls, chip label for pushes (right after the end)
  };
  // Values are separated by slashes: five section markers with nothing between them, then the pair
  // Gold and 1.
  const std::string row = Row("_SKINS/_CLOTHES/_SHORTS/_HAIRS/_TATTOOS/Gold/1/", "", "");
  const Case cases[] = {
      {"pull, no row: the row is created", 0, "User does not exists", "ok", SyncStatus::Result::Created, 1,
       SyncIndicator::BackedUpText},
      // A quick push never shows the chip.
      {"push, row: uploaded", 1, row, "ok", SyncStatus::Result::Ok, 1, ""},
      {"push, no row: uploaded", 1, "User does not exists", "ok", SyncStatus::Result::Ok, 1, ""},
      {"push, the server refuses", 1, row, "device cant be empty", SyncStatus::Result::Failed, 1,
       SyncIndicator::NotSavedText},
      {"pull, garbage", 0, "<html>", "ok", SyncStatus::Result::Failed, 0, SyncIndicator::RestoreFailedText},
      {"pull, another device's row", 0, Row("x/", "y/", "", "0000000000000000"), "ok", SyncStatus::Result::Failed, 0,
       SyncIndicator::RestoreFailedText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Uploads of earlier cases are still in the list, so only the difference belongs to this case.
    const int before = Sent("upload.php");
    sync.Answer("get.php", engine::ScriptedReply::Ok(c.getReply));
    sync.Answer("upload.php", engine::ScriptedReply::Ok(c.uploadReply));
    c.mode == 1 ? runner->UpdateDB() : runner->UpdateDB_MainMenu();
    // Taken before any frame passes, so the handle names the run just started and stays valid for
    // the checks even if logRun later points to another run.
    SyncLog::RunHandle run = runner->logRun;
    Settle();
    EXPECT_EQ(run->Result, c.result);
    EXPECT_EQ(Sent("upload.php") - before, c.uploads);
    if (c.mode == 0) {
      EXPECT_EQ(Indicator().dialogTitle->GetText(), c.shown);
    } else {
      EXPECT_EQ(Indicator().chipLabel->GetText(), c.shown);
    }
    // Time passes and the dialog is closed between cases, so the title or label read next comes
    // from the next case and not from this one.
    sync.Seconds(8.0f);
    Indicator().CloseDialog();
  }
  EXPECT_EQ(Field(LastSent("get.php"), "value"), "ALL");
  // The last two cases upload nothing, so this request is the one from the refused push, the
  // fourth case.
  EXPECT_EQ(Field(LastSent("upload.php"), "DeviceID"), engine::Stores::Device().Value());
}

TEST_F(UploadDBTest, ThreePushesDuringARunGiveOneReRun) {
  // The half-second delay keeps the first run waiting for its answer while the three further calls
  // arrive three frames later.
  sync.Answer("get.php", gametest::Delayed("User does not exists", 0.5));
  sync.Answer("upload.php", engine::ScriptedReply::Ok("ok"));
  runner->UpdateDB();
  sync.Frames(3);
  runner->UpdateDB();
  runner->UpdateDB();
  runner->UpdateDB();
  Settle();
  // The queued run starts only after the first has ended. Without these frames the second Settle
  // could find syncRunning still false and return at once.
  sync.Frames(2);
  Settle();
  // Four calls give two runs: the first one, plus a single re-run standing for the three calls
  // made meanwhile.
  EXPECT_EQ(Sent("get.php"), 2);
  EXPECT_EQ(Sent("upload.php"), 2);
  EXPECT_EQ(runner->timer, 1);
}

TEST_F(UploadDBTest, AnEmptyRowRetriesTenTimesThenTheDropShowsTheFailure) {
  engine::LogCapture capture;
  // The row exists but its GameProgress is an empty string, which is neither a missing user nor a
  // usable save. The answer has no use limit, so every re-run meets the same row.
  sync.Answer("get.php", engine::ScriptedReply::Ok(Row("", "f/", "")));
  runner->UpdateDB_MainMenu();
  // Waits for the log line and not for syncRunning, because Settle would stop at the first gap
  // between two queued runs.
  sync.driver.StepUntil([&] { return capture.Contains("dropped (10 queued runs in a row)"); }, 60.0f);
  EXPECT_EQ(Sent("get.php"), 11) << "the first run and ten re-runs";
  EXPECT_EQ(Sent("upload.php"), 0);
  EXPECT_TRUE(capture.Contains("start download"));
  // The logged number starts at 0, so queued-run=9 is the tenth re-run. With the first run that
  // makes the 11 requests counted above.
  EXPECT_TRUE(capture.Contains("queued-run=9")) << "the tenth re-run starts; the eleventh is dropped";
  EXPECT_TRUE(capture.Contains("server GameProgress is empty -> another run is queued"));
  EXPECT_EQ(Indicator().dialogTitle->GetText(), SyncIndicator::RestoreFailedText) << "the dialog stayed a restore";
  EXPECT_FALSE(runner->syncRunning);
}

// Shows that a restore checks the whole row before it writes: a bad part anywhere leaves the
// stores as they were. The one tolerated gap is an empty Others, which skips the move levels and
// still applies the rest.
TEST_F(UploadDBTest, RestoreOutcomes) {
  struct Case {
    const char* name;
    std::string reply;
    SyncStatus::Result result;
    // Stands for more than the wallet: the loop also derives from it the single rewrite of the
    // fighter's file and the FirstTimeOnline mark, since these happen together or not at all.
    bool goldWritten;
    bool movesWritten;
  };
  const std::string progress = "_SKINS/_CLOTHES/_SHORTS/_HAIRS/_TATTOOS/Gold/77/";
  // The fighter's name is followed by 35 empty values, one per slash, before the styles marker.
  // The parser goes by position, so this count has to fit the layout it expects.
  const std::string fighters = "_FIGHTER/My_LW_Fighter/" + std::string(35, '/') + "_STYLES-CLASSIC/";
  // The key before the first slash names a fighter file and a move, and 4 is the value. The
  // restore stores it under the same key with ALL_MY_MOVES in front, which is the file looked up
  // below.
  const std::string moves = "My_LW_Fighter.txt?tag=Jab/4/";
  const Case cases[] = {
      {"full row", Row(progress, fighters, moves), SyncStatus::Result::Ok, true, true},
      {"empty Others applies the rest", Row(progress, fighters, ""), SyncStatus::Result::Ok, true, false},
      {"missing Others writes nothing", Row(progress, fighters, std::nullopt), SyncStatus::Result::Retrying, false,
       false},
      {"a nameless block writes nothing", Row(progress, "x/" + fighters, moves), SyncStatus::Result::Failed, false,
       false},
      {"a malformed Others key writes nothing", Row(progress, fighters, "Jab/4/"), SyncStatus::Result::Failed, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case without saved progress, so that Gold reads as the default -1 unless this
    // case's restore writes 77.
    gametest::Progress::Wipe();
    // The store counts writes across all cases, so the number before the pull is needed to see
    // this case's own.
    const std::uint64_t fighterWrites = engine::Stores::SaveFiles().WriteCount("My_LW_Fighter.txt");
    // Later rules win: the row once, then the server is down for the re-runs.
    sync.Answer("get.php", engine::ScriptedReply::Fail(engine::HttpResult::ConnectionError, "down"));
    sync.Answer("get.php", engine::ScriptedReply::Ok(c.reply), 1);
    runner->UpdateDB_MainMenu();
    SyncLog::RunHandle run = runner->logRun;
    // Waits for this run's own end. In the Retrying case further runs follow, and they meet the
    // failing answer, so their result must not be read in place of this one.
    sync.driver.StepUntil([&] { return run->Ended; }, 30.0f);
    EXPECT_EQ(run->Result, c.result);
    EXPECT_EQ(engine::Stores::Prefs().GetInt("Gold", -1), c.goldWritten ? 77 : -1);
    EXPECT_EQ(engine::Stores::SaveFiles().Exists("ALL_MY_MOVESMy_LW_Fighter.txt?tag=Jab"), c.movesWritten);
    // The fighter's file is rewritten once, whole, or not at all.
    EXPECT_EQ(engine::Stores::SaveFiles().WriteCount("My_LW_Fighter.txt") - fighterWrites, c.goldWritten ? 1u : 0u);
    // A partial restore is done as well: only a failed or retried pull tries again.
    EXPECT_EQ(engine::Stores::Prefs().GetInt("FirstTimeOnline", 0), c.goldWritten ? 1 : 0);
    // Removes the mark so that a 1 from this case cannot satisfy the next one. The longer Settle
    // then gives re-runs still under way time to finish against the failing server.
    engine::Stores::Prefs().DeleteKey("FirstTimeOnline");
    Settle(60.0f);
  }
}

TEST_F(UploadDBTest, ARestoreWritesTheRestoredWalletsIntoTheCurrencyBar) {
  // The bar has to exist before the pull, because the restore writes into its text objects
  // directly.
  game::GlobalPointsBar::Build(game::SceneUi::Canvas());
  sync.Frames(1);
  const std::string progress = "_SKINS/_CLOTHES/_SHORTS/_HAIRS/_TATTOOS/Gold/12345/Silver/2620/";
  const std::string fighters = "_FIGHTER/My_LW_Fighter/" + std::string(35, '/') + "_STYLES-CLASSIC/";
  sync.Answer("get.php", engine::ScriptedReply::Ok(Row(progress, fighters, "My_LW_Fighter.txt?tag=Jab/4/")));
  runner->UpdateDB_MainMenu();
  SyncLog::RunHandle run = runner->logRun;
  sync.driver.StepUntil([&] { return run->Ended; }, 30.0f);
  ASSERT_EQ(run->Result, SyncStatus::Result::Ok);
  // Plain digits: the counter's next redraw groups them again.
  EXPECT_EQ(game::CurrencyBar::FindOnBar("Gold")->GetComponent<engine::Text>()->GetText(), "12345");
  // The wallet saved as Silver is shown under the name Coins on the bar, so 2620 from the row
  // turns up here.
  EXPECT_EQ(game::CurrencyBar::FindOnBar("Coins")->GetComponent<engine::Text>()->GetText(), "2620");
}

// A push that arrives during a restore must not change what the running restore does. It only
// decides the direction of the queued re-run, so the server's row is applied first and uploaded
// afterwards.
TEST_F(UploadDBTest, APushDuringARestoreOnlyModesTheReRun) {
  gametest::Progress::Write();
  const std::string progress = "_SKINS/_CLOTHES/_SHORTS/_HAIRS/_TATTOOS/Gold/77/";
  // The 0.3 second delay leaves the restore unfinished when UpdateDB is called three frames later.
  // The empty Others is what makes its outcome partial.
  sync.Answer("get.php", gametest::Delayed(Row(progress, "_FIGHTER/My_LW_Fighter/" + std::string(35, '/'), ""), 0.3));
  sync.Answer("upload.php", engine::ScriptedReply::Ok("ok"));
  engine::LogCapture capture;
  runner->UpdateDB_MainMenu();
  sync.Frames(3);  // building
  runner->UpdateDB();
  // UpdateDB only queued a run, so logRun still belongs to the restore.
  SyncLog::RunHandle first = runner->logRun;
  sync.driver.StepUntil([&] { return first->Ended; }, 10.0f);
  EXPECT_EQ(*first->Outcome, "partial: move levels not applied");
  // This has to be checked here, after the restore's end and before the next Settle, because the
  // re-run does upload.
  EXPECT_EQ(Sent("upload.php"), 0) << "the restore was not turned into an upload";
  EXPECT_TRUE(capture.Contains("this run keeps download, the queued run takes upload"));
  Settle();
  sync.Frames(2);
  Settle();
  EXPECT_EQ(Sent("upload.php"), 1) << "the re-run pushes";
  // The uploaded progress must hold the 77 that the restore wrote, so the push carries the
  // server's value back and does not overwrite it with an older one.
  EXPECT_NE(Field(LastSent("upload.php"), "GameProgress").find("Gold/77/"), std::string::npos);
}

// League is not a scene the runner syncs in. The call has to leave everything alone: no run, no
// request, no change to isUpdateDB and no scene load, even though one was asked for.
TEST_F(UploadDBTest, RefusedSceneDoesNothing) {
  engine::SceneManager::LoadScene("League");
  sync.Frames(1);
  // The runner from SetUp was made in MainMenu, so the loaded scene gets its own.
  runner = engine::GameObject::Create("UploadDB")->AddComponent<UploadDB>();
  sync.Frames(1);
  engine::LogCapture capture;
  // With a scene load requested, the log line must also name the scene that will now not load,
  // which is the part a player would notice.
  runner->sceneToLoad = "Career";
  runner->saveLoadScene = true;
  // Sets a known value first, so the check at the end can tell an untouched key from one that the
  // refused call raised.
  engine::Stores::Prefs().SetInt("isUpdateDB", 0);
  runner->UpdateDB();
  sync.Seconds(1.0f);
  EXPECT_FALSE(runner->syncRunning);
  EXPECT_TRUE(sync.transport->SentRequests().empty());
  EXPECT_TRUE(
      capture.Contains("R1 UpdateDB IGNORED: not allowed in scene League owner=UploadDB, so Career will not load"));
  EXPECT_EQ(engine::Stores::Prefs().GetInt("isUpdateDB"), 0);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "League");
}

TEST_F(UploadDBTest, ABuildStepThatThrowsEndsTheRunFailed) {
  // The list names a fighter whose own file holds nothing but the Name entry. Collecting that
  // fighter's data for the payload then throws inside the run.
  engine::Stores::SaveFiles().Save("ALL_MY_FIGHTERS.txt?tag=My_LW_Fighter", "My_LW_Fighter");
  engine::Stores::SaveFiles().Save("My_LW_Fighter.txt?tag=Name", "My_LW_Fighter");  // no PantsBool
  engine::LogCapture capture;
  runner->UpdateDB();
  SyncLog::RunHandle run = runner->logRun;
  Settle();
  EXPECT_EQ(*run->Outcome, "FAILED build");
  EXPECT_EQ(run->Result, SyncStatus::Result::Failed);
  EXPECT_EQ(run->Errors, 1);
  EXPECT_FALSE(runner->syncRunning);
  // The payload is built before the first request, so a failure there never reaches the server.
  EXPECT_EQ(Sent("get.php"), 0);
}

// One run tries get.php three times before it gives up. A failed push keeps the player in the
// current scene, and a later successful push still performs the load that was asked for.
TEST_F(UploadDBTest, TransportRetriesThreeTimesAndASuccessfulPushLoadsItsScene) {
  sync.Answer("get.php", engine::ScriptedReply::Fail(engine::HttpResult::ConnectionError, "refused"));
  runner->sceneToLoad = "Career";
  runner->saveLoadScene = true;
  runner->UpdateDB();
  Settle();
  EXPECT_EQ(Sent("get.php"), 3);
  EXPECT_EQ(*runner->logRun->Outcome, "FAILED get.php");
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
  sync.Answer("get.php", engine::ScriptedReply::Ok("User does not exists"));
  sync.Answer("upload.php", engine::ScriptedReply::Ok("ok"));
  // sceneToLoad and saveLoadScene are not set again: the failed run must have left them in place
  // for this push.
  runner->UpdateDB();
  // Waits on the scene name and not through Settle, which reads the runner, an object of the scene
  // being left.
  sync.driver.StepUntil([] { return engine::SceneManager::ActiveSceneName() == "Career"; }, 10.0f);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Career");
}

// A stalled get.php keeps the restore dialog up for one time-out: it then shows the failure,
// the tries go on, and a row that arrives after the dialog closed is not applied over what the
// player did meanwhile.
TEST_F(UploadDBTest, AStalledRestoreShowsItsFailureAfterOneTimeOutAndAppliesNoLateRow) {
  const std::string fighters = "_FIGHTER/My_LW_Fighter/" + std::string(35, '/') + "_STYLES-CLASSIC/";
  sync.Answer("get.php",
              engine::ScriptedReply::Ok(Row("_SKINS/_CLOTHES/_SHORTS/_HAIRS/_TATTOOS/Gold/77/", fighters, "")));
  // This later rule serves one request only: the first try hangs, and the second falls back to the
  // full row set above.
  sync.Answer("get.php", engine::ScriptedReply::Hang(), 1);
  runner->UpdateDB_MainMenu();
  SyncLog::RunHandle run = runner->logRun;
  // The two steps enclose the time-out: at 14 seconds the dialog must still be waiting, and at
  // 15.5 seconds it must show the failure.
  sync.Seconds(14.0f);
  EXPECT_TRUE(Indicator().DialogOpen());
  EXPECT_NE(Indicator().dialogTitle->GetText(), SyncIndicator::RestoreFailedText);
  sync.Seconds(1.5f);
  EXPECT_EQ(Indicator().dialogTitle->GetText(), SyncIndicator::RestoreFailedText) << "after one time-out";
  EXPECT_TRUE(runner->syncRunning) << "the tries go on";
  Settle();
  EXPECT_EQ(Sent("get.php"), 2);
  // The second try did receive a valid row, yet the run counts as failed, because the player had
  // already been told that the restore did not work.
  EXPECT_EQ(run->Result, SyncStatus::Result::Failed);
  EXPECT_EQ(engine::Stores::Prefs().GetInt("Gold", -1), -1) << "the late row is not applied";
  EXPECT_EQ(Indicator().dialogTitle->GetText(), SyncIndicator::RestoreFailedText);
}

// Without the sync log (release builds) each failed run logs one warning: the call, the reason
// and what was kept.
class ReleaseUploadDBTest : public UploadDBTest {
 protected:
  // With the sync log off, the test below judges a run by its captured log lines and not by a run
  // record.
  ReleaseUploadDBTest() : UploadDBTest("MainMenu", false) {}
};

TEST_F(ReleaseUploadDBTest, EachFailedRunLogsOneWarning) {
  struct Case {
    const char* name;
    engine::ScriptedReply get;
    engine::ScriptedReply upload;
    // Only part of the expected line. For the unreadable answer it stops at the opening bracket,
    // so the detail that follows may change freely.
    const char* logged;
  };
  const Case cases[] = {
      {"get.php down", engine::ScriptedReply::Fail(engine::HttpResult::ConnectionError, "refused"),
       engine::ScriptedReply::Ok("ok"), "FAILED get.php (refused); nothing was uploaded or applied"},
      {"get.php garbage", engine::ScriptedReply::Ok("<html>"), engine::ScriptedReply::Ok("ok"),
       "FAILED get.php answer ("},
      {"upload.php refused", engine::ScriptedReply::Ok("User does not exists"),
       engine::ScriptedReply::Ok("device cant be empty"),
       "FAILED upload.php (answered \"device cant be empty\"); the progress stays on this device only"},
      {"upload.php down", engine::ScriptedReply::Ok("User does not exists"),
       engine::ScriptedReply::Fail(engine::HttpResult::ConnectionError, "reset"), "FAILED upload.php (reset)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sync.Answer("get.php", c.get);
    sync.Answer("upload.php", c.upload);
    // Created anew in each pass, so the count below covers this case's run alone.
    engine::LogCapture log;
    runner->UpdateDB();
    Settle();
    std::size_t lines = 0;
    std::string all;
    for (const auto& entry : log.Entries()) {
      // rfind with position 0 can only match at the start of the message, so this counts lines
      // that begin with the words and not lines that merely contain them.
      lines += entry.message.rfind("Cloud save", 0) == 0;
      all += entry.message + "\n";
    }
    // Three failed tries of get.php within one run must still give a single line. On a mismatch
    // the joined messages are printed.
    EXPECT_EQ(lines, 1u) << all;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged)) << all;
  }
  // A run that succeeds logs none.
  sync.Answer("upload.php", engine::ScriptedReply::Ok("ok"));
  // get.php still answers "User does not exists" from the last case, so replacing the upload
  // answer alone is enough for a successful run.
  engine::LogCapture log;
  runner->UpdateDB();
  Settle();
  EXPECT_FALSE(log.Contains("Cloud save"));
}

// FirstTimeOnline records that a pull has completed. Creating the row counts as one, but only once
// the upload is accepted; a refused upload or a failed read leaves the key unset, so the first
// pull is still due.
TEST_F(UploadDBTest, ThePullThatCreatesTheRowIsTheFirstOnlinePullToo) {
  const std::string row = Row("_SKINS/_CLOTHES/_SHORTS/_HAIRS/_TATTOOS/Gold/1/", "f/", "");
  struct Case {
    const char* name;
    engine::ScriptedReply get;
    const char* upload;
    int firstTimeOnline;
  };
  const Case cases[] = {
      {"created", engine::ScriptedReply::Ok("User does not exists"), "ok", 1},
      {"the first upload refused", engine::ScriptedReply::Ok("User does not exists"), "text too large", 0},
      {"the row read failed", engine::ScriptedReply::Fail(engine::HttpResult::ConnectionError, "down"), "ok", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case sets the key, so without this the two failing cases would read its 1.
    engine::Stores::Prefs().DeleteKey("FirstTimeOnline");
    sync.Answer("get.php", c.get);
    sync.Answer("upload.php", engine::ScriptedReply::Ok(c.upload));
    runner->UpdateDB_MainMenu();
    Settle();
    EXPECT_EQ(engine::Stores::Prefs().GetInt("FirstTimeOnline", 0), c.firstTimeOnline);
    sync.Seconds(8.0f);
    Indicator().CloseDialog();
  }
  // A push never marks it.
  engine::Stores::Prefs().DeleteKey("FirstTimeOnline");
  // The push gets a valid existing row and succeeds, so the 0 below cannot be put down to a failed
  // run.
  sync.Answer("get.php", engine::ScriptedReply::Ok(row));
  runner->UpdateDB();
  Settle();
  EXPECT_EQ(engine::Stores::Prefs().GetInt("FirstTimeOnline", 0), 0);
}

// The runner keeps the CreditSequence of the last row it applied and sends it with both requests.
// A row that is not applied, or one with an unusable sequence, leaves the held value alone.
TEST_F(UploadDBTest, ThePullsAndPushesEchoTheCreditSequenceOfTheLastRestore) {
  const std::string progress = "_SKINS/_CLOTHES/_SHORTS/_HAIRS/_TATTOOS/Gold/600/";
  const std::string fighters = "_FIGHTER/My_LW_Fighter/" + std::string(35, '/') + "_STYLES-CLASSIC/";
  // Takes a JSON value, so a case can supply the sequence as a string or as a number.
  auto rowWith = [&](const nlohmann::json& sequence, const std::string& rowFighters) {
    nlohmann::json rows = nlohmann::json::parse(Row(progress, rowFighters, ""));
    rows[0]["CreditSequence"] = sequence;
    return rows.dump();
  };
  sync.Answer("get.php", engine::ScriptedReply::Ok("User does not exists"));
  sync.Answer("upload.php", engine::ScriptedReply::Ok("ok"));
  runner->UpdateDB();
  Settle();
  EXPECT_EQ(Field(LastSent("get.php"), "CreditSequence"), "0") << "nothing restored yet";
  EXPECT_EQ(Field(LastSent("upload.php"), "CreditSequence"), "0");

  struct Case {
    const char* name;
    std::string reply;
    const char* held;  // echoed afterwards
  };
  // The order matters, since the held value carries over: 17 is replaced by 23, and the three
  // cases after that must all leave 23. The row with 40 has a valid sequence but a nameless
  // fighter block, so nothing of it is kept.
  const Case cases[] = {
      {"a restore keeps the row's sequence", rowWith("17", fighters), "17"},
      {"a number reads the same", rowWith(23, fighters), "23"},
      {"a row that does not apply keeps the older one", rowWith("40", "x/" + fighters), "23"},
      {"a malformed sequence is none", rowWith("4x", fighters), "23"},
      {"a negative one too", rowWith(-3, fighters), "23"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sync.Answer("get.php", engine::ScriptedReply::Ok(c.reply));
    runner->UpdateDB_MainMenu();
    Settle();
    sync.Seconds(8.0f);
    Indicator().CloseDialog();
    // The push that follows is the probe. The pull itself still sent the older value, for example
    // 0 in the first case; only the push's two requests show the 17 it took over.
    sync.Answer("get.php", engine::ScriptedReply::Ok("User does not exists"));
    runner->UpdateDB();
    Settle();
    EXPECT_EQ(Field(LastSent("get.php"), "CreditSequence"), c.held);
    EXPECT_EQ(Field(LastSent("upload.php"), "CreditSequence"), c.held);
  }
}

TEST_F(UploadDBTest, APullDuringARestoreIsQueuedAndTheRestoreStillApplies) {
  const std::string progress = "_SKINS/_CLOTHES/_SHORTS/_HAIRS/_TATTOOS/Gold/77/";
  const std::string fighters = "_FIGHTER/My_LW_Fighter/" + std::string(35, '/') + "_STYLES-CLASSIC/";
  sync.Answer("get.php", engine::ScriptedReply::Ok(Row(progress, fighters, "My_LW_Fighter.txt?tag=Jab/4/")));
  runner->UpdateDB_MainMenu();
  // Held now, because the queued pull gets a run of its own later and the checks below are about
  // this one.
  SyncLog::RunHandle first = runner->logRun;
  // The reply is in: the restore waits its frames now, and a second pull arrives.
  ASSERT_TRUE(sync.driver.StepUntil([&] { return !runner->database_json.empty(); }, 10.0f));
  runner->UpdateDB_MainMenu();
  // The second pull must wait its turn. Starting it at once would replace the reply that the first
  // restore is about to apply.
  EXPECT_TRUE(runner->syncQueued);
  sync.driver.StepUntil([&] { return first->Ended; }, 10.0f);
  EXPECT_EQ(first->Result, SyncStatus::Result::Ok);
  EXPECT_EQ(engine::Stores::Prefs().GetInt("Gold", -1), 77);
  Settle();
  sync.Frames(2);
  Settle();
  EXPECT_EQ(Sent("get.php"), 2) << "the queued pull ran after it";
  // The restore has already shown its own result through first; this one belongs to the queued
  // pull.
  EXPECT_EQ(runner->lastResult, SyncStatus::Result::Ok);
}

TEST_F(UploadDBTest, FirstOnlineMainMenuRestoresBeforeAnyPush) {
  sync.Answer("get.php", engine::ScriptedReply::Ok("User does not exists"));
  sync.Answer("upload.php", engine::ScriptedReply::Ok("ok"));
  auto* menu = engine::GameObject::Create("MenuUploadDB")->AddComponent<UploadDB>();
  // Set before the component's first frame, since the test makes no call itself: the pull has to
  // begin on its own within that frame.
  menu->restoreOnFirstOnline = true;
  sync.Frames(1);
  EXPECT_TRUE(menu->syncRunning);
  // An open dialog marks the run as a restore; pushes report through the chip.
  EXPECT_TRUE(Indicator().DialogOpen());
}

// Without changed data the button loads its scene immediately and sends nothing. With changes it
// saves first, and a failed save keeps the player where they are; pressing again then goes on
// without a save.
TEST_F(UploadDBTest, SaveToDBLoadsAtOnceWithoutChangesAndStaysOnAFailure) {
  auto* button = engine::GameObject::Create("Continue")->AddComponent<game::SaveToDB>();
  button->udb = runner;
  button->SaveThenLoadScene("Career");
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Career");
  EXPECT_TRUE(sync.transport->SentRequests().empty());
  engine::SceneManager::LoadScene("MainMenu");
  sync.Frames(1);
  // The scene changed twice, so the runner and the button are both made again and linked anew.
  runner = engine::GameObject::Create("UploadDB")->AddComponent<UploadDB>();
  button = engine::GameObject::Create("Continue")->AddComponent<game::SaveToDB>();
  button->udb = runner;
  sync.Frames(1);
  button->SetChangedData();
  sync.Answer("get.php", engine::ScriptedReply::Fail(engine::HttpResult::ConnectionError, "down"));
  button->SaveThenLoadScene("Career");
  Settle();
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
  EXPECT_EQ(Indicator().chipLabel->GetText(), SyncIndicator::NotSavedText);
  // The server is still down and no time passes before the check, so this second press loads the
  // scene without waiting for another attempt.
  button->SaveThenLoadScene("Career");
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Career");
}

class FightSceneUploadDBTest : public UploadDBTest {
 protected:
  FightSceneUploadDBTest() : UploadDBTest("MMA_GameScene") {}
};

TEST_F(FightSceneUploadDBTest, TheBoardsRelayPushesWithoutBlockingInput) {
  // The one-second delay guarantees that the push is still under way at the half-second check,
  // where input must remain free.
  sync.Answer("get.php", gametest::Delayed("User does not exists", 1.0));
  sync.Answer("upload.php", engine::ScriptedReply::Ok("ok"));
  auto* relay = engine::GameObject::Create("Board")->AddComponent<game::UpdateDatabase>();
  relay->udb = runner;
  relay->UpdateToDatabase();
  sync.Seconds(0.5f);
  // Also shows that pushing is allowed in the fight scene, unlike in League.
  EXPECT_TRUE(runner->syncRunning);
  EXPECT_FALSE(Indicator().BlockerUp());
  Settle();
  EXPECT_EQ(Sent("upload.php"), 1);
}

}  // namespace
