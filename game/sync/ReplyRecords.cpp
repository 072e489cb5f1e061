/*
 * Ties JSON field names to struct members for the three kinds of reply row. Each method builds its
 * schema on the first call and hands out the same const object from then on. The quoted names have
 * to match the server's exactly, since a misspelt one would leave its member at the default
 * instead of failing.
 */
#include "game/sync/ReplyRecords.h"

namespace game {

const engine::JsonRecordSchema<Rank>& ReplyRecords::RankSchema() {
  // C++ runs this initialiser once, even when several threads make the first call together.
  static const engine::JsonRecordSchema<Rank> schema = [] {
    engine::JsonRecordSchema<Rank> s;
    s.Field("rank", &Rank::rank);
    return s;
  }();
  return schema;
}

const engine::JsonRecordSchema<UserInfo>& ReplyRecords::UserInfoSchema() {
  static const engine::JsonRecordSchema<UserInfo> schema = [] {
    engine::JsonRecordSchema<UserInfo> s;
    // belts_won is taken as text here, so whether it is a number is decided later, in
    // ServerReply::ReadLogin.
    s.Field("id", &UserInfo::id)
        .Field("boxing_device_id", &UserInfo::boxing_device_id)
        .Field("username", &UserInfo::username)
        .Field("email", &UserInfo::email)
        .Field("fighter_name", &UserInfo::fighter_name)
        .Field("belts_won", &UserInfo::belts_won)
        .Field("total_wins", &UserInfo::total_wins)
        .Field("total_lost", &UserInfo::total_lost)
        .Field("total_mxp", &UserInfo::total_mxp);
    return s;
  }();
  return schema;
}

const engine::JsonRecordSchema<Rewards>& ReplyRecords::RewardsSchema() {
  static const engine::JsonRecordSchema<Rewards> schema = [] {
    engine::JsonRecordSchema<Rewards> s;
    s.Field("mpb_rewards_won_id", &Rewards::mpb_rewards_won_id)
        .Field("reward_name", &Rewards::reward_name)
        .Field("amount_name", &Rewards::amount_name)
        .Field("ladder", &Rewards::ladder)
        .Field("belts_won", &Rewards::belts_won)
        .Field("total_mxp", &Rewards::total_mxp)
        .Field("boxing_device_id", &Rewards::boxing_device_id);
    return s;
  }();
  return schema;
}

}  // namespace game
