// A routine posts a form to a loopback server through the game's client and reads the reply;
// the request's time-out is honoured.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/net/Network.h"
#include "tests/engine/net/LoopbackServer.h"

namespace engine {
namespace {

// Both routes are added before Start, as the base class asks. The base address is known only after
// Start has bound a port.
class EchoServer : public LoopbackServer {
 public:
  EchoServer() {
    // The reply repeats the posted field, so a client that sends dev-7 gets [\"rank\"][dev-7] back
    // only if the form was encoded and parsed properly.
    Server().Post("/varnok/mp_sign.php", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content("[\"rank\"][" + req.get_param_value("boxing_device_id") + "]", "text/plain");
    });
    HoldPost("/varnok/slow.php", "late");
    Start();
  }
  std::string BaseUrl() const { return Url("/varnok/"); }
};

class LoginScreen : public Component {
 public:
  // `file` is taken by value because the coroutine outlives the call expression: a reference to
  // the caller's temporary string would dangle after the first suspension.
  Routine Login(std::string file, double timeoutSeconds) {
    auto request = Network::Http().PostForm(Network::Settings().gameServerBaseUrl + file,
                                            HttpForm().AddField("boxing_device_id", "dev-7").AddField("login", "login"),
                                            HttpRequestOptions::Timeout(timeoutSeconds));
    // The routine resumes when the request ends, whether by a reply or by a time-out, so the
    // result has to be read from the request afterwards.
    co_await request;
    ok = request->Succeeded();
    text = request->Text();
    error = request->Error();
    // Set last, so a caller that sees `finished` also finds the other fields filled in.
    finished = true;
  }

  bool finished = false;
  bool ok = false;
  std::string text;
  std::string error;
};

class NetworkRoutineTest : public ::testing::Test {
 protected:
  NetworkRoutineTest() {
    // The members are built before this body runs, so the engine whose network is reset exists and
    // the server already has its port.
    Network::Reset();
    Network::Settings().gameServerBaseUrl = server.BaseUrl();
  }
  ~NetworkRoutineTest() override { Network::Reset(); }

  // The headless driver's frames, with a moment of real time between them for the socket.
  void StepUntil(const LoginScreen& screen) {
    // The limit is in real time, because the reply comes over a real socket while the engine's own
    // time moves by 1/60 s a frame.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!screen.finished && std::chrono::steady_clock::now() < deadline) {
      engine.Step(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Declared before the engine, so it is built first and destroyed last: the engine and its client
  // are gone before the server is torn down.
  EchoServer server;
  Engine engine;
};

TEST_F(NetworkRoutineTest, RoutinePostsAFormAndReadsTheReply) {
  auto* screen = GameObject::Create("Lobby")->AddComponent<LoginScreen>();
  screen->StartRoutine(screen->Login("mp_sign.php", 15));
  EXPECT_FALSE(screen->finished);
  StepUntil(*screen);
  ASSERT_TRUE(screen->finished);
  EXPECT_TRUE(screen->ok) << screen->error;
  EXPECT_EQ(screen->text, "[\"rank\"][dev-7]");
}

TEST_F(NetworkRoutineTest, RoutineResumesWhenTheTimeOutEndsTheRequest) {
  auto* screen = GameObject::Create("Lobby")->AddComponent<LoginScreen>();
  const auto start = std::chrono::steady_clock::now();
  screen->StartRoutine(screen->Login("slow.php", 0.2));
  StepUntil(*screen);
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(screen->finished);
  EXPECT_FALSE(screen->ok);
  EXPECT_EQ(screen->error, "Request timeout");
  EXPECT_TRUE(screen->text.empty());
  // The lower bound allows 10 ms of slack under the 0.2 s time-out. The upper bound stays well
  // below the 5 s for which the server holds the reply, so only the time-out can have ended the
  // wait.
  EXPECT_GE(elapsed, 0.19);
  EXPECT_LT(elapsed, 2.0);
}

}  // namespace
}  // namespace engine
