#pragma once

#include <cstdint>
#include <string>

#include "engine/data/JsonRecordSchema.h"

namespace game {

// Rows of the game server's online replies, read by field name with the engine's record
// reader (missing fields keep their defaults, extra fields are ignored; integers come as
// numbers or quoted decimals).

// First array of a login reply.
struct Rank {
  std::string rank;  // the global rank, shown as it comes
};

// Second array of a login reply; its first row is the player.
struct UserInfo {
  std::int32_t id = 0;
  std::string boxing_device_id;
  std::string username;
  std::string email;
  std::string fighter_name;
  std::string belts_won;  // a decimal integer as text
  std::int32_t total_wins = 0;
  std::int32_t total_lost = 0;
  std::int32_t total_mxp = 0;
};

// One ladder reward waiting to be claimed.
struct Rewards {
  std::int32_t mpb_rewards_won_id = 0;
  std::string reward_name;  // "<reward_name>Reward" names the item template; "EQ" an equipment item
  std::string amount_name;  // the shown amount, or for "EQ" the icon under "IconsEQ/"
  std::string ladder;       // "d", "w" or "m"
  std::string belts_won;
  std::int32_t total_mxp = 0;
  std::string boxing_device_id;
};

class ReplyRecords {
 public:
  static const engine::JsonRecordSchema<Rank>& RankSchema();
  static const engine::JsonRecordSchema<UserInfo>& UserInfoSchema();
  static const engine::JsonRecordSchema<Rewards>& RewardsSchema();
};

}  // namespace game
