// The real client (libcurl) against a cpp-httplib server on a loopback port.
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "tests/engine/net/LoopbackServer.h"

namespace engine {
namespace {

// Serves the paths that the tests of the real client ask for. The routes are all registered before
// Start(), so none is added while requests are being handled.
class TestServer : public LoopbackServer {
 public:
  TestServer() {
    httplib::Server& routes = Server();
    // Returns the raw body as it came over the wire and the decoded fields in a header, so one
    // reply shows both the client's encoding and the server's reading of it.
    routes.Post("/varnok/echo.php", [](const httplib::Request& req, httplib::Response& res) {
      std::string fields;
      for (const auto& [name, value] : req.params) fields += name + "=" + value + ";";
      res.set_header("X-Fields", fields);
      res.set_header("X-Content-Type", req.get_header_value("Content-Type"));
      res.set_content(req.body, "text/plain");
    });
    routes.Get("/text", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("X-Test", "abc");
      res.set_content("hello", "text/plain");
    });
    routes.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
      // Holds each byte value from 0 to 255 once. The zero byte and the values above 127 would
      // expose a client that cuts the body at a terminator or treats it as text.
      std::string data(256, '\0');
      for (int i = 0; i < 256; ++i) data[static_cast<std::size_t>(i)] = static_cast<char>(i);
      res.set_content(data, "application/octet-stream");
    });
    routes.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(1 << 20, 'x'), "application/octet-stream");
    });
    routes.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such file", "text/plain");
    });
    routes.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
    // The time-out and abort tests rely on this path giving no answer while they run.
    HoldPost("/varnok/hang.php", "late");
    Start();
  }
};

// Polls as the frame loop would until the request is done (at most a few seconds).
void PollClientUntilDone(HttpClient& client, const HttpRequest& request) {
  // The limit keeps a request that does not finish from hanging the whole run. The steady clock is
  // used because changes to the system time do not move it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A failed ASSERT returns from this helper only; the calling test carries on with its own
  // checks.
  ASSERT_TRUE(request.IsDone());
}

class HttpClientLoopbackTest : public ::testing::Test {
 protected:
  void PollUntilDone(const HttpRequest& request) { PollClientUntilDone(client, request); }

  // Members are destroyed in reverse order, so the client goes first and its transfers end while
  // the server still exists.
  TestServer server;
  HttpClient client{std::make_unique<CurlTransport>()};
};

TEST_F(HttpClientLoopbackTest, PostsTheFormUrlEncodedInOrder) {
  // The values contain characters that need escaping: a raw ampersand in "Zed&Co" would split the
  // value into two fields. "username" stands before "login" so that a client sorting its fields
  // would be noticed.
  const HttpForm form =
      HttpForm().AddField("boxing_device_id", "dev 1/2").AddField("username", "Zed&Co").AddField("login", "login");
  auto request = client.PostForm(server.Url("/varnok/echo.php"), form, HttpRequestOptions::Timeout(15));
  PollUntilDone(*request);
  ASSERT_EQ(request->Result(), HttpResult::Success) << request->Error();
  EXPECT_EQ(request->ResponseCode(), 200);
  EXPECT_EQ(request->Text(), "boxing_device_id=dev%201%2F2&username=Zed%26Co&login=login");
  EXPECT_EQ(request->GetResponseHeader("x-content-type"), "application/x-www-form-urlencoded");
  // The server decodes the same fields (its parameter map is sorted by name).
  EXPECT_EQ(request->GetResponseHeader("X-Fields"), "boxing_device_id=dev 1/2;login=login;username=Zed&Co;");
  EXPECT_EQ(request->UploadedBytes(), request->UploadSize());
  EXPECT_FLOAT_EQ(request->UploadProgress(), 1.0f);
}

TEST_F(HttpClientLoopbackTest, PostsAnEmptyForm) {
  // A form without fields is still posted, with an empty body and an upload size of zero.
  auto request = client.PostForm(server.Url("/varnok/echo.php"), HttpForm());
  PollUntilDone(*request);
  ASSERT_TRUE(request->Succeeded()) << request->Error();
  EXPECT_EQ(request->Text(), "");
  EXPECT_EQ(request->UploadSize(), 0u);
}

