// The HTTP front over real loopback sockets, on both stores.
#include "TestSupport.h"

#include "server/HttpServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace gameserver::test {
namespace {

// Drives an HTTP server from the outside: tests write raw request bytes to a loopback socket and
// check the status, head and body that come back. For the parameterized tests a fixture builds a
// store, a game context with a fixed clock, a game server and an HTTP front that hands requests to
// it, once per store backend. A test needing other limits or time-outs replaces the front first
// and then connects to the new port. The client keeps received bytes between reads, so kept-alive
// and pipelined replies come out one by one. The TLS test builds its own server and uses curl
// instead.
struct RawReply {
  int status = 0;
  std::string head;
  std::string body;
};

// A blocking HTTP/1.1 client on a loopback socket, enough to send well and badly formed requests.
class Client {
 public:
  // A failed connect is only recorded in connected_. The five-second receive time-out makes a read
  // from a server that stays silent fail, so a broken server gives a failed test and not a hung
  // one.
  explicit Client(std::uint16_t port) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    timeval timeout{5, 0};
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~Client() { close(fd_); }

  // send may accept only part of the bytes, so it is repeated from where it stopped. MSG_NOSIGNAL
  // turns writing to a closed connection into a false result; without it SIGPIPE would end the
  // whole test process.
  bool Send(const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
      const ssize_t n = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += static_cast<std::size_t>(n);
    }
    return true;
  }

  // Reads one reply (Content-Length framed); status 0 when the connection closed first.
  RawReply Read() {
    RawReply reply;
    std::size_t headEnd;
    // The buffer is searched before anything is received, because an earlier recv may already have
    // brought in this reply behind the previous one.
    while ((headEnd = buffer_.find("\r\n\r\n")) == std::string::npos) {
      if (!Fill()) return reply;
    }
    reply.head = buffer_.substr(0, headEnd);
    // Without a Content-Length header the body counts as empty, which is how an interim 100 reply
    // is read.
    std::size_t length = 0;
    const std::string lower = Lower(reply.head);
    const std::size_t at = lower.find("content-length:");
    // 15 is the length of "content-length:". stoul skips the space after it and stops at the line
    // end.
    if (at != std::string::npos) length = std::stoul(lower.substr(at + 15));
    // The 4 is the blank line "\r\n\r\n" between head and body. If the connection ends before the
    // body is complete, head is filled in but status stays 0.
    while (buffer_.size() < headEnd + 4 + length) {
      if (!Fill()) return reply;
    }
    reply.body = buffer_.substr(headEnd + 4, length);
    // Only this reply is removed; bytes of a following one stay for the next Read.
    buffer_.erase(0, headEnd + 4 + length);
    // In "HTTP/1.1 200 OK" the first nine characters are the version and a space, so the three
    // from index 9 are "200".
    reply.status = std::stoi(reply.head.substr(9, 3));
    return reply;
  }

  // True when the server closed the connection.
  bool Closed() { return !Fill(); }
  // Whether any byte (or the close) arrives within the time.
  bool AnswersWithin(int milliseconds) {
    // POLLIN is also reported at end of stream. Only the socket is looked at, so bytes already
    // held in buffer_ do not count as an answer.
    pollfd entry{fd_, POLLIN, 0};
    return poll(&entry, 1, milliseconds) > 0;
  }

