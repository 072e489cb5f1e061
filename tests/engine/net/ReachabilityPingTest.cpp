/*
 * Checks the network settings and the pings that depend on them: values set by key, addresses
 * derived from the application settings, and what makes a ping finish. The fixture resets the
 * network and installs a clock that reads its `now` member, so a test moves time by adding to that
 * number. The ping tests follow one order: settings first, then the ping, then the clock, then the
 * question whether it is done. The exception is a platform ping, which is timed on the real clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/AppSettings.h"
#include "engine/core/Engine.h"
#include "engine/net/Network.h"
#include "engine/net/Ping.h"

namespace engine {
namespace {

class ReachabilityPingTest : public ::testing::Test {
 protected:
  ReachabilityPingTest() {
    Network::Reset();
    // The lambda captures the fixture, so each later change to `now` is seen at once by the
    // network and its pings.
    Network::SetClock([this] { return now; });
  }
  // Runs before the members are destroyed, while the engine and the `now` read by the clock still
  // exist.
  ~ReachabilityPingTest() override { Network::Reset(); }

  Engine engine;  // the network's state lives with it
  // In seconds, whereas ping times are in milliseconds: adding 0.030 here is 30 ms for a ping.
  double now = 100.0;
};

TEST_F(ReachabilityPingTest, SettingsByKey) {
  NetSettings settings;
  struct Case {
    const char* key;
    const char* value;
    bool accepted;
  };
  // The rows run in order on one object, and a refused value must leave the accepted one in place.
  // After 45, both -3 and 12ms are refused, so the final ping time is still 45; in the same way
  // wifi leaves none standing.
  const Case cases[] = {
      {"net.reachability", "none", true},
      {"net.reachability", "wifi", false},
      {"net.pingAnswers", "0", true},
      {"net.pingAnswers", "maybe", false},
      {"net.pingTimeMs", "45", true},
      {"net.pingTimeMs", "-3", false},
      {"net.pingTimeMs", "12ms", false},
      {"net.rewardServerUrl", "https://r.test/", true},
      {"net.gameServerBaseUrl", "https://g.test/varnok/", true},
      {"net.unknown", "x", false},
  };
  for (const Case& c : cases) EXPECT_EQ(settings.Set(c.key, c.value), c.accepted) << c.key;
  EXPECT_EQ(settings.reachability, Reachability::NotReachable);
  EXPECT_FALSE(settings.pingAnswers);
  EXPECT_EQ(settings.pingTimeMs, 45);
  EXPECT_EQ(settings.rewardServerUrl, "https://r.test/");
  EXPECT_EQ(settings.gameServerBaseUrl, "https://g.test/varnok/");
  EXPECT_EQ(NetSettings{}.rewardServerUrl, "");  // off unless configured
}

TEST_F(ReachabilityPingTest, AddressesComeFromTheApplicationSettings) {
  struct Case {
    const char* server;
    const char* contentHost;
    const char* base;
    const char* content;
    Reachability reachability;
    bool pingAnswers;
  };
  const Case cases[] = {
      {"https://game.test", "https://cdn.test/", "https://game.test/varnok/", "https://cdn.test/",
       Reachability::ReachableViaLocalAreaNetwork, true},
      {"http://127.0.0.1:9/", "", "http://127.0.0.1:9/varnok/", "http://127.0.0.1:9/",
       Reachability::ReachableViaLocalAreaNetwork, true},
      // No game server: offline, nothing to send to.
      {"", "", "", "", Reachability::NotReachable, false},
  };
  for (const Case& c : cases) {
    AppSettings app;
    app.gameServerUrl = c.server;
    app.contentHostUrl = c.contentHost;
    const NetSettings settings = NetSettings::FromAppSettings(app);
    EXPECT_EQ(settings.gameServerBaseUrl, c.base) << c.server;
    EXPECT_EQ(settings.contentHostUrl, c.content) << c.server;
    EXPECT_EQ(settings.rewardServerUrl, "") << c.server;
    EXPECT_EQ(settings.reachability, c.reachability) << c.server;
    EXPECT_EQ(settings.pingAnswers, c.pingAnswers) << c.server;
  }
}

// The settings hand the addresses over once: what is applied later does not reach the network.
TEST_F(ReachabilityPingTest, TheNetworkKeepsTheAddressesHandedOverAtStart) {
  // Kept so that the application settings can be put back at the end; otherwise later tests could
  // meet the addresses applied here.
  const AppSettings before = AppSettings::Current();
  AppSettings app = before;
  app.gameServerUrl = "https://start.test/";
  Network::Configure(NetSettings::FromAppSettings(app));
  // A value set by hand after Configure. Its survival below shows that applying new application
  // settings does not rebuild the network's settings.
  Network::Settings().pingTimeMs = 77;
  AppSettings later = before;
  later.gameServerUrl = "https://later.test/";
  AppSettings::Apply(later);
  EXPECT_EQ(Network::Settings().gameServerBaseUrl, "https://start.test/varnok/");
  EXPECT_EQ(Network::Settings().pingTimeMs, 77);
  AppSettings::Apply(before);
  Network::Reset();
  EXPECT_EQ(Network::Settings().gameServerBaseUrl, NetSettings{}.gameServerBaseUrl);
}

// The "net.reachability" setting is what the game reads of the network and what a ping meets.
TEST_F(ReachabilityPingTest, ReachabilitySettingDecidesWhatTheGameSeesAndWhetherPingsReturn) {
  struct Case {
    const char* value;
    Reachability seen;
    bool pingReturns;
  };
  const Case cases[] = {
      {"none", Reachability::NotReachable, false},
      {"carrier", Reachability::ReachableViaCarrierDataNetwork, true},
      {"local", Reachability::ReachableViaLocalAreaNetwork, true},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Network::Settings().Set("net.reachability", c.value)) << c.value;
    EXPECT_EQ(Network::InternetReachability(), c.seen) << c.value;
    // The name of a reachability is the same word that Set accepts, so the two directions agree.
    EXPECT_STREQ(ReachabilityName(c.seen), c.value);
    // Each row needs a new ping, made after its setting is in force. One second is more than the
    // default ping time, so an answered ping is done by then.
    Ping ping("10.0.0.1");
    now += 1.0;
    EXPECT_EQ(ping.IsDone(), c.pingReturns) << c.value;
  }
}

TEST_F(ReachabilityPingTest, AnsweredPingIsDoneAfterItsTime) {
  Network::Settings().pingTimeMs = 30;
  Ping ping("10.0.0.1");
  EXPECT_FALSE(ping.IsDone());
  EXPECT_EQ(ping.Time(), -1);
  // 29 ms is too early and one more millisecond reaches the limit, which counts as done. Until
  // then the time reads -1.
  now += 0.029;
  EXPECT_FALSE(ping.IsDone());
  now += 0.001;
  EXPECT_TRUE(ping.IsDone());
  EXPECT_EQ(ping.Time(), 30);
  EXPECT_EQ(ping.Address(), "10.0.0.1");
}

TEST_F(ReachabilityPingTest, UnansweredPingNeverFinishes) {
  struct Case {
    Reachability reachability;
    bool answers;
    const char* address;
  };
  // Each row has a single obstacle: no network, answers turned off, or an empty address. Any one
  // of them is enough to keep a ping from finishing.
  const Case cases[] = {
      {Reachability::NotReachable, true, "10.0.0.1"},
      {Reachability::ReachableViaLocalAreaNetwork, false, "10.0.0.1"},
      {Reachability::ReachableViaLocalAreaNetwork, true, ""},
  };
  for (const Case& c : cases) {
    Network::Settings().reachability = c.reachability;
    Network::Settings().pingAnswers = c.answers;
    Ping ping(c.address);
    now += 1000.0;
    EXPECT_FALSE(ping.IsDone());
    EXPECT_EQ(ping.Time(), -1);
  }
}

TEST_F(ReachabilityPingTest, PlatformPingOrTheHeadlessAnswer) {
  Network::Settings().platformPing = true;
  Network::Settings().pingTimeMs = 5;
  Ping ping("127.0.0.1");
  // Whether a platform ping is possible depends on the machine, so the test accepts both outcomes
  // and checks the one it gets.
  if (!ping.UsesPlatformPing()) {
    // Unprivileged ICMP sockets are not allowed here: the settings answer.
    now += 0.005;
    EXPECT_TRUE(ping.IsDone());
    EXPECT_EQ(ping.Time(), 5);
    return;
  }
  Network::SetClock(nullptr);  // a real echo is timed on the real clock
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!ping.IsDone() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(ping.IsDone());
  // The round trip on the loopback address varies and can round down to 0 ms, so only the -1 of an
  // unfinished ping is ruled out.
  EXPECT_GE(ping.Time(), 0);
}

TEST_F(ReachabilityPingTest, PlatformPingNeedsANumericAddress) {
  Network::Settings().platformPing = true;
  // A host name does not get a platform ping even though the setting is on.
  Ping ping("game.example.test");
  EXPECT_FALSE(ping.UsesPlatformPing());
}

}  // namespace
}  // namespace engine