TEST_F(HttpClientLoopbackTest, CompletesOnlyWhenPolled) {
  auto request = client.Get(server.Url("/text"));
  // Leaves the loopback server time to answer. Even so the request must stay open, because
  // completion is reported only from Poll.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(request->IsDone());
  int calls = 0;
  // Handlers run on the thread that calls Poll, so they need no locking against the frame loop.
  const auto self = std::this_thread::get_id();
  request->OnComplete([&](HttpRequest&) {
    ++calls;
    EXPECT_EQ(std::this_thread::get_id(), self);
  });
  PollUntilDone(*request);
  EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientLoopbackTest, GetsTextBytesAndHeaders) {
  auto text = client.Get(server.Url("/text"));
  auto bytes = client.GetBytes(server.Url("/bytes"));
  // Both requests belong to one client, so polling for the first also moves the second along.
  PollUntilDone(*text);
  PollUntilDone(*bytes);
  EXPECT_EQ(text->Text(), "hello");
  // Header lookup ignores case: the server sent this one as "X-Test".
  EXPECT_EQ(text->GetResponseHeader("x-test"), "abc");
  EXPECT_EQ(text->GetResponseHeader("Content-Type"), "text/plain");
  ASSERT_EQ(bytes->Bytes().size(), 256u);
  // Comparing with an int also shows that the elements are unsigned; a signed byte would turn
  // negative from 128 on.
  for (int i = 0; i < 256; ++i) EXPECT_EQ(bytes->Bytes()[static_cast<std::size_t>(i)], i);
  EXPECT_EQ(bytes->DownloadedBytes(), 256u);
}

TEST_F(HttpClientLoopbackTest, DownloadProgressRisesToOne) {
  auto request = client.GetBytes(server.Url("/big"));
  float last = 0.0f;
  bool monotonic = true;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Has its own loop instead of PollUntilDone because the progress must be sampled after every
  // single Poll.
  while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
    client.Poll();
    const float now = request->DownloadProgress();
    // Once false the flag stays false, so one step backwards or one value above 1 at any poll
    // fails the test.
    monotonic = monotonic && now >= last && now <= 1.0f;
    last = now;
  }
  ASSERT_TRUE(request->Succeeded()) << request->Error();
  EXPECT_TRUE(monotonic);
  EXPECT_FLOAT_EQ(request->DownloadProgress(), 1.0f);
  EXPECT_EQ(request->DownloadedBytes(), 1u << 20);
}

TEST_F(HttpClientLoopbackTest, StatusOf400OrMoreIsAProtocolError) {
  auto request = client.Get(server.Url("/missing"));
  PollUntilDone(*request);
  EXPECT_EQ(request->Result(), HttpResult::ProtocolError);
  EXPECT_EQ(request->ResponseCode(), 404);
  // The error text is the server's status line, and the body of the error page stays readable.
  EXPECT_EQ(request->Error(), "HTTP/1.1 404 Not Found");
  EXPECT_EQ(request->Text(), "no such file");
}

TEST_F(HttpClientLoopbackTest, FollowsRedirects) {
  auto request = client.Get(server.Url("/redirect"));
  PollUntilDone(*request);
  EXPECT_TRUE(request->Succeeded()) << request->Error();
  // Body and header both come from /text, so the request reports the reply of the target and not
  // the redirect itself.
  EXPECT_EQ(request->Text(), "hello");
  EXPECT_EQ(request->GetResponseHeader("X-Test"), "abc");
}

TEST_F(HttpClientLoopbackTest, ClosedPortIsAConnectionError) {
  // A port that was free a moment ago and has no listener now.
  int closedPort = 0;
  {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // Zero-initialised, so the port is 0 and bind lets the system choose a free one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    socklen_t length = sizeof(address);
    // Reads back the port the system chose. The socket is not put into listening state, and once
    // it is closed a connection to that port is refused.
    ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    closedPort = ntohs(address.sin_port);
    ::close(fd);
  }
  auto request = client.Get("http://127.0.0.1:" + std::to_string(closedPort) + "/x", HttpRequestOptions::Timeout(5));
  PollUntilDone(*request);
  EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
  EXPECT_FALSE(request->Error().empty());
  // No HTTP reply arrived, so there is no status and the code stays 0.
  EXPECT_EQ(request->ResponseCode(), 0);
}

