// Any reward-server reply: the token reader keeps to its bound and to the text before each "@",
// and every token reads as a number or as 0.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/cloud_save/RewardServer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string reply(reinterpret_cast<const char*>(data), size);
  for (std::size_t bound : {std::size_t{2}, std::size_t{10}}) {
    std::size_t length = 0;
    const auto tokens = game::RewardServer::Tokens(reply, bound);
    if (tokens.size() > bound) __builtin_trap();
    for (const std::string& token : tokens) {
      if (token.find('@') != std::string::npos) __builtin_trap();
      length += token.size() + 1;
      (void)game::RewardServer::Int(token);
    }
    if (length > reply.size()) __builtin_trap();
  }
  return 0;
}