  // The result of Send is not checked: a server may refuse a request and stop reading before all
  // of it is sent, and the reply is what matters. Each line in extraHeaders must end with "\r\n",
  // since Content-Length follows directly.
  RawReply Post(const std::string& path, const std::string& body, const std::string& extraHeaders = "") {
    Send("POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
         extraHeaders + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    return Read();
  }

  bool connected_ = false;

 private:
  static std::string Lower(std::string text) {
    // tolower is undefined for negative values other than EOF, hence the cast through unsigned
    // char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  }
  bool Fill() {
    char chunk[65536];
    const ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
    // Zero means the peer closed; a negative value is an error or the expired receive time-out.
    if (n <= 0) return false;
    buffer_.append(chunk, static_cast<std::size_t>(n));
    return true;
  }
  int fd_ = -1;
  // Bytes received but not yet handed out by Read. It outlives single calls, which is what makes
  // pipelined replies readable.
  std::string buffer_;
};

class HttpTest : public testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    store_ = std::make_unique<TestStore>(GetParam(), 3);
    REQUIRE_STORE(*store_);
    context_ = std::make_unique<GameContext>(store_->Db(), [] { return kSunday20261227Noon; });
    game_ = std::make_unique<GameServer>(*context_);
    // The process id and backend name keep test processes running side by side, and the two
    // backends, out of each other's folder.
    staticDir_ = testing::TempDir() + "game-server-static-" + std::to_string(getpid()) + "-" + BackendName(GetParam());
    std::filesystem::create_directories(staticDir_ + "/Intro/Sub");
    std::ofstream(staticDir_ + "/DravoFiles.zip") << "PK-zip-bytes";
    std::ofstream(staticDir_ + "/Intro/Sub/Seq1.jpg") << "jpeg-1";
    Restart([](HttpOptions&) {});
  }

  // A server with the fixture's options, as changed by `tweak`.
  void Restart(const std::function<void(HttpOptions&)>& tweak) {
    // The old server goes first, so two servers never share the one game object.
    server_.reset();
    HttpOptions options;
    options.port = 0;
    options.threads = 2;
    options.staticDir = staticDir_;
    // 3 MiB is 3,145,728 bytes: a 1 MiB save fits, while a declared length of 4,000,000 is
    // refused.
    options.uploadBodyLimit = 3 * 1024 * 1024;
    tweak(options);
    server_ = std::make_unique<HttpServer>(
        options, [this](const Request& request) { return game_->Handle(request); }, &GameServer::IsGamePath);
    server_->Start();
  }

  // Waits up to 5 s for a condition the server reaches on its own threads.
  static bool Eventually(const std::function<bool()>& condition) {
    // 500 rounds of 10 ms give the 5 s, and the condition is tried once more at the end.
    for (int i = 0; i < 500; ++i) {
      if (condition()) return true;
      usleep(10000);
    }
    return condition();
  }

  void TearDown() override {
    // The server is stopped before the folder it serves from is deleted. staticDir_ is still empty
    // if SetUp ended before naming it, and then there is nothing to remove.
    server_.reset();
    if (!staticDir_.empty()) std::filesystem::remove_all(staticDir_);
  }

  std::uint16_t Port() const { return server_->Port(); }

  // The order matters: members are destroyed in reverse, so the server goes before the game its
  // handler calls, the game before its context, and the context before the store.
  std::unique_ptr<TestStore> store_;
  std::unique_ptr<GameContext> context_;
  std::unique_ptr<GameServer> game_;
  std::unique_ptr<HttpServer> server_;
  std::string staticDir_;
};

TEST_P(HttpTest, FormPostsOverOneKeptAliveConnection) {
  Client client(Port());
  ASSERT_TRUE(client.connected_);
  RawReply reply = client.Post(
      "/varnok/mp_sign.php", "boxing_device_id=dev%2B1&username=Tarnel&email=t%40mail.test&registration=registration");
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, "registered");
  EXPECT_NE(reply.head.find("Server-Timing: app;dur="), std::string::npos);
  EXPECT_EQ(reply.head.find("Set-Cookie"), std::string::npos);
  reply = client.Post("/varnok/mp_sign.php", "boxing_device_id=dev%2B1&login=login");
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(ClientPieces(reply.body).size(), 3u);
  EXPECT_NE(reply.body.find("\"username\":\"Tarnel\""), std::string::npos);
  // The connection's request is reused: the last request's fields are not carried over.
  EXPECT_EQ(client.Post("/varnok/mp_sign.php", "login=login").body, "device cant be empty");
  // Nor is its body: an empty one leaves the query's fields.
  EXPECT_NE(client.Post("/varnok/mp_sign.php", "boxing_device_id=dev%2B1&login=login").body.find("Tarnel"),
            std::string::npos);
  EXPECT_EQ(client.Post("/varnok/mp_sign.php?login=login", "").body, "device cant be empty");
  // "+" is a space: another device.
  EXPECT_EQ(client.Post("/varnok/mp_sign.php", "boxing_device_id=dev+1&login=login").body, "device cant be empty");
  // The ladder rewards call posts an empty form.
  reply = client.Post("/varnok/mp_get_ladder_rewards.php", "");
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body.front(), '[');
  // Post always sends a form, so GET requests are written out by hand and read separately.
  client.Send("GET /varnok/mp_random.php HTTP/1.1\r\nHost: x\r\n\r\n");
  reply = client.Read();
  EXPECT_EQ(reply.status, 200);
  // rfind with position 0 can match only at the start, which makes this a prefix check.
  EXPECT_EQ(reply.body.rfind("[{\"username\":\"", 0), 0u);
}

