#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class HttpRequest;
}

namespace game {

// The cross-promotion reward server: form posts to the "net.rewardServerUrl" setting (empty by
// default: nothing is sent) with the device's identity and a version, and the reader of its
// replies, tokens each ended by "@".
class RewardServer {
 public:
  static constexpr std::size_t MaxReplyBytes = 64 * 1024;
  static constexpr double TimeoutSeconds = 15.0;

  // The platform sign-in's player id ("GetGooglePlayID") when set, else the SHA-256 of the
  // device identifier: that identifier keys the player's cloud save, and the reward server is an
  // outside party.
  static std::string Identity();
  // Posts "DeviceID" and "This_Game_Version"; nothing without an address (or open stores).
  static std::shared_ptr<engine::HttpRequest> Post(const std::string& identity, int version);
  // The reply's tokens, at most `maxTokens`: the text before each "@"; text after the last "@"
  // is ignored.
  static std::vector<std::string> Tokens(std::string_view reply, std::size_t maxTokens);
  // A decimal integer (sign and surrounding blanks allowed); anything else gives 0.
  static int Int(std::string_view token);
  // This build's version as the version check reads it (its digits), 0 when unreadable.
  static int ThisGameVersion();
};

}  // namespace game
