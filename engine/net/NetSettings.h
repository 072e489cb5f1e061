#pragma once

#include <string>
#include <string_view>

namespace engine {

struct AppSettings;

// How the device reaches the network.
enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// "none", "carrier", "local".
const char* ReachabilityName(Reachability reachability);

// Network settings: every address the game talks to, and what the headless reachability and
// ping answer. A program makes them from its application settings once, at start
// (FromAppSettings); the defaults below are the headless engine's, which tests script against.
// An empty address sends nothing: a request to it fails at once (HttpClient).
struct NetSettings {
  // The game server's base address, ending in the endpoint folder "varnok/"; empty: offline.
  std::string gameServerBaseUrl = "http://127.0.0.1:8080/varnok/";  // "varnok/" is fixed
  // The content host's base address, ending in "/".
  std::string contentHostUrl = "http://127.0.0.1:8080/";
  // The reward server's address; empty turns the feature off.
  std::string rewardServerUrl;
  // The address the connectivity ping targets.
  std::string pingAddress = "127.0.0.1";

  // Headless answers.
  Reachability reachability = Reachability::ReachableViaLocalAreaNetwork;
  bool pingAnswers = true;
  int pingTimeMs = 20;
  // Send real ICMP echoes where the platform allows it.
  bool platformPing = false;

  // Keys: "net.gameServerBaseUrl", "net.contentHostUrl", "net.rewardServerUrl",
  // "net.pingAddress", "net.reachability" (none|carrier|local), "net.pingAnswers"
  // (true|false|1|0), "net.pingTimeMs", "net.platformPing" (true|false|1|0). False for an unknown key or a malformed
  // value, which leaves the setting as it was.
  bool Set(std::string_view key, std::string_view value);

  // The addresses of the application settings: the game server's base gets "varnok/", the
  // content host is the game server's unless set. No game server is offline: no address, no
  // network reachable, no ping answered.
  static NetSettings FromAppSettings(const AppSettings& app);
};

}  // namespace engine