// A connection keeps a block for its header fields; a header that outgrows it is read the same,
// before and after smaller ones on the same connection.
TEST_P(HttpTest, HeadersOfEverySizeUpToTheLimitAreRead) {
  Client client(Port());
  ASSERT_TRUE(client.connected_);
  // The sizes go up and down on one connection, so a small header follows a large one and the
  // other way round.
  for (const std::size_t pad : {0u, 6000u, 10u, 3000u, 0u, 7000u}) {
    SCOPED_TRACE(pad);
    std::string fields;
    // Adds one line of about 100 bytes per started hundred: a pad of 10 gives one line, 7000 gives
    // 70 lines or 7,130 bytes, which still passes. The single 9000-character field below does not.
    for (std::size_t i = 0; i * 100 < pad; ++i)
      fields += "X-Pad-" + std::to_string(i) + ": " + std::string(90, 'p') + "\r\n";
    const RawReply reply =
        client.Post("/varnok/mp_developer.php", "boxing_device_id=dev-" + std::to_string(pad), fields);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "0");
  }
  const RawReply tooLarge =
      client.Post("/varnok/mp_developer.php", "boxing_device_id=dev", "X-Pad: " + std::string(9000, 'p') + "\r\n");
  EXPECT_EQ(tooLarge.status, 431);
}

TEST_P(HttpTest, CloudSaveUploadAboveTheFormLimit) {
  Client client(Port());
  // 1 MiB is far above what an ordinary form may hold, but below the fixture's 3 MiB upload limit.
  // The escapes after it must come back decoded: "%2F%5D" as "/]" and "%C3%A9" as two UTF-8 bytes.
  const std::string text(1024 * 1024, 'g');
  RawReply reply =
      client.Post("/varnok/upload.php", "DeviceID=dev-1&GameProgress=" + text + "%2F%5D&Fighters=%C3%A9&Others=");
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, "ok");
  reply = client.Post("/varnok/get.php", "DeviceID=dev-1&value=ALL");
  ASSERT_EQ(reply.status, 200);
  const auto rows = nlohmann::json::parse(reply.body);
  EXPECT_EQ(rows[0].at("GameProgress"), text + "/]");
  EXPECT_EQ(rows[0].at("Fighters"), "\xc3\xa9");
}

