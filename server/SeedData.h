#pragma once
#include <string_view>
#include <vector>

namespace gameserver {

struct LadderRewardSeed {
  std::string_view ladder;
  int position;
  int seq;
  std::string_view rewardName;
  std::string_view amountName;
};

// The ladder reward table a fresh store starts with.
const std::vector<LadderRewardSeed>& LadderRewardSeeds();
// Opponent names offered while there are few registered players.
const std::vector<std::string_view>& FallbackOpponentNames();

}  // namespace gameserver
