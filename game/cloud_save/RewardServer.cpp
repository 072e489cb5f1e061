/*
 * Sends one form post to the reward server and turns its answer into plain values. A caller takes
 * the player's identity and the build's version from here, hands both to Post, splits the reply
 * text with Tokens and reads the numeric ones with Int. The methods share no state; unusable input
 * leads to an empty text, a null request or 0.
 */
#include "game/cloud_save/RewardServer.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/data/Sha256.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpForm.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Network.h"
#include "engine/stores/DeviceId.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "game/sync/CheckVersion.h"
#include "game/sync/GameVersion.h"

namespace game {

std::string RewardServer::Identity() {
  if (!engine::Stores::IsOpen()) return {};
  const std::string signedIn = engine::Stores::Prefs().GetString("GetGooglePlayID");
  if (!signedIn.empty()) return signedIn;
  return engine::Sha256::Hex(engine::Stores::Device().Value());
}

std::shared_ptr<engine::HttpRequest> RewardServer::Post(const std::string& identity, int version) {
  const std::string& url = engine::Network::Settings().rewardServerUrl;
  // A null request means that nothing was sent, so a caller has to test for it before using the
  // result.
  if (url.empty()) return nullptr;
  engine::HttpForm form;
  form.AddField("DeviceID", identity);
  form.AddField("This_Game_Version", version);
  engine::HttpRequestOptions options = engine::HttpRequestOptions::Timeout(TimeoutSeconds);
  options.maxResponseBytes = MaxReplyBytes;
  return engine::Network::Http().PostForm(url, form, options);
}

std::vector<std::string> RewardServer::Tokens(std::string_view reply, std::size_t maxTokens) {
  std::vector<std::string> tokens;
  std::string collected;
  for (char c : reply) {
    if (tokens.size() >= maxTokens) break;
    if (c == '@') {
      // A moved-from string has no guaranteed content, hence the clear. "a@@b" gives "a" and an
      // empty token, and the unfinished "b" is dropped.
      tokens.push_back(std::move(collected));
      collected.clear();
    } else {
      collected.push_back(c);
    }
  }
  return tokens;
}

int RewardServer::Int(std::string_view token) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!token.empty() && blank(token.front())) token.remove_prefix(1);
  while (!token.empty() && blank(token.back())) token.remove_suffix(1);
  // from_chars accepts no plus sign, so it is removed here. "+-5" keeps its plus and gives 0.
  if (token.size() > 1 && token.front() == '+' && token[1] != '-') token.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  // The whole token must be used up and fit an int: "12a" and "99999999999" both give 0.
  if (token.empty() || error != std::errc() || end != token.data() + token.size()) return 0;
  return value;
}

int RewardServer::ThisGameVersion() {
  return CheckVersion::VersionInt(GameVersion::Current()).value_or(0);
}

}  // namespace game
