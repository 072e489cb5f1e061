#include "server/GameServer.h"

#include "server/Endpoints.h"
#include "server/ServerLog.h"
#include "server/Validation.h"

#include <string_view>
#include <unordered_map>

namespace gameserver {

namespace {
using Handler = Reply (*)(GameContext&, const Request&);

struct Route {
  Handler handler;
  bool getOnly;
};

const std::unordered_map<std::string_view, Route>& Routes() {
  static const std::unordered_map<std::string_view, Route> routes = {
      {"get.php", {endpoints::Get, false}},
      {"upload.php", {endpoints::Upload, false}},
      {"mp_developer.php", {endpoints::Developer, false}},
      {"mp_misc.php", {endpoints::Misc, false}},
      {"mp_sign.php", {endpoints::Sign, false}},
      {"mp_update_user.php", {endpoints::UpdateUser, false}},
      {"mp_get_rewards.php", {endpoints::GetRewards, false}},
      {"mp_claim_reward.php", {endpoints::ClaimReward, false}},
      {"mp_get.php", {endpoints::LadderGet, false}},
      {"mp_get_all_time.php", {endpoints::LadderAllTime, false}},
      {"mp_get_ladder_rewards.php", {endpoints::LadderRewards, false}},
      {"mp_random.php", {endpoints::RandomOpponent, true}},
      {"mp_fight.php", {endpoints::Fight, false}},
      {"mp_belt_fight.php", {endpoints::BeltFight, false}},
      {"claim_affiliate.php", {endpoints::ClaimAffiliate, false}},
  };
  return routes;
}

constexpr std::string_view kGameFolder = "/varnok/";

std::string_view EndpointName(const std::string& path) {
  const std::size_t at = path.rfind(kGameFolder);
  if (at == std::string::npos) return {};
  return std::string_view(path).substr(at + kGameFolder.size());
}
}  // namespace

bool GameServer::IsGamePath(const std::string& path) {
  return path.rfind(kGameFolder) != std::string::npos;
}

Reply GameServer::Handle(const Request& request) {
  const auto found = Routes().find(EndpointName(request.path));
  if (found == Routes().end()) return Reply::Text("not found", 404);
  const Route& route = found->second;
  if (route.getOnly ? (request.method != "GET" && request.method != "POST") : request.method != "POST") {
    return Reply::Text("method not allowed", 405);
  }
  // Every field reaches the store as text: a NUL byte or broken UTF-8 is refused here alike on
  // both stores (PostgreSQL cannot hold them).
  for (const auto& [name, value] : request.fields) {
    if (!IsStorableText(name) || !IsStorableText(value)) return Reply::Text("field is not valid UTF-8 text", 400);
  }
  try {
    context_.CloseFinishedPeriods();
    return route.handler(context_, request);
  } catch (const std::exception& error) {
    ServerLog::Error(std::string(found->first) + " failed: " + error.what());
    return Reply::Text("server error", 500);
  }
}

}  // namespace gameserver