TEST_F(HttpClientLoopbackTest, TimeOutEndsARequestTheServerNeverAnswers) {
  const auto start = std::chrono::steady_clock::now();
  auto request =
      client.PostForm(server.Url("/varnok/hang.php"), HttpForm().AddField("a", 1), HttpRequestOptions::Timeout(0.2));
  PollUntilDone(*request);
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
  EXPECT_EQ(request->Error(), "Request timeout");
  // Shows that the request really waited and did not fail early for another reason. The bound lies
  // slightly under 0.2 s to allow for timer rounding. The only upper bound is the 5 s limit of the
  // polling helper.
  EXPECT_GE(elapsed, 0.19);
  EXPECT_TRUE(request->Text().empty());
}

TEST_F(HttpClientLoopbackTest, AbortStopsARunningTransfer) {
  auto request = client.PostForm(server.Url("/varnok/hang.php"), HttpForm());
  // These polls let the transfer get under way, so that Abort meets a running request and not one
  // that was just created.
  for (int i = 0; i < 20; ++i) client.Poll();
  request->Abort();
  // Abort alone does not finish the request; the next Poll completes it and takes it off the
  // running list.
  client.Poll();
  ASSERT_TRUE(request->IsDone());
  EXPECT_EQ(request->Error(), "Request aborted");
  EXPECT_EQ(client.RunningCount(), 0u);
}

TEST_F(HttpClientLoopbackTest, OnlyHttpAndHttpsAreFetched) {
  // The scheme is refused even though libcurl itself can read local files; no byte of the file may
  // appear in the response.
  auto request = client.Get("file:///etc/hostname");
  PollUntilDone(*request);
  EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
  EXPECT_TRUE(request->Bytes().empty());
}

