/*
 * Derives the network settings from the application settings and lets single values be overridden
 * by text key. FromAppSettings normalises the addresses and switches the headless answers to
 * offline when there is no game server. Set stores addresses exactly as given, adding neither a
 * slash nor a folder.
 */
#include "engine/net/NetSettings.h"

#include <charconv>

#include "engine/core/AppSettings.h"

namespace engine {

const char* ReachabilityName(Reachability reachability) {
  switch (reachability) {
    case Reachability::NotReachable:
      return "none";
    case Reachability::ReachableViaCarrierDataNetwork:
      return "carrier";
    case Reachability::ReachableViaLocalAreaNetwork:
      return "local";
  }
  return "none";
}

namespace {

// An empty address stays empty rather than becoming "/", because the caller tests for empty to
// detect offline.
std::string WithSlash(std::string url) {
  if (!url.empty() && url.back() != '/') url.push_back('/');
  return url;
}

}  // namespace

NetSettings NetSettings::FromAppSettings(const AppSettings& app) {
  NetSettings settings;
  const std::string server = WithSlash(app.gameServerUrl);
  if (server.empty()) {
    // Offline: no address to send to, the device reports no network and pings go unanswered.
    settings.gameServerBaseUrl.clear();
    // A fresh NetSettings describes a reachable local server, so the offline case must override
    // each of these defaults.
    settings.reachability = Reachability::NotReachable;
    settings.pingAnswers = false;
  } else {
    settings.gameServerBaseUrl = server + "varnok/";
  }
  // A content host of its own is kept even when the game server is absent. Otherwise this falls
  // back to the server root, without the "varnok/" folder.
  settings.contentHostUrl = app.contentHostUrl.empty() ? server : WithSlash(app.contentHostUrl);
  settings.rewardServerUrl = app.rewardServerUrl;
  return settings;
}

bool NetSettings::Set(std::string_view key, std::string_view value) {
  if (key == "net.gameServerBaseUrl") {
    gameServerBaseUrl = std::string(value);
  } else if (key == "net.contentHostUrl") {
    contentHostUrl = std::string(value);
  } else if (key == "net.rewardServerUrl") {
    rewardServerUrl = std::string(value);
  } else if (key == "net.pingAddress") {
    pingAddress = std::string(value);
  } else if (key == "net.reachability") {
    if (value == "none") {
      reachability = Reachability::NotReachable;
    } else if (value == "carrier") {
      reachability = Reachability::ReachableViaCarrierDataNetwork;
    } else if (value == "local") {
      reachability = Reachability::ReachableViaLocalAreaNetwork;
    } else {
      return false;
    }
  } else if (key == "net.pingAnswers" || key == "net.platformPing") {
    // Parsed into a local first, so a malformed value returns before either setting changes.
    bool flag = false;
    if (value == "true" || value == "1") {
      flag = true;
    } else if (value != "false" && value != "0") {
      return false;
    }
    (key == "net.pingAnswers" ? pingAnswers : platformPing) = flag;
  } else if (key == "net.pingTimeMs") {
    int parsed = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    // The whole text must be a non-negative int: "20" passes, while "20ms" stops early, "-5" is
    // negative, and an empty or overflowing value sets error.
    if (error != std::errc() || end != value.data() + value.size() || parsed < 0) return false;
    pingTimeMs = parsed;
  } else {
    return false;
  }
  return true;
}

}  // namespace engine