TEST_P(HttpTest, BadRequestsGetClearAnswers) {
  struct Case {
    std::string request;
    int status;
  } cases[] = {
      {"POST /varnok/mp_sign.php HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
       "Content-Length: 7\r\n\r\na=%zz&b",
       400},
      // A malformed query is refused also beside a good form body.
      {"POST /varnok/mp_sign.php?a=%zz HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
       "Content-Length: 11\r\n\r\nlogin=login",
       400},
      {"POST /varnok/mp_sign.php HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; boundary=x\r\n"
       "Content-Length: 3\r\n\r\nabc",
       415},
      {"POST /varnok/mp_sign.php HTTP/1.1\r\nHost: x\r\nContent-Length: 70000\r\n\r\n", 413},
      {"POST /varnok/upload.php HTTP/1.1\r\nHost: x\r\nContent-Length: 4000000\r\n\r\n", 413},
      {"POST /varnok/nothing.php HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n", 404},
      {"GET /varnok/get.php HTTP/1.1\r\nHost: x\r\n\r\n", 405},
      {"GET /missing.zip HTTP/1.1\r\nHost: x\r\n\r\n", 404},
      {"GET /../etc/passwd HTTP/1.1\r\nHost: x\r\n\r\n", 404},
      {"GET /Intro/Sub/Seq2.jpg HTTP/1.1\r\nHost: x\r\n\r\n", 404},
      {"GET / HTTP/1.1\r\nHost: x\r\n" + std::string("X-Big: ") + std::string(9000, 'a') + "\r\n\r\n", 431},
      {"BR0KEN\r\n\r\n", 400},
  };
  // Each case gets its own connection, so a refusal that closes one cannot affect the next. The
  // two 413 cases announce a length but send no body, so the answer has to come from the header
  // alone; a server waiting for the body would leave Read with status 0.
  for (const Case& c : cases) {
    Client client(Port());
    ASSERT_TRUE(client.Send(c.request));
    EXPECT_EQ(client.Read().status, c.status) << c.request.substr(0, 60);
  }
  // Still serving.
  Client client(Port());
  EXPECT_EQ(client.Post("/varnok/mp_developer.php", "boxing_device_id=x").body, "0");
}

TEST_P(HttpTest, FormsOfManyOrLargeFieldsAreRefusedWhileDecoding) {
  // "a&a&…": each piece a field. Refused before millions of fields are built.
  std::string amplified;
  // 500,000 times two bytes is 1,000,000, well within the upload limit, so the refusal comes from
  // the number of fields and not from the body size.
  for (int i = 0; i < 500000; ++i) amplified += "a&";
  Client client(Port());
  RawReply reply = client.Post("/varnok/upload.php", amplified);
  EXPECT_EQ(reply.status, 400);
  EXPECT_EQ(reply.body, "too many form fields");
  // A field over the text cap once decoded is refused as too large, whichever field it is.
  Client other(Port());
  // The field is one byte over 2 MiB and the whole body is 2,097,171 bytes, still below 3 MiB. The
  // 413 therefore comes from the cap on a single field.
  reply = other.Post("/varnok/upload.php", "DeviceID=d&Unread=" + std::string(2 * 1024 * 1024 + 1, 'x'));
  EXPECT_EQ(reply.status, 413);
  Client after(Port());
  EXPECT_EQ(after.Post("/varnok/mp_developer.php", "boxing_device_id=x").body, "0");
}

TEST_P(HttpTest, BodiesBeyondTheBudgetAreAskedToRetry) {
  // The body below is 700,046 bytes. One fits into the budget of 1,048,576, two would need
  // 1,400,092.
  Restart([](HttpOptions& options) { options.bodyBudget = 1024 * 1024; });
  const std::string body = "DeviceID=dev-b&GameProgress=" + std::string(700000, 'g') + "&Fighters=&Others=";
  const std::string head =
      "POST /varnok/upload.php HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
      "Content-Length: " +
      std::to_string(body.size()) + "\r\n\r\n";
  Client slow(Port());
  ASSERT_TRUE(slow.Send(head + body.substr(0, 1000)));
  // Only 1000 body bytes were sent, yet the full declared length is expected to count. Waiting for
  // that makes sure the budget is taken before the second request arrives.
  ASSERT_TRUE(Eventually([&] { return server_->BodyBytesInFlight() == body.size(); }));
  // A second body of that size does not fit beside it: 503 and a hint, not another buffer.
  Client second(Port());
  ASSERT_TRUE(second.Send(head));
  const RawReply busy = second.Read();
  EXPECT_EQ(busy.status, 503);
  EXPECT_NE(busy.head.find("Retry-After: 1"), std::string::npos) << busy.head;
  // Small forms still fit.
  Client small(Port());
  EXPECT_EQ(small.Post("/varnok/mp_developer.php", "boxing_device_id=x").body, "0");
  ASSERT_TRUE(slow.Send(body.substr(1000)));
  EXPECT_EQ(slow.Read().body, "ok");
  EXPECT_TRUE(Eventually([&] { return server_->BodyBytesInFlight() == 0; }));
  // The peak shows that the refused body was never added on top of the first.
  EXPECT_LE(server_->BodyBytesPeak(), 1024u * 1024u);
  Client again(Port());
  EXPECT_EQ(again.Post("/varnok/upload.php", body).body, "ok");
  EXPECT_EQ(server_->BodyBytesInFlight(), 0u);
}

