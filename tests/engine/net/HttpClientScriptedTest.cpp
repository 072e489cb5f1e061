/*
 * Checks the rules of the HTTP client without any network: a scripted transport holds prepared
 * answers, and the test decides when Poll runs and how far the transport's clock moves. A test
 * first registers answers by method and address, then starts requests, then polls and inspects the
 * result. Requests finish inside Poll and not at the call that starts them, which makes the order
 * of handlers, aborts and time-outs exact. The last two tests go through the shared Network client
 * instead and need a live Engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Network.h"
#include "engine/net/ScriptedTransport.h"

namespace engine {
namespace {

class HttpClientScriptedTest : public ::testing::Test {
 protected:
  HttpClientScriptedTest() {
    auto owned = std::make_unique<ScriptedTransport>();
    // Taken before the ownership moves into the client. The pointer is valid only as long as the
    // client lives, so it must not be used after client.reset().
    transport = owned.get();
    client = std::make_unique<HttpClient>(std::move(owned));
  }

  ScriptedTransport* transport = nullptr;
  std::unique_ptr<HttpClient> client;
};

TEST_F(HttpClientScriptedTest, CompletesOnlyInsidePoll) {
  transport->AnswerPost("https://game.test/varnok/mp_get.php", ScriptedReply::Ok("[1]"));
  auto request = client->PostForm("https://game.test/varnok/mp_get.php", HttpForm());
  int calls = 0;
  request->OnComplete([&](HttpRequest& done) {
    ++calls;
    EXPECT_TRUE(done.IsDone());
  });
  // The answer is already prepared, yet neither the state nor the handler may change before Poll.
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(request->Result(), HttpResult::InProgress);
  EXPECT_EQ(calls, 0);

  client->Poll();
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(request->Result(), HttpResult::Success);
  EXPECT_EQ(request->Text(), "[1]");
  EXPECT_EQ(request->ResponseCode(), 200);
  EXPECT_TRUE(request->Error().empty());

  // A finished request is not reported again by later polls.
  client->Poll();
  EXPECT_EQ(calls, 1);

  // A handler added after the end runs at once.
  request->OnComplete([&](HttpRequest&) { ++calls; });
  EXPECT_EQ(calls, 2);
}

// No server address (offline: an empty base before the endpoint) sends nothing: the request
// fails as a connection error at the next poll, as a refused connection would, and is not on
// the wire meanwhile.
TEST_F(HttpClientScriptedTest, ARequestWithoutAServerAddressReachesNoTransport) {
  // These catch-all answers would let any request that got through succeed, so the failures below
  // prove that the transport was not asked.
  transport->AnswerPost("*", ScriptedReply::Ok("ok"));
  transport->AnswerGet("*", ScriptedReply::Ok("ok"));
  // The addresses are relative, empty, without a host, or of a scheme other than http and https.
  for (const char* url : {"get.php", "", "varnok/mp_misc.php", "//", "http://", "file:///etc/hostname"}) {
    auto request = client->PostForm(url, HttpForm().AddField("DeviceID", "d"));
    EXPECT_FALSE(request->IsDone()) << url;
    // The request counts as running until the next poll reports its failure, but not as on the
    // wire.
    EXPECT_EQ(client->RunningCount(), 1u) << url;
    EXPECT_EQ(client->OnTheWireCount(), 0u) << url;
    client->Poll();
    EXPECT_TRUE(request->IsDone()) << url;
    EXPECT_EQ(request->Result(), HttpResult::ConnectionError) << url;
    EXPECT_EQ(request->Error(), HttpClient::NoAddressError) << url;
  }
  EXPECT_TRUE(transport->SentRequests().empty());
  EXPECT_EQ(client->SentCount(), 0u);

  // A complete address on the same client does go out, which shows that the counters work and that
  // the earlier failures left nothing behind.
  auto sent = client->Get("https://game.test/varnok/mp_misc.php");
  EXPECT_EQ(client->OnTheWireCount(), 1u);
  client->Poll();
  EXPECT_TRUE(sent->Succeeded());
  EXPECT_EQ(client->SentCount(), 1u);
}

TEST_F(HttpClientScriptedTest, RecordsTheFormInOrder) {
  transport->AnswerPost("*", ScriptedReply::Ok("ok"));
  // The transport records a request when it is started, so the form can be checked without a Poll
  // and without keeping the returned request.
  client->PostForm("https://game.test/varnok/mp_fight.php",
                   HttpForm().AddField("mpb_user_id", 7).AddField("fight_status", 1).AddField("mxp", 30),
                   HttpRequestOptions::Timeout(15));
  ASSERT_EQ(transport->SentRequests().size(), 1u);
  const auto& sent = transport->SentRequests()[0];
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.url, "https://game.test/varnok/mp_fight.php");
  const std::vector<HttpForm::Field> expected = {{"mpb_user_id", "7"}, {"fight_status", "1"}, {"mxp", "30"}};
  EXPECT_EQ(sent.fields, expected);
  EXPECT_EQ(sent.body, "mpb_user_id=7&fight_status=1&mxp=30");
  EXPECT_DOUBLE_EQ(sent.timeoutSeconds, 15.0);
}

TEST_F(HttpClientScriptedTest, ReportsEachResultKind) {
  struct Case {
    ScriptedReply reply;
    HttpResult result;
    const char* error;
  };
  // 399 and 400 mark the border: every status up to 399 in this list is a success, and an error
  // begins at 400. Failures without a status pass on their kind and their text unchanged.
  const Case cases[] = {
      {ScriptedReply::Ok("body", 200), HttpResult::Success, ""},
      {ScriptedReply::Ok("", 204), HttpResult::Success, ""},
      {ScriptedReply::Ok("moved", 399), HttpResult::Success, ""},
      {ScriptedReply::Ok("missing", 400), HttpResult::ProtocolError, "HTTP/1.1 400"},
      {ScriptedReply::Ok("missing", 404), HttpResult::ProtocolError, "HTTP/1.1 404"},
      {ScriptedReply::Ok("oops", 503), HttpResult::ProtocolError, "HTTP/1.1 503"},
      {ScriptedReply::Fail(HttpResult::ConnectionError, "Cannot resolve destination host"), HttpResult::ConnectionError,
       "Cannot resolve destination host"},
      {ScriptedReply::Fail(HttpResult::DataProcessingError, "Bad encoding"), HttpResult::DataProcessingError,
       "Bad encoding"},
  };
  for (const Case& c : cases) {
    // The 1 lets the rule answer a single request, so nothing is left over for the next case,
    // which uses the same address.
    transport->AnswerGet("https://cdn.test/file", c.reply, 1);
    auto request = client->Get("https://cdn.test/file");
    client->Poll();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), c.result) << HttpResultName(c.result);
    EXPECT_EQ(request->Error(), c.error);
    EXPECT_EQ(request->Succeeded(), c.result == HttpResult::Success);
  }
}

TEST_F(HttpClientScriptedTest, ProtocolErrorKeepsBodyAndHeaders) {
  ScriptedReply reply = ScriptedReply::Ok("not here", 404);
  reply.headers = {{"Server-Timing", "db;dur=3"}};
  transport->AnswerGet("https://cdn.test/Seq3.jpg", reply);
  auto request = client->GetBytes("https://cdn.test/Seq3.jpg");
  client->Poll();
  EXPECT_EQ(request->Result(), HttpResult::ProtocolError);
  EXPECT_EQ(request->Text(), "not here");
  // Found although the case differs from the name in the reply; a header that was not sent gives
  // an empty optional.
  EXPECT_EQ(request->GetResponseHeader("server-timing"), "db;dur=3");
  EXPECT_FALSE(request->GetResponseHeader("Set-Cookie").has_value());
}

// Builds a reply without a body that points to the given location; the redirect tests register it
// like any other answer.
ScriptedReply Redirect(long code, std::string location) {
  ScriptedReply reply = ScriptedReply::Ok("", code);
  reply.headers = {{"Location", std::move(location)}};
  return reply;
}

TEST_F(HttpClientScriptedTest, RedirectIsFollowedOnlyForAGetToTheSameOrigin) {
  struct Case {
    const char* method;
    const char* location;
    bool followed;
  };
  // The second row is the same origin in another spelling: host names ignore case, and 443 is the
  // default port of https. Scheme, host and port must all agree, so a change in any one of them is
  // refused.
  const Case cases[] = {
      {"GET", "/moved", true},
      {"GET", "https://GAME.test:443/moved", true},
      {"GET", "http://game.test/moved", false},        // never down to http
      {"GET", "https://game.test:8443/moved", false},  // another port
      {"GET", "https://evil.test/moved", false},
      {"POST", "/moved", false},  // a form is never sent again
      {"POST", "https://evil.test/moved", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + c.location);
    // Each case has its own transport, so the count of sent requests at the end starts from zero.
    auto owned = std::make_unique<ScriptedTransport>();
    ScriptedTransport* scripted = owned.get();
    HttpClient http(std::move(owned));
    // Registered first, so the later rule for the exact starting address wins over it, and only
    // the redirect's target falls through to "landed".
    scripted->Answer(c.method, "*", ScriptedReply::Ok("landed"));
    for (long code : {301L, 302L, 303L, 307L, 308L}) {
      const std::string from = "https://game.test/from" + std::to_string(code);
      scripted->Answer(c.method, from, Redirect(code, c.location));
      // A new capture for each status, so the logged refusal must come from this very request.
      LogCapture log;
      auto request = std::string(c.method) == "GET" ? http.Get(from) : http.PostForm(from, HttpForm().AddField("k", 1));
      // A followed redirect needs a further request and so more than one poll; the bound of 4
      // keeps a fault from looping forever.
      for (int i = 0; i < 4 && !request->IsDone(); ++i) http.Poll();
      ASSERT_TRUE(request->IsDone());
      if (c.followed) {
        EXPECT_TRUE(request->Succeeded()) << request->Error();
        EXPECT_EQ(request->Text(), "landed");
        // After a redirect the request reports the address it ended at, not the one it was started
        // with.
        EXPECT_TRUE(request->Url().ends_with("/moved")) << request->Url();
      } else {
        EXPECT_EQ(request->Result(), HttpResult::ProtocolError);
        EXPECT_NE(request->Error().find("not followed"), std::string::npos) << request->Error();
        EXPECT_TRUE(request->Text().empty());
        EXPECT_TRUE(log.Contains("not followed"));
      }
    }
    // Five statuses are tried. A followed redirect sends two requests each time, 5 x 2 = 10, and a
    // refused one sends only the first, 5 x 1 = 5.
    EXPECT_EQ(scripted->SentRequests().size(), c.followed ? 10u : 5u);
  }
}

TEST_F(HttpClientScriptedTest, RedirectLoopEnds) {
  // The target is the address itself, so only the client's own limit can end the chain.
  transport->AnswerGet("https://game.test/loop", Redirect(302, "/loop"));
  auto request = client->Get("https://game.test/loop");
  for (int i = 0; i < 20 && !request->IsDone(); ++i) client->Poll();
  ASSERT_TRUE(request->IsDone());
  EXPECT_EQ(request->Result(), HttpResult::ProtocolError);
  // The original request plus MaxRedirects follow-ups are sent; the redirect after that is an
  // error.
  EXPECT_EQ(transport->SentRequests().size(), static_cast<std::size_t>(HttpClient::MaxRedirects) + 1);
}

TEST_F(HttpClientScriptedTest, ReplyOverItsLimitIsALoggedFailureWithNoBody) {
  transport->AnswerPost("https://game.test/varnok/mp_misc.php", ScriptedReply::Ok(std::string(100, 'v')));
  client->SetDefaultMaxResponseBytes(99);
  LogCapture log;
  auto overDefault = client->PostForm("https://game.test/varnok/mp_misc.php", HttpForm());
  // The body has 100 bytes: one more than the default of 99, which fails, and exactly the limit
  // set here, which passes. The limit itself is therefore still allowed.
  HttpRequestOptions exact;
  exact.maxResponseBytes = 100;
  auto atLimit = client->PostForm("https://game.test/varnok/mp_misc.php", HttpForm(), exact);
  client->Poll();
  EXPECT_EQ(overDefault->Result(), HttpResult::DataProcessingError);
  EXPECT_EQ(overDefault->Error(), "Response larger than 99 bytes");
  EXPECT_TRUE(overDefault->Bytes().empty());
  EXPECT_TRUE(log.Contains("Response larger than 99 bytes"));
  EXPECT_TRUE(atLimit->Succeeded()) << atLimit->Error();
  // Asks a new client, because the default of the fixture's client was changed above.
  EXPECT_EQ(HttpClient(std::make_unique<ScriptedTransport>()).DefaultMaxResponseBytesLimit(),
            HttpClient::DefaultMaxResponseBytes);
}

// An answer's delay against the request's time-out, on the transport's clock: whichever moment
// comes first decides, even when one long frame passes both.
TEST(HttpClientTimingTest, DelayTimeOutAndClockDecideTheOutcome) {
  constexpr double kHang = -1.0;
  struct Case {
    const char* name;
    double answerAfter;         // seconds; kHang: no answer ever
    double timeout;             // 0: none
    std::vector<double> clock;  // the clock's advance before each poll
    int doneAtPoll;             // -1: still running at the end
    HttpResult result;
    const char* text;
    const char* error;
  };
  // In the first row 14.99 s leave the request running and another 0.01 s reaches the 15 s
  // time-out, so it ends at poll index 1. In the last row one step of 30 s passes both the
  // time-out at 15 s and the answer at 20 s, and the earlier moment wins.
  const Case cases[] = {
      {"hanging, 15 s time-out", kHang, 15, {14.99, 0.01}, 1, HttpResult::ConnectionError, "", "Request timeout"},
      {"hanging, no time-out", kHang, 0, {14.99, 0.01, 3600}, -1, HttpResult::InProgress, "", ""},
      {"answer at 2 s beats 15 s", 2.0, 15, {1.0, 1.0}, 1, HttpResult::Success, "late", ""},
      {"time-out at 15 s beats answer at 20 s",
       20.0,
       15,
       {30.0},
       0,
       HttpResult::ConnectionError,
       "",
       "Request timeout"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto owned = std::make_unique<ScriptedTransport>();
    // Moving the unique_ptr does not move the transport itself, so the reference stays valid while
    // the client owns it.
    ScriptedTransport& transport = *owned;
    HttpClient client(std::move(owned));
    // Comparing doubles with == is exact here because the rows store the constant itself, not a
    // computed value.
    ScriptedReply reply = c.answerAfter == kHang ? ScriptedReply::Hang() : ScriptedReply::Ok("late");
    if (c.answerAfter != kHang) reply.afterSeconds = c.answerAfter;
    transport.AnswerPost("*", reply);
    auto request = client.PostForm("https://game.test/varnok/get.php", HttpForm(),
                                   c.timeout > 0 ? HttpRequestOptions::Timeout(c.timeout) : HttpRequestOptions{});
    for (std::size_t poll = 0; poll < c.clock.size(); ++poll) {
      transport.AdvanceTime(c.clock[poll]);
      client.Poll();
      // The sign is tested before the cast, since -1 would turn into a huge number as a size_t.
      // With -1 the request is not due at any poll.
      const bool due = c.doneAtPoll >= 0 && poll >= static_cast<std::size_t>(c.doneAtPoll);
      ASSERT_EQ(request->IsDone(), due) << "after poll " << poll;
      if (!due) {
        EXPECT_EQ(request->ResponseCode(), 0);
      }
      if (!due && c.answerAfter != kHang) {
        EXPECT_FLOAT_EQ(request->UploadProgress(), 1.0f) << "sent, not answered";
      }
    }
    EXPECT_EQ(request->Result(), c.result);
    EXPECT_EQ(request->Text(), c.text);
    EXPECT_EQ(request->Error(), c.error);
    // A request that is still waiting when the clock list ends stays counted as running.
    EXPECT_EQ(client.RunningCount(), c.doneAtPoll < 0 ? 1u : 0u);
  }
}

TEST_F(HttpClientScriptedTest, AbortCompletesAtNextPoll) {
  transport->AnswerGet("*", ScriptedReply::Hang());
  auto request = client->Get("https://cdn.test/DravoFiles.zip");
  int calls = 0;
  request->OnComplete([&](HttpRequest&) { ++calls; });
  // The transport lets go of the request at once, but the request itself is done only at the next
  // Poll, so its handlers run there like those of any other.
  request->Abort();
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(transport->RunningCount(), 0u);
  client->Poll();
  EXPECT_TRUE(request->IsDone());
  EXPECT_TRUE(request->IsAborted());
  EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
  EXPECT_EQ(request->Error(), "Request aborted");
  EXPECT_EQ(calls, 1);
  request->Abort();  // no effect once done
  client->Poll();
  EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientScriptedTest, DroppedRequestRunsToItsEnd) {
  transport->AnswerPost("*", ScriptedReply::Ok("ok"));
  int calls = 0;
  // The returned pointer is dropped at the end of this statement, so the client must keep the
  // request alive. The handler adds 1 for a success and 100 for a failure; a total of 1 means that
  // it ran once and succeeded.
  client->PostForm("https://game.test/varnok/mp_belt_fight.php", HttpForm().AddField("belt_fight", 1))
      ->OnComplete([&](HttpRequest& r) { calls += r.Succeeded() ? 1 : 100; });
  EXPECT_EQ(client->RunningCount(), 1u);
  client->Poll();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(client->RunningCount(), 0u);
}

TEST_F(HttpClientScriptedTest, HandlerMayStartTheNextRequest) {
  transport->AnswerGet("*", ScriptedReply::Ok("x"));
  std::shared_ptr<HttpRequest> second;
  auto first = client->Get("https://cdn.test/Seq0.jpg");
  // Starts a request from inside Poll, while the client is working through its requests. The new
  // one has to wait for the next Poll although its answer is ready.
  first->OnComplete([&](HttpRequest&) { second = client->Get("https://cdn.test/Seq1.jpg"); });
  client->Poll();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->IsDone());
  client->Poll();
  EXPECT_TRUE(second->IsDone());
}

TEST_F(HttpClientScriptedTest, RulesMatchByPrefixLatestFirstAndRunOut) {
  transport->AnswerGet("https://cdn.test/*", ScriptedReply::Ok("generic"));
  // Added later, so it is tried before the wildcard, but it serves one request only. The first
  // request gets "special", the second falls back to "generic", and an address that no rule covers
  // fails as a connection error.
  transport->AnswerGet("https://cdn.test/special", ScriptedReply::Ok("special"), 1);
  auto a = client->Get("https://cdn.test/special");
  auto b = client->Get("https://cdn.test/special");
  auto c = client->Get("https://other.test/x");
  client->Poll();
  EXPECT_EQ(a->Text(), "special");
  EXPECT_EQ(b->Text(), "generic");
  EXPECT_EQ(c->Result(), HttpResult::ConnectionError);
  EXPECT_NE(c->Error().find("No scripted answer"), std::string::npos);
}

TEST_F(HttpClientScriptedTest, AnswerWaitsForItsPollCount) {
  ScriptedReply reply = ScriptedReply::Ok("third");
  // Counts polls instead of seconds: two polls leave the request open and the third delivers the
  // answer.
  reply.afterPolls = 3;
  transport->AnswerGet("*", reply);
  auto request = client->Get("https://cdn.test/x");
  client->Poll();
  client->Poll();
  EXPECT_FALSE(request->IsDone());
  client->Poll();
  EXPECT_TRUE(request->IsDone());
}

TEST_F(HttpClientScriptedTest, ImageDecoderHook) {
  transport->AnswerGet("https://cdn.test/good.png", ScriptedReply::Ok("PNGDATA"));
  transport->AnswerGet("https://cdn.test/bad.png", ScriptedReply::Ok("<html>"));
  // Without a decoder an image request still succeeds; it offers the 7 raw bytes of "PNGDATA" and
  // no decoded image.
  auto undecoded = client->GetImage("https://cdn.test/good.png");
  client->Poll();
  EXPECT_TRUE(undecoded->Succeeded());
  EXPECT_FALSE(undecoded->DecodedImage().has_value());
  EXPECT_EQ(undecoded->Bytes().size(), 7u);

  // An empty std::any means that decoding failed, which turns a successful transfer into a
  // DataProcessingError. "<html>" does not begin with 'P' and takes that way; "PNGDATA" decodes to
  // its length, 7.
  client->SetImageDecoder([](const std::vector<std::uint8_t>& bytes) -> std::any {
    if (bytes.size() >= 3 && bytes[0] == 'P') return static_cast<int>(bytes.size());
    return {};
  });
  auto good = client->GetImage("https://cdn.test/good.png");
  auto bad = client->GetImage("https://cdn.test/bad.png");
  auto text = client->Get("https://cdn.test/bad.png");
  client->Poll();
  ASSERT_TRUE(good->Succeeded());
  EXPECT_EQ(std::any_cast<int>(good->DecodedImage()), 7);
  EXPECT_EQ(bad->Result(), HttpResult::DataProcessingError);
  EXPECT_EQ(bad->Error(), "Failed to decode image");
  EXPECT_TRUE(text->Succeeded());  // only image requests are decoded
}

TEST_F(HttpClientScriptedTest, ThrowingHandlerIsLoggedAndOthersStillRun) {
  transport->AnswerGet("*", ScriptedReply::Ok("x"));
  LogCapture capture;
  int calls = 0;
  auto a = client->Get("https://cdn.test/a");
  auto b = client->Get("https://cdn.test/b");
  // The exception must stop neither the second handler of this request nor the handler of the
  // other one, hence two calls. Its message ends up in the error log instead of leaving Poll.
  a->OnComplete([](HttpRequest&) { throw std::runtime_error("broken screen"); });
  a->OnComplete([&](HttpRequest&) { ++calls; });
  b->OnComplete([&](HttpRequest&) { ++calls; });
  client->Poll();
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "broken screen"));
}

TEST_F(HttpClientScriptedTest, DestroyedClientLeavesRequestsDoneWithoutHandlers) {
  transport->AnswerGet("*", ScriptedReply::Hang());
  auto request = client->Get("https://cdn.test/a");
  bool called = false;
  request->OnComplete([&](HttpRequest&) { called = true; });
  // Destroying the client finishes its open requests without calling their handlers, since what
  // these captured may already be gone. The test's own pointer keeps the request readable.
  client.reset();
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
  EXPECT_FALSE(called);
  request->Abort();  // safe after the client is gone
}

TEST(NetworkTest, SharedClientUsesTheInstalledTransport) {
  Engine engine;  // the network's state lives with it
  // The shared client takes over the transport; the returned reference is how the test scripts
  // answers and reads the record afterwards.
  auto& transport = Network::UseTransport(std::make_unique<ScriptedTransport>());
  transport.AnswerPost("*", ScriptedReply::Ok("1"));
  // Built from the current settings, so the test holds whatever the base address is.
  const std::string url = Network::Settings().gameServerBaseUrl + "mp_developer.php";
  auto request = Network::Http().PostForm(url, HttpForm().AddField("boxing_device_id", "d"));
  Network::Poll();
  EXPECT_TRUE(request->Succeeded());
  EXPECT_EQ(transport.SentRequests().at(0).url, url);
}

TEST(NetworkTest, ImageDecoderOutlivesClientReplacement) {
  Engine engine;
  // Set before UseTransport on purpose: the decoder must carry over to the client that works with
  // the new transport. It accepts any bytes, so a missing decoded image can only mean that it was
  // lost.
  Network::SetImageDecoder([](const std::vector<std::uint8_t>&) -> std::any { return 1; });
  auto& transport = Network::UseTransport(std::make_unique<ScriptedTransport>());
  transport.AnswerGet("*", ScriptedReply::Ok("img"));
  auto request = Network::Http().GetImage("https://cdn.test/Reward.png");
  Network::Poll();
  EXPECT_TRUE(request->DecodedImage().has_value());
}

}  // namespace
}  // namespace engine
