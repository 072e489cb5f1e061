// The network inside the engine's frame loop: completions arrive in the network phase of a
// frame, after the frame calls, on the main thread.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/net/Ping.h"
#include "engine/net/ScriptedTransport.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Shared by the components and the test bodies. It outlives each test, so the fixture clears it
// before the next one starts.
std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

// Posts once on its first frame and notes each frame call and the completion.
class Poster : public Component {
 public:
  void Update() override {
    Trace().push_back("Update " + std::to_string(Time::FrameCount()));
    // The request is kept after it completes, so this guard holds for the component's whole life
    // and later frames send nothing.
    if (request) return;
    request = Network::Http().PostForm(Network::Settings().gameServerBaseUrl + "mp_get.php",
                                       HttpForm().AddField("boxing_device_id", "abc"), HttpRequestOptions::Timeout(15));
    // The callback reads the frame count when it runs, not when the request is sent, so the trace
    // shows the frame in which the completion arrived.
    request->OnComplete(
        [](HttpRequest& r) { Trace().push_back("done " + std::to_string(Time::FrameCount()) + " " + r.Text()); });
  }
  void LateUpdate() override { Trace().push_back("LateUpdate " + std::to_string(Time::FrameCount())); }

  std::shared_ptr<HttpRequest> request;
};

class NetworkFrameLoopTest : public ::testing::Test {
 protected:
  NetworkFrameLoopTest() { Trace().clear(); }
};

TEST_F(NetworkFrameLoopTest, CompletionArrivesInTheNetworkPhase) {
  Engine engine;
  auto& transport = Network::UseTransport(std::make_unique<ScriptedTransport>());
  transport.AnswerPost("*", ScriptedReply::Ok("[row]"));
  GameObject::Create("Lobby")->AddComponent<Poster>();
  // The count is read instead of assumed to be zero; one Step then raises it by one.
  const int first = Time::FrameCount();
  engine.Step(kFrame);
  const int frame = first + 1;
  // The reply lands in the frame that sent the request, between that frame's Update and
  // LateUpdate.
  const std::vector<std::string> expected = {"Update " + std::to_string(frame),
                                             "done " + std::to_string(frame) + " [row]",
                                             "LateUpdate " + std::to_string(frame)};
  EXPECT_EQ(Trace(), expected);
}

TEST_F(NetworkFrameLoopTest, TimeOutFollowsTheEngineClock) {
  Engine engine;
  auto& transport = Network::UseTransport(std::make_unique<ScriptedTransport>());
  // With engine time as its clock, the transport's time-out advances with the frames stepped here
  // and not with the time the test takes to run.
  transport.SetClock([] { return Time::RealtimeSinceStartup(); });
  transport.AnswerPost("*", ScriptedReply::Hang());
  auto* poster = GameObject::Create("Lobby")->AddComponent<Poster>();
  // 840 frames of 1/60 s make 14 s, one second short of the 15 s time-out.
  for (int i = 0; i < 14 * 60; ++i) engine.Step(kFrame);
  ASSERT_NE(poster->request, nullptr);
  EXPECT_FALSE(poster->request->IsDone());
  // 63 more frames bring the total to 903, or 15.05 s. The request was sent in the first frame, so
  // it has waited slightly less than that but still more than 15 s.
  for (int i = 0; i < 61 + 2; ++i) engine.Step(kFrame);
  EXPECT_TRUE(poster->request->IsDone());
  EXPECT_EQ(poster->request->Error(), "Request timeout");
}

TEST_F(NetworkFrameLoopTest, PingCountsFramesOfTheHeadlessDriver) {
  Engine engine;
  Network::Settings().pingTimeMs = 40;
  engine.Step(kFrame);
  Ping ping(Network::Settings().pingAddress);
  int frames = 0;
  // Two frames give 33.3 ms, less than the 40 ms needed, and the third gives 50 ms. The limit of
  // 100 ends the loop if the ping never finishes.
  while (!ping.IsDone() && frames < 100) {
    engine.Step(kFrame);
    ++frames;
  }
  EXPECT_EQ(frames, 3);  // 40 ms at 1/60 s a frame
  // The ping reports the configured 40 ms, not the 50 ms that had passed when the third frame
  // ended.
  EXPECT_EQ(ping.Time(), 40);
}

// Two devices in one process: each engine has its own client, transport and settings, and its
// frames complete only its own requests.
TEST_F(NetworkFrameLoopTest, EachEngineKeepsItsOwnClientAndSettings) {
  Engine first;
  auto& firstTransport = Network::UseTransport(std::make_unique<ScriptedTransport>());
  firstTransport.AnswerPost("*", ScriptedReply::Ok("first"));
  Network::Settings().gameServerBaseUrl = "http://first.test/";
  auto* firstPoster = GameObject::Create("Lobby")->AddComponent<Poster>();

  // A new engine becomes the current one, so the Network and GameObject calls that follow act on
  // it and leave the first engine's state alone.
  Engine second;
  EXPECT_NE(Network::Settings().gameServerBaseUrl, "http://first.test/");
  auto& secondTransport = Network::UseTransport(std::make_unique<ScriptedTransport>());
  secondTransport.AnswerPost("*", ScriptedReply::Hang());
  auto* secondPoster = GameObject::Create("Lobby")->AddComponent<Poster>();
  // The second engine's frame comes first and its transport never answers; the first engine's
  // frame must then complete only its own request.
  second.Step(kFrame);
  first.Step(kFrame);

  ASSERT_TRUE(firstPoster->request && secondPoster->request);
  EXPECT_TRUE(firstPoster->request->IsDone());
  EXPECT_EQ(firstPoster->request->Text(), "first");
  EXPECT_FALSE(secondPoster->request->IsDone());
  ASSERT_EQ(firstTransport.SentRequests().size(), 1u);
  EXPECT_EQ(firstTransport.SentRequests()[0].url, "http://first.test/mp_get.php");
  ASSERT_EQ(secondTransport.SentRequests().size(), 1u);
  EXPECT_NE(secondTransport.SentRequests()[0].url, "http://first.test/mp_get.php");
  // Stepping the first engine left it current. Locals are destroyed in reverse order, so the
  // second engine goes first, and this makes it current before then.
  second.MakeCurrent();
}

}  // namespace
}  // namespace engine