TEST_P(HttpTest, SilentConnectionsAreClosedSoonerThanSlowOnes) {
  // Only the idle time-out is shortened; the time allowed for a request already begun keeps its
  // default.
  Restart([](HttpOptions& options) { options.idleTimeout = std::chrono::milliseconds(300); });
  Client silent(Port());
  ASSERT_TRUE(silent.connected_);
  EXPECT_TRUE(silent.AnswersWithin(3000));
  EXPECT_TRUE(silent.Closed());
  // Once a request has begun, the full time-out applies to the rest of its header.
  Client slow(Port());
  ASSERT_TRUE(slow.Send("POST /varnok/mp_developer.php HTTP/1.1\r\n"));
  // 700 ms is more than twice the idle time-out, so a server applying that limit to a started
  // header would have closed the connection by now.
  usleep(700000);
  ASSERT_TRUE(slow.Send("Host: x\r\nContent-Length: 18\r\n\r\nboxing_device_id=x"));
  const RawReply reply = slow.Read();
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, "0");
}

TEST_P(HttpTest, ConnectionsBeyondTheCapWaitForAFreeSlot) {
  Restart([](HttpOptions& options) { options.maxConnections = 2; });
  // Held by pointer so the test can close this one connection midway and free its slot.
  auto first = std::make_unique<Client>(Port());
  Client second(Port());
  ASSERT_TRUE(Eventually([&] { return server_->Connections() == 2; }));
  Client third(Port());  // in the listen queue
  // Connecting and sending succeed before the server accepts, because the kernel completes the
  // handshake and buffers the bytes. Only the missing answer shows that the connection is waiting.
  ASSERT_TRUE(
      third.Send("POST /varnok/mp_developer.php HTTP/1.1\r\nHost: x\r\nContent-Length: 18\r\n\r\n"
                 "boxing_device_id=x"));
  EXPECT_FALSE(third.AnswersWithin(300));
  EXPECT_EQ(server_->Connections(), 2);
  // Destroying the client closes its socket. The server has to notice that, then accept the third
  // connection and answer the request already waiting there.
  first.reset();
  const RawReply reply = third.Read();
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, "0");
}

// Counts this process's open descriptors.
rlim_t OpenDescriptors() {
  // The listing also holds "." and ".." and the descriptor opendir itself uses, so the number is a
  // rough basis for a limit, not an exact count.
  rlim_t count = 0;
  DIR* dir = opendir("/proc/self/fd");
  if (!dir) return 0;
  while (readdir(dir)) ++count;
  closedir(dir);
  return count;
}

