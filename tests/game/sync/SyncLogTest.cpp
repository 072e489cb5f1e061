/*
 * Tests the sync log: its text helpers, the exact lines it writes and the record it keeps of each
 * run. Requests collect in a pending list, BeginRun takes them over under a run number, and later
 * calls add lines and update the run's result until EndRun. The fixture's frozen clock makes the
 * time stamps predictable, so whole lines can be compared. Other tests cover file rotation, error
 * capping, pauses and the watch for long runs.
 */
#include "game/sync/SyncLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Routine.h"
#include "engine/stores/DeviceId.h"
#include "engine/stores/Stores.h"
#include "tests/game/sync/SyncFixture.h"

namespace {

using game::SyncLog;

TEST(SyncLogFormat, NumbersQuotesAndPreviews) {
  // 1.005 has no exact binary form and is stored slightly below, so two decimals give 1.00.
  EXPECT_EQ(SyncLog::Seconds(1.005), "1.00");
  EXPECT_EQ(SyncLog::Seconds(3), "3.00");
  EXPECT_EQ(SyncLog::Millis(0.0144), "14");
  // The unit is chosen before rounding: 1048575 bytes are one short of a megabyte, so they stay in
  // KB, and 1023.999 rounds up to 1024.0KB.
  const std::pair<std::int64_t, const char*> bytes[] = {{0, "0B"},       {1023, "1023B"},       {1024, "1.0KB"},
                                                        {1536, "1.5KB"}, {1048575, "1024.0KB"}, {1048576, "1.00MB"}};
  for (const auto& [value, text] : bytes) EXPECT_EQ(SyncLog::Bytes(value), text) << value;
  EXPECT_EQ(SyncLog::Quote(std::nullopt), "null");
  EXPECT_EQ(SyncLog::Quote(std::string("MainMenu")), "MainMenu");
  EXPECT_EQ(SyncLog::Quote(std::string("Main Menu")), "\"Main Menu\"");
  EXPECT_EQ(SyncLog::Preview(std::nullopt), "null");
  // Line breaks become visible escapes and inner double quotes turn single, so a preview stays on
  // one line inside its own quotes. It is cut after 120 characters, while FirstLine below allows
  // 200.
  EXPECT_EQ(SyncLog::Preview(std::string("a\r\nb\"c")), "\"a\\r\\nb'c\"");
  EXPECT_EQ(SyncLog::Preview(std::string(130, 'x')), "\"" + std::string(120, 'x') + "...\"");
  EXPECT_EQ(SyncLog::FirstLine("one\ntwo"), "one");
  EXPECT_EQ(SyncLog::FirstLine(std::string(250, 'y')), std::string(200, 'y') + "...");
  EXPECT_EQ(SyncLog::ModeName(1), "upload");
  EXPECT_EQ(SyncLog::ModeName(0), "download");
  EXPECT_EQ(SyncLog::ModeName(7), "?");
}

class SyncLogTest : public ::testing::Test {
 protected:
  gametest::SyncFixture sync{"MainMenu"};
};

TEST_F(SyncLogTest, ExactLinesOnAFrozenClockAndTheIdentifierMasked) {
  const std::string id = engine::Stores::Device().Value();
  std::vector<SyncLog::Req> pending;
  SyncLog::Request(pending, "UploadDB", "UpdateDB_MainMenu", 0, 1, nullptr, false, "", false);
  SyncLog::RunHandle run = SyncLog::BeginRun("UploadDB", pending);
  EXPECT_EQ(run->Requests, "R1");
  SyncLog::Started(run, 0, "", 0, id);
  // This reply is an answer, not a failure: it says the server has no row. The run therefore goes
  // on to create one from local data and ends as Created, not as a plain Ok.
  SyncLog::GetResult(run, true, true, "User does not exists", "", 0.001);
  SyncLog::Branch(run, false, 0);
  // The identifier sits inside free text here, so masking has to work on any line and not only on
  // the one that reports the device.
  SyncLog::Note(run, "posting for " + id);
  SyncLog::Uploaded(run, true, "", true);
  SyncLog::EndRun(run);
  const std::string file = sync.LogFile();
  EXPECT_EQ(file.find(id), std::string::npos) << file;
  const std::string masked = engine::DeviceId::Mask(id);
  const std::string expected[] = {
      "[SYNC] 12:00:00.000 R1 UpdateDB_MainMenu download scene=MainMenu owner=UploadDB ui=-",
      "[SYNC] 12:00:00.000 device id=" + masked,
      "[SYNC] 12:00:00.000 S1 start download reqs=R1 owner=UploadDB net=wifi",
      "[SYNC] 12:00:00.000 S1 row=missing mode=download -> create the row from local data",
      "[SYNC] 12:00:00.000 S1 posting for " + masked,
      "[SYNC] 12:00:00.000 S1 END ok (row created) total=0.00s",
  };
  // The added line end makes this a match up to the end of the line, so extra text after the
  // expected words would fail.
  for (const std::string& line : expected) EXPECT_NE(file.find(line + "\n"), std::string::npos) << line << "\n" << file;
  EXPECT_EQ(file.rfind("[SYNC] 12:00:00.000 log start 2026-12-27 app=", 0), 0u) << file;
  EXPECT_EQ(run->Result, game::SyncStatus::Result::Created);
}

TEST_F(SyncLogTest, RotatesOnlyAFilePastTheLimit) {
  const std::filesystem::path folder = sync.stores.Folder();
  {
    std::ofstream old(folder / SyncLog::OldFileName);
    old << "older";
    std::ofstream full(folder / SyncLog::FileName, std::ios::binary);
    full << std::string(SyncLog::MaxFileBytes, 'x');
  }
  // The header goes onto the file of exactly the limit; the next line rotates it.
  SyncLog::Ui("one");
  std::ifstream in(folder / SyncLog::OldFileName, std::ios::binary);
  const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The old file holds the full block of x, then the header at exactly that offset. The limit is
  // tested before a line is written: a file of just MaxFileBytes still takes the header, and only
  // the next line moves it away. The earlier backup is replaced, and the new file starts without a
  // header.
  EXPECT_EQ(old.substr(0, SyncLog::MaxFileBytes), std::string(SyncLog::MaxFileBytes, 'x'));
  EXPECT_EQ(old.find("[SYNC] 12:00:00.000 log start", SyncLog::MaxFileBytes), SyncLog::MaxFileBytes);
  EXPECT_EQ(old.find("older"), std::string::npos);
  EXPECT_EQ(sync.LogFile(), "[SYNC] 12:00:00.000 ui one\n");
}

// A runner stand-in: the hook counts errors logged from inside a component named UploadDB.
class UploadDB : public engine::Component {
 public:
  void Fail(int times) {
    // Two lines per error, numbered from 1, so the test can tell which were written and that just
    // the first line of each is kept.
    for (int i = 0; i < times; ++i) engine::Log::Error("boom {0}\nsecond line", i + 1);
  }
};

TEST_F(SyncLogTest, EngineErrorsInsideTheRunnerAreCappedAtThreeLines) {
  std::vector<SyncLog::Req> pending;
  SyncLog::RunHandle run = SyncLog::BeginRun("UploadDB", pending);
  SyncLog::SetPhase(run, "build");
  auto* runner = engine::GameObject::Create("Runner")->AddComponent<UploadDB>();
  // Guard runs the call as the component's own, which is how the hook knows the errors belong to
  // the runner. The error logged after it has no such context and isn't counted, so the total
  // stays at 4.
  engine::Engine::Guard(*runner, "Update", [&] { runner->Fail(4); });
  engine::Log::Error("outside the runner");
  EXPECT_EQ(run->Errors, 4);
  SyncLog::EndRun(run);
  const std::string file = sync.LogFile();
  EXPECT_NE(file.find("S1 ERROR in 'build': boom 1\n"), std::string::npos) << file;
  EXPECT_NE(file.find("S1 ERROR in 'build': boom 3\n"), std::string::npos);
  // The fourth error is counted but not written; one line announces the cap and the end line gives
  // the full count.
  EXPECT_EQ(file.find("boom 4"), std::string::npos);
  EXPECT_NE(file.find("S1 further errors in this run are only counted\n"), std::string::npos);
  EXPECT_NE(file.find(" errors=4\n"), std::string::npos);
}

// Builds its own fixture with logging off. Requests are then not collected, but runs still get
// numbers, results and outcomes, because callers depend on those whether or not a file is written.
TEST(SyncLogInactive, KeepsTheRunRecordButWritesNothing) {
  gametest::SyncFixture sync{"MainMenu", false};
  std::vector<SyncLog::Req> pending;
  SyncLog::Request(pending, "UploadDB", "UpdateDB", 1, 1, nullptr, false, "", false);
  EXPECT_TRUE(pending.empty());
  SyncLog::RunHandle a = SyncLog::BeginRun("UploadDB", pending);
  SyncLog::RunHandle b = SyncLog::BeginRun("UploadDB", pending);
  EXPECT_EQ(b->Id, a->Id + 1);
  EXPECT_EQ(a->Requests, "none");
  SyncLog::GetResult(a, false, false, "", "", 0);
  EXPECT_EQ(a->Result, game::SyncStatus::Result::Failed);
  SyncLog::Retry(b, "server GameProgress is empty");
  EXPECT_EQ(b->Result, game::SyncStatus::Result::Retrying);
  SyncLog::Dropped(b, 10);
  EXPECT_EQ(*b->Outcome, "dropped (10 queued runs in a row)");
  SyncLog::EndRun(a);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(sync.stores.Folder()) / SyncLog::FileName));
}