// A server that points elsewhere or never stops talking, and the other port it points at.
class HostileServerTest : public ::testing::Test {
 protected:
  HostileServerTest() {
    // Runs before the route lookup and answers by itself, so every request that reaches this
    // server is counted, whatever its path or method.
    elsewhere.Server().set_pre_routing_handler([this](const httplib::Request&, httplib::Response& res) {
      ++elsewhereHits;
      res.set_content("elsewhere", "text/plain");
      return httplib::Server::HandlerResponse::Handled;
    });
    // Started before its Url goes into the redirect targets below.
    elsewhere.Start();
    httplib::Server& routes = hostile.Server();
    for (int code : {307, 308}) {
      const std::string target = elsewhere.Url("/varnok/upload.php");
      // Captures by value because code and target are gone when the handler runs, long after this
      // loop has ended.
      auto moved = [code, target](const httplib::Request&, httplib::Response& res) { res.set_redirect(target, code); };
      routes.Post("/varnok/moved" + std::to_string(code) + ".php", moved);
      routes.Get("/moved" + std::to_string(code), moved);
      // Redirects within the same server, so that the POST method is the only reason left for the
      // client to refuse.
      routes.Post("/varnok/here" + std::to_string(code) + ".php",
                  [code](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text", code); });
    }
    routes.Get("/text",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    routes.Get("/here308", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text", 308); });
    routes.Post("/varnok/endless.php", [](const httplib::Request&, httplib::Response& res) {
      // The provider does not mark the body as finished, so chunks of 64 KiB follow one another
      // until a write fails because the client has closed the connection.
      res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        const std::string chunk(64 * 1024, 'x');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    routes.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(1 << 20, 'x'), "application/octet-stream");
    });
    hostile.Start();
  }

  void PollUntilDone(const HttpRequest& request) { PollClientUntilDone(client, request); }

  // Atomic because the server raises it on its own thread while the test reads it. Declared ahead
  // of both servers, it outlives the handler that uses it.
  std::atomic<int> elsewhereHits{0};
  LoopbackServer elsewhere;
  LoopbackServer hostile;
  HttpClient client{std::make_unique<CurlTransport>()};
};

TEST_F(HostileServerTest, RedirectsToAnotherPortOrOfAPostAreNotFollowed) {
  struct Case {
    std::string path;
    bool post;
  };
  // The "moved" paths lead to another port, by POST and by GET, and the "here" paths stay on the
  // same port but answer a POST. Statuses 307 and 308 keep method and body, so following one would
  // send the form a second time.
  const Case cases[] = {{"/varnok/moved307.php", true}, {"/varnok/moved308.php", true}, {"/moved307", false},
                        {"/moved308", false},           {"/varnok/here307.php", true},  {"/varnok/here308.php", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const HttpForm form = HttpForm().AddField("boxing_device_id", "secret-device").AddField("data", "the save");
    auto request = c.post ? client.PostForm(hostile.Url(c.path), form, HttpRequestOptions::Timeout(5))
                          : client.Get(hostile.Url(c.path), HttpRequestOptions::Timeout(5));
    PollUntilDone(*request);
    EXPECT_EQ(request->Result(), HttpResult::ProtocolError);
    EXPECT_NE(request->Error().find("not followed"), std::string::npos) << request->Error();
    EXPECT_TRUE(request->Text().empty());
  }
  // The client's error alone would not prove that nothing was sent; the other server's own count
  // does.
  EXPECT_EQ(elsewhereHits.load(), 0);
}

TEST_F(HostileServerTest, SameOriginRedirectOfAGetIsFollowed) {
  // Counterpart of the refused cases: with the same status 308, a GET that stays on its origin is
  // followed.
  auto request = client.Get(hostile.Url("/here308"), HttpRequestOptions::Timeout(5));
  PollUntilDone(*request);
  ASSERT_TRUE(request->Succeeded()) << request->Error();
  EXPECT_EQ(request->Text(), "hello");
}

TEST_F(HostileServerTest, EndlessBodyStopsAtTheLimitAndKeepsNothing) {
  HttpRequestOptions options = HttpRequestOptions::Timeout(5);
  // 1 << 20 is 1048576, the number that appears in the error text.
  options.maxResponseBytes = 1 << 20;
  auto request = client.PostForm(hostile.Url("/varnok/endless.php"), HttpForm(), options);
  PollUntilDone(*request);
  EXPECT_EQ(request->Result(), HttpResult::DataProcessingError);
  EXPECT_EQ(request->Error(), "Response larger than 1048576 bytes");
  EXPECT_TRUE(request->Bytes().empty());
  // The counter may pass the limit by data that was already on its way. The allowance of 1 << 17
  // is 131072 bytes, two of the server's chunks.
  EXPECT_LE(request->DownloadedBytes(), (1u << 20) + (1u << 17));
}

TEST_F(HostileServerTest, DefaultLimitAppliesUnlessTheCallSetsItsOwn) {
  client.SetDefaultMaxResponseBytes(4096);
  auto limited = client.GetBytes(hostile.Url("/big"), HttpRequestOptions::Timeout(5));
  HttpRequestOptions wide = HttpRequestOptions::Timeout(5);
  // 2 << 20 is 2097152 bytes, twice the size of the body, so this call succeeds although the
  // client's default of 4096 would refuse it.
  wide.maxResponseBytes = 2 << 20;
  auto allowed = client.GetBytes(hostile.Url("/big"), wide);
  PollUntilDone(*limited);
  PollUntilDone(*allowed);
  EXPECT_EQ(limited->Result(), HttpResult::DataProcessingError);
  EXPECT_EQ(limited->Error(), "Response larger than 4096 bytes");
  EXPECT_TRUE(limited->Bytes().empty());
  ASSERT_TRUE(allowed->Succeeded()) << allowed->Error();
  EXPECT_EQ(allowed->Bytes().size(), 1u << 20);
}

}  // namespace
}  // namespace engine