TEST_P(HttpTest, OutOfDescriptorsTheAcceptLoopPausesInsteadOfSpinning) {
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  {
    // A request and a close first: the sanitizers check each new type once, through a pipe,
    // which they cannot open while the descriptors are used up.
    Client warm(Port());
    EXPECT_EQ(warm.Post("/varnok/mp_developer.php", "boxing_device_id=x").body, "0");
  }
  ASSERT_TRUE(Eventually([&] { return server_->Connections() == 0; }));
  // Connections come from a child process, which has descriptors of its own.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    rlimit raised = saved;
    raised.rlim_cur = raised.rlim_max;
    setrlimit(RLIMIT_NOFILE, &raised);
    // Gives the parent time to lower its own limit before the connections arrive.
    usleep(200000);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(Port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The sockets are left open on purpose: 60 held connections are far more than the few
    // descriptors the parent leaves free. They last until the child is killed.
    for (int i = 0; i < 60; ++i) {
      const int fd = socket(AF_INET, SOCK_STREAM, 0);
      connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    pause();
    // _exit skips the exit handlers and destructors the child inherited from the test process.
    _exit(0);
  }
  rlimit low = saved;
  // Only the soft limit is lowered. The hard one stays, so the saved value can be put back without
  // privileges.
  low.rlim_cur = OpenDescriptors() + 8;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
  usleep(800000);  // the server takes what it can, then runs out
  // RUSAGE_SELF covers all threads of the process. An accept loop that retries without pause would
  // use close to a full CPU second in this window; 0.3 leaves room for normal work.
  rusage before{};
  getrusage(RUSAGE_SELF, &before);
  usleep(1000000);
  rusage after{};
  getrusage(RUSAGE_SELF, &after);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  const double cpu =
      seconds(after.ru_utime) - seconds(before.ru_utime) + seconds(after.ru_stime) - seconds(before.ru_stime);
  // The limit is restored and the child ended before the checks, so a failing check leaves neither
  // a starved process nor a stray child behind.
  setrlimit(RLIMIT_NOFILE, &saved);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_LT(cpu, 0.3) << "CPU seconds over one second without descriptors";
  // Killing the child closed its 60 sockets; the server must drop those connections before it
  // counts as recovered.
  ASSERT_TRUE(Eventually([&] { return server_->Connections() == 0; }));
  Client client(Port());
  EXPECT_EQ(client.Post("/varnok/mp_developer.php", "boxing_device_id=x").body, "0");
}

TEST_P(HttpTest, RequestFramingFollowsHttp11) {
  // Starts with the remaining header fields and includes the blank line, so each case only puts a
  // request line and its Host lines in front.
  const std::string form =
      "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 18\r\n\r\n"
      "boxing_device_id=x";
  struct Case {
    std::string request;
    int status;
  } cases[] = {
      {"GET / \r\n\r\n", 400},                                                           // no version
      {"POST /varnok/mp_developer.php HTTP/1.1\r\n" + form, 400},                        // no Host
      {"POST /varnok/mp_developer.php HTTP/1.1\r\nHost: a\r\nHost: b\r\n" + form, 400},  // two
      {"POST /varnok/mp_developer.php HTTP/1.0\r\n" + form, 200},                        // 1.0 needs none
      {"POST /varnok/mp_developer.php HTTP/1.0\r\nHost: a\r\nHost: b\r\n" + form, 400},
      {"POST /varnok/mp_developer.php HTTP/1.1\r\nHost: a\r\n" + form, 200},
  };
  for (const Case& c : cases) {
    Client client(Port());
    ASSERT_TRUE(client.Send(c.request));
    EXPECT_EQ(client.Read().status, c.status) << c.request.substr(0, 60);
  }
}

TEST_P(HttpTest, RequestsSplitAnywhereAndPipelinedAreRead) {
  // Header and body in one packet are parsed from what was read; any split waits for the rest;
  // a second request behind the first is answered after it.
  const std::string request =
      "POST /varnok/mp_developer.php HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
      "Content-Length: 18\r\n\r\nboxing_device_id=x";
  const std::size_t bodyAt = request.size() - 18;
  // The splits are: nothing held back, exactly between header and body, inside the body, inside
  // the request line, and after the first byte of the blank line that ends the header.
  for (const std::size_t split : {request.size(), bodyAt, bodyAt + 5, std::size_t{20}, bodyAt - 3}) {
    Client client(Port());
    ASSERT_TRUE(client.Send(request.substr(0, split)));
    // The pause makes it likely that the server reads the first part on its own before the rest
    // arrives.
    usleep(20000);
    // The rest of the first request and a complete second one go out together, so the server must
    // keep what lies beyond the first body.
    ASSERT_TRUE(client.Send(request.substr(split) + request));
    for (int i = 0; i < 2; ++i) {
      const RawReply reply = client.Read();
      EXPECT_EQ(reply.status, 200) << "split at " << split;
      EXPECT_EQ(reply.body, "0") << "split at " << split;
    }
  }
}

TEST_P(HttpTest, ChunkLinesAndTrailersAreBoundedLikeTheHeader) {
  // A chunked body's chunk lines and trailer are header-like text: an oversized one gets a 4xx
  // answer, never an unbounded buffer or a thrown parser error that ends the server.
  const std::string head =
      "POST /varnok/mp_developer.php HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
      "Transfer-Encoding: chunked\r\n\r\n";
  // In turn: an oversized chunk extension, a trailer of 70,000 characters and one of 30,000. The
  // chunk itself is a single byte, so the body size cannot be the reason for refusal.
  const std::string cases[] = {
      head + "1;" + std::string(200000, 'x') + "\r\na\r\n0\r\n\r\n",
      head + "1\r\na\r\n0\r\nX-Trailer: " + std::string(70000, 'y') + "\r\n\r\n",
      head + "1\r\na\r\n0\r\nX-Trailer: " + std::string(30000, 'y') + "\r\n\r\n",
  };
  for (const std::string& request : cases) {
    Client client(Port());
    // The result is ignored because the server may refuse and close before everything is sent.
    client.Send(request);
    const RawReply reply = client.Read();
    // A connection dropped without a reply gives status 0 and fails here too.
    EXPECT_GE(reply.status, 400) << reply.head;
    EXPECT_LT(reply.status, 500) << reply.head;
  }
  Client client(Port());
  EXPECT_EQ(client.Post("/varnok/mp_developer.php", "boxing_device_id=x").body, "0");
}

TEST_P(HttpTest, ExpectContinueIsAnsweredBeforeTheBody) {
  Client client(Port());
  const std::string body = "DeviceID=dev-2&GameProgress=" + std::string(4096, 'a') + "&Fighters=&Others=";
  ASSERT_TRUE(
      client.Send("POST /varnok/upload.php HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                  "Expect: 100-continue\r\nContent-Length: " +
                  std::to_string(body.size()) + "\r\n\r\n"));
  // The body is held back until the interim reply is in. A server that waited for the body first
  // would run into the client's receive time-out.
  const RawReply interim = client.Read();
  EXPECT_EQ(interim.status, 100);
  ASSERT_TRUE(client.Send(body));
  const RawReply reply = client.Read();
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, "ok");
}