TEST_F(SyncLogTest, PausesAreCountedOncePerActiveRun) {
  std::vector<SyncLog::Req> pending;
  SyncLog::RunHandle run = SyncLog::BeginRun("UploadDB", pending);
  auto at = engine::UtcClock::TimePoint(std::chrono::seconds(1798372800));
  // The clock now reads `at`, so adding 42 s below moves the log's time by hand.
  engine::UtcClock::Set([&at] { return at; });
  SyncLog::AppPause(true);
  SyncLog::AppPause(true);
  at += std::chrono::seconds(42);
  SyncLog::AppPause(false);
  // Each signal is sent twice on purpose. The repeated pause must not restart the measurement or
  // write a second line, and the repeated return must not add the 42 s again.
  SyncLog::AppPause(false);
  EXPECT_DOUBLE_EQ(run->Background, 42.0);
  const std::string file = sync.LogFile();
  EXPECT_NE(file.find("S1 app came back after 42.00s"), std::string::npos);
  EXPECT_EQ(file.find("app went to the background"), file.rfind("app went to the background"));
}

TEST_F(SyncLogTest, WatchWritesStillRunningAtDoublingTimesAndStuckOnce) {
  std::vector<SyncLog::Req> pending;
  SyncLog::RunHandle run = SyncLog::BeginRun("UploadDB", pending);
  // Thirteen rounds of 10.01 s. Rounds 3, 6 and 12 come just past 30, 60 and 120 s and write a
  // line; round 9, at about 90 s, writes none because the interval doubles.
  for (int i = 1; i <= 13; ++i) {
    sync.Seconds(10.01f);                                  // just past each ten seconds
    if (i <= 12) SyncLog::SetPhase(run, "get.php try 1");  // busy until 120 s
    SyncLog::Watch(run);
  }
  // The last SetPhase was in round 12, so the quiet time counts from there. Round 13 and five of
  // these make 60.06 s and write the STUCK? line; the two rounds left must not repeat it.
  for (int i = 0; i < 7; ++i) {
    sync.Seconds(10.01f);
    SyncLog::Watch(run);
  }
  const std::string file = sync.LogFile();
  for (const char* due : {"still running after 30.", "still running after 60.", "still running after 120."}) {
    EXPECT_NE(file.find(due), std::string::npos) << due << "\n" << file;
  }
  EXPECT_EQ(file.find("still running after 90."), std::string::npos);
  EXPECT_NE(file.find("STUCK? nothing happened for 60."), std::string::npos) << file;
  EXPECT_EQ(file.find("STUCK?"), file.rfind("STUCK?"));
}

}  // namespace
