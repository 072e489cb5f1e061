#pragma once
#include "server/GameContext.h"
#include "server/Request.h"

#include <exception>
#include <functional>

namespace gameserver {

// One handler per game-server path below "varnok/". Game-level answers are HTTP 200.
namespace endpoints {
Reply Get(GameContext& context, const Request& request);     // get.php
Reply Upload(GameContext& context, const Request& request);  // upload.php
// The outcome of a handler that does not wait for its store: a failure, or the reply.
using ReplyCallback = std::function<void(std::exception_ptr, Reply)>;
// upload.php without waiting for the commit: `done` comes once the upload's group committed,
// on the store's thread; the request must live until then.
void UploadAsync(GameContext& context, const Request& request, ReplyCallback done);
Reply Developer(GameContext& context, const Request& request);       // mp_developer.php
Reply Misc(GameContext& context, const Request& request);            // mp_misc.php
Reply Sign(GameContext& context, const Request& request);            // mp_sign.php
Reply UpdateUser(GameContext& context, const Request& request);      // mp_update_user.php
Reply GetRewards(GameContext& context, const Request& request);      // mp_get_rewards.php
Reply ClaimReward(GameContext& context, const Request& request);     // mp_claim_reward.php
Reply LadderGet(GameContext& context, const Request& request);       // mp_get.php
Reply LadderAllTime(GameContext& context, const Request& request);   // mp_get_all_time.php
Reply LadderRewards(GameContext& context, const Request& request);   // mp_get_ladder_rewards.php
Reply RandomOpponent(GameContext& context, const Request& request);  // mp_random.php
Reply Fight(GameContext& context, const Request& request);           // mp_fight.php
Reply BeltFight(GameContext& context, const Request& request);       // mp_belt_fight.php
Reply ClaimAffiliate(GameContext& context, const Request& request);  // claim_affiliate.php
}  // namespace endpoints

// Fixed answer texts the client compares.
namespace answers {
inline constexpr const char* kNoCloudRow = "User does not exists";
inline constexpr const char* kDeviceEmpty = "device cant be empty";
inline constexpr const char* kBanned = "You have been banned!";
inline constexpr const char* kFillAll = "You have to fill all fields";
inline constexpr const char* kExists = "Username, deviceID or email exists";
inline constexpr const char* kRegistered = "registered";
inline constexpr const char* kEmailExists = "Email already exists";
inline constexpr const char* kUsernameExists = "Username exists";
inline constexpr const char* kUpdated = "updated";
inline constexpr const char* kNoRewards = "device id not found or user has 0 rewards to claim";
inline constexpr const char* kClaimed = "claimed";
inline constexpr const char* kEmptyLadder = "No matches]There are no matches in this ladder";
inline constexpr const char* kOk = "ok";
inline constexpr const char* kInvalid = "invalid";
}  // namespace answers

}  // namespace gameserver