TEST_P(HttpTest, BodyJustBelowTheFormLimitIsRead) {
  Client client(Port());
  // 65,496 characters of padding and 25 of other text make 65,521 bytes, 15 below 64 KiB.
  const std::string padding(64 * 1024 - 40, 'p');
  const RawReply reply = client.Post("/varnok/mp_developer.php", "boxing_device_id=dev&pad=" + padding);
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, "0");
}

TEST_P(HttpTest, StaticContentHost) {
  Client client(Port());
  client.Send("GET /DravoFiles.zip HTTP/1.1\r\nHost: x\r\n\r\n");
  RawReply reply = client.Read();
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, "PK-zip-bytes");
  EXPECT_NE(reply.head.find("application/zip"), std::string::npos);
  client.Send("GET /Intro/Sub/Seq1.jpg HTTP/1.1\r\nHost: x\r\n\r\n");
  reply = client.Read();
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, "jpeg-1");
}

TEST_P(HttpTest, SymbolicLinksOutOfTheContentFolderAreNotFollowed) {
  // Lies beside the content folder, not in it, so links to it lead out of the served tree.
  const std::string outside = staticDir_ + "-outside";
  std::filesystem::create_directories(outside);
  std::ofstream(outside + "/secret.txt") << "secret";
  std::filesystem::create_symlink(outside + "/secret.txt", staticDir_ + "/Leak.txt");
  std::filesystem::create_directory_symlink(outside, staticDir_ + "/Out");
  // This link stays inside the folder and is served: what counts is where a link ends, not that it
  // is one.
  std::filesystem::create_symlink(staticDir_ + "/DravoFiles.zip", staticDir_ + "/Inside.zip");
  struct Case {
    const char* path;
    int status;
  } cases[] = {{"/Leak.txt", 404}, {"/Out/secret.txt", 404}, {"/Inside.zip", 200}};
  for (const Case& c : cases) {
    Client client(Port());
    client.Send(std::string("GET ") + c.path + " HTTP/1.1\r\nHost: x\r\n\r\n");
    const RawReply reply = client.Read();
    EXPECT_EQ(reply.status, c.status) << c.path;
    // Checks the content as well as the status, so a refusal that still carried the file's text
    // would fail.
    EXPECT_EQ(reply.body.find("secret"), std::string::npos);
  }
  std::filesystem::remove_all(outside);
}

