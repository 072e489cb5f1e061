/*
 * Tests one server call from its start in a screen's routine to its end, with the sync chip and
 * the log it drives. Screen::Go starts a save or a load, waits on it and copies the outcome into
 * fields. The tests script the answer, start the routine, step simulated time and read those
 * fields, the chip and the captured log. Other tests cover the retry guard and the numbering of
 * calls, which belongs to the current engine.
 */
#include "game/sync/ServerCall.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "tests/game/sync/SyncFixture.h"

namespace {

using game::ServerCall;
using game::SyncIndicator;
using game::SyncStatus;

// A screen that makes one call from a routine and keeps what it read after the wait.
class Screen : public engine::Component {
 public:
  // The parameters are taken by value because the routine outlives the expression that starts it:
  // a reference to a temporary file name would dangle after the first wait. `accepted` is used for
  // saves only.
  engine::Routine Go(std::string file, bool save, ServerCall::Accepted accepted) {
    engine::HttpForm form;
    form.AddField("boxing_device_id", "abc");
    // Stored in a field before the wait, so that a test can look at the call while it is still
    // running.
    call = save ? ServerCall::Save(this, file, form, std::move(accepted)) : ServerCall::Load(this, file, form, true);
    co_await call;
    resumed = true;
    ok = call->ok();
    text = call->text();
  }
  std::shared_ptr<ServerCall> call;
  bool resumed = false;
  bool ok = false;
  std::string text;
};

struct Case {
  const char* name;
  bool save;
  engine::ScriptedReply reply;
  bool accept;
  bool ok;
  const char* text;
  SyncIndicator::ChipState chip;  // right after the end
  const char* logPart;
};

class ServerCallTest : public ::testing::Test {
 protected:
  gametest::SyncFixture sync{"Multiplayer"};
  Screen* screen = engine::GameObject::Create("LobbyPanel")->AddComponent<Screen>();
};

TEST_F(ServerCallTest, OutcomesTable) {
  // ok() tells that an answer was delivered, not that it was liked: the refused save still has ok
  // true and keeps its text. An empty body fails a load but is a good answer to a save. After a
  // failure the text is empty, even where the server sent "oops" with status 500.
  const Case cases[] = {
      {"delivered", false, engine::ScriptedReply::Ok("[{\"rank\":1}]"), true, true, "[{\"rank\":1}]",
       SyncIndicator::ChipState::Busy, " load http=200"},
      {"refused", true, engine::ScriptedReply::Ok("Username exists"), false, true, "Username exists",
       SyncIndicator::ChipState::Busy, " refused"},
      {"empty load", false, engine::ScriptedReply::Ok(""), true, false, "", SyncIndicator::ChipState::Failed,
       "FAIL \"empty answer\""},
      {"empty save", true, engine::ScriptedReply::Ok(""), true, true, "", SyncIndicator::ChipState::Busy, " ok"},
      {"connection", false, engine::ScriptedReply::Fail(engine::HttpResult::ConnectionError, "refused"), true, false,
       "", SyncIndicator::ChipState::Failed, "FAIL \"ConnectionError refused\""},
      {"protocol", true, engine::ScriptedReply::Ok("oops", 500), true, false, "", SyncIndicator::ChipState::Failed,
       "FAIL \"ProtocolError"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture capture;
    sync.transport->AnswerPost("*", c.reply);
    const bool accept = c.accept;
    screen->StartRoutine(screen->Go("mp_sign.php", c.save, [accept](const std::string&) { return accept; }));
    // Let the chip show first, so its state after the end tells the result.
    sync.Seconds(0.5f);
    ASSERT_TRUE(screen->resumed);
    EXPECT_EQ(screen->ok, c.ok);
    EXPECT_EQ(screen->text, c.text);
    EXPECT_TRUE(capture.Contains(c.logPart));
    // Outlasts the chip's longest display, so the next case starts with a hidden chip.
    sync.Seconds(8.0f);
    // Cleared by hand because the same screen serves each case; a stale true would let the next
    // wait check pass without a result.
    screen->resumed = false;
  }
  // Six cases, one call each, numbered from 1.
  EXPECT_EQ(ServerCall::LastId(), 6);
}

TEST_F(ServerCallTest, FirstCallIsOneAndAServerThatNeverAnswersFailsAfterFifteenSeconds) {
  sync.Answer("mp_get.php", engine::ScriptedReply::Hang());
  screen->StartRoutine(screen->Go("mp_get.php", false, {}));
  // No time has been stepped yet: the routine runs up to its first wait inside StartRoutine, so
  // the call already exists and its request is sent.
  EXPECT_EQ(screen->call->id(), 1);
  EXPECT_EQ(sync.transport->SentRequests().back().timeoutSeconds, 15.0);
  EXPECT_EQ(sync.transport->SentRequests().back().url, std::string(gametest::SyncFixture::Base) + "mp_get.php");
  // 14.8 s is just short of the 15 s limit; the next 0.4 s reach 15.2 s and pass it.
  sync.Seconds(14.8f);
  EXPECT_FALSE(screen->resumed);
  sync.Seconds(0.4f);
  EXPECT_TRUE(screen->resumed);
  EXPECT_FALSE(screen->ok);
  EXPECT_EQ(SyncIndicator::Current()->State(), SyncIndicator::ChipState::Failed);
}

TEST_F(ServerCallTest, AClosedScreenAbandonsItsOperation) {
  sync.Answer("mp_get.php", gametest::Delayed("x", 1.0));
  engine::LogCapture capture;
  screen->StartRoutine(screen->Go("mp_get.php", false, {}));
  sync.Seconds(0.4f);
  ASSERT_EQ(SyncIndicator::Current()->State(), SyncIndicator::ChipState::Busy);
  // Closed at 0.4 s with the reply due at 1.0 s. By 1.4 s the call has to be done and its chip
  // gone, with no operation left in the indicator's count.
  screen->GetGameObject().SetActive(false);
  std::shared_ptr<ServerCall> call = screen->call;
  sync.Seconds(1.0f);
  EXPECT_TRUE(call->IsDone());
  EXPECT_TRUE(capture.Contains("(screen closed, chip cleared)"));
  EXPECT_EQ(SyncIndicator::Current()->State(), SyncIndicator::ChipState::Hidden);
  EXPECT_EQ(SyncIndicator::Current()->ActiveCount(), 0u);
}

TEST_F(ServerCallTest, GuardRunsTheRetryOnlyForALiveEnabledOwner) {
  int runs = 0;
  auto guarded = ServerCall::Guard(screen, [&] { ++runs; });
  guarded();
  screen->SetEnabled(false);
  guarded();
  screen->SetEnabled(true);
  engine::Object::DestroyImmediate(&screen->GetGameObject());
  // The owner is destroyed by now, so the guard must find that out without using the component. Of
  // the three calls only the first, with a live and enabled owner, reaches the lambda.
  guarded();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(static_cast<bool>(ServerCall::Guard(nullptr, {})));
}

TEST_F(ServerCallTest, EachEngineNumbersItsCallsFromOne) {
  sync.transport->AnswerPost("*", engine::ScriptedReply::Ok("x"));
  screen->StartRoutine(screen->Go("a.php", false, {}));
  screen->StartRoutine(screen->Go("b.php", false, {}));
  EXPECT_EQ(ServerCall::LastId(), 2);
  // A second engine takes over as the current one and has made no calls, so its last id is 0 while
  // the first engine's stood at 2.
  engine::Engine other;  // current while it lives
  EXPECT_EQ(ServerCall::LastId(), 0);
}

}  // namespace