TEST_P(HttpTest, FoldersOfTheContentHostAreNotFiles) {
  // SetUp created this folder, so the 404 is due to its being a folder and not to a missing path.
  for (const char* method : {"GET", "HEAD"}) {
    Client client(Port());
    client.Send(std::string(method) + " /Intro/Sub HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(client.Read().status, 404) << method;
  }
}

TEST_P(HttpTest, ConnectionCloseIsHonoured) {
  Client client(Port());
  const RawReply reply = client.Post("/varnok/mp_developer.php", "boxing_device_id=x", "Connection: close\r\n");
  EXPECT_EQ(reply.status, 200);
  // Meaningful only after Read has taken the whole reply, since Closed would otherwise receive its
  // remaining bytes and report an open connection.
  EXPECT_TRUE(client.Closed());
}

// Returns what the command writes to standard output. The exit status is dropped, so a command
// that fails without output looks the same as an empty result.
std::string Capture(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char chunk[4096];
  std::size_t n;
  while ((n = fread(chunk, 1, sizeof chunk, pipe)) > 0) out.append(chunk, n);
  pclose(pipe);
  return out;
}

TEST(HttpTlsTest, ServesHttpsWithTheConfiguredCertificate) {
  if (std::system("command -v openssl >/dev/null 2>&1 && command -v curl >/dev/null 2>&1") != 0) {
    // On a CI machine missing tools are a failure, so the TLS check cannot drop out unnoticed.
    if (InCi()) FAIL() << "openssl and curl are needed for the TLS test";
    GTEST_SKIP() << "openssl or curl missing";
  }
  const std::string dir = testing::TempDir() + "game-server-tls-" + std::to_string(getpid());
  std::filesystem::create_directories(dir);
  // The certificate is self-signed for 127.0.0.1. curl is later given the same file as its
  // authority, so it verifies the connection instead of skipping the check.
  ASSERT_EQ(std::system(("openssl req -x509 -newkey rsa:2048 -nodes -keyout " + dir + "/key.pem -out " + dir +
                         "/cert.pem -days 1 -subj /CN=127.0.0.1 >/dev/null 2>&1")
                            .c_str()),
            0);
  TestStore store(Backend::Sqlite);
  GameContext context(store.Db(), [] { return kSunday20261227Noon; });
  GameServer game(context);
  HttpOptions options;
  options.port = 0;
  options.threads = 1;
  options.tlsCert = dir + "/cert.pem";
  options.tlsKey = dir + "/key.pem";
  // Declared after the game it refers to, so it is destroyed first.
  HttpServer server(
      options, [&game](const Request& request) { return game.Handle(request); }, &GameServer::IsGamePath);
  server.Start();
  const std::string url = "https://127.0.0.1:" + std::to_string(server.Port()) + "/varnok/mp_misc.php";
  EXPECT_EQ(Capture("curl -s --max-time 5 --cacert " + dir + "/cert.pem -d type=game_version " + url),
            R"([{"type":"game_version","value":"1.2.3"}])");
  // Plain HTTP on the TLS port gets no game answer.
  EXPECT_EQ(Capture("curl -s --max-time 5 -d type=game_version http://127.0.0.1:" + std::to_string(server.Port()) +
                    "/varnok/mp_misc.php")
                .find("game_version"),
            std::string::npos);
  server.Stop();
  std::filesystem::remove_all(dir);

  HttpOptions broken = options;
  broken.tlsKey = dir + "/missing.pem";
  HttpServer refused(
      broken, [&game](const Request& request) { return game.Handle(request); }, &GameServer::IsGamePath);
  // The constructor is outside the check and must succeed; the unusable key has to surface as an
  // exception from Start.
  EXPECT_THROW(refused.Start(), std::runtime_error);
}

// Runs every HttpTest case once per backend, with the backend's name as suffix so a failure shows
// which store it concerns.
INSTANTIATE_TEST_SUITE_P(Backends, HttpTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& param) { return BackendName(param.param); });

}  // namespace
}  // namespace gameserver::test
