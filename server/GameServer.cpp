/*
 * Turns a decoded request into a reply by looking up the last part of its path in a fixed table of
 * endpoint functions. Both entry points first run the same check, which either yields a table
 * entry or fills in a refusal, then close finished ladder periods, then call the endpoint. An
 * endpoint's exception is logged and answered with status 500. The asynchronous entry point falls
 * back to the synchronous one for endpoints without an asynchronous form.
 */
#include "server/GameServer.h"

#include "server/Endpoints.h"
#include "server/ServerLog.h"
#include "server/Validation.h"

#include <string_view>
#include <unordered_map>

namespace gameserver {

namespace {
using Handler = Reply (*)(GameContext&, const Request&);
using AsyncHandler = void (*)(GameContext&, const Request&, endpoints::ReplyCallback);

struct Route {
  Handler handler;
  bool getOnly;
  AsyncHandler asyncHandler = nullptr;  // for the front that does not wait for the store
};

const std::unordered_map<std::string_view, Route>& Routes() {
  // Built once, on first use, and never changed, so threads can read it without a lock. The keys
  // are views of string literals, which live as long as the program.
  static const std::unordered_map<std::string_view, Route> routes = {
      {"get.php", {endpoints::Get, false}},
      {"upload.php", {endpoints::Upload, false, endpoints::UploadAsync}},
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

// The result points into `path`, which must outlive it. The last folder match counts:
// "/varnok/varnok/get.php" matches at 7, and 7 + 8 leaves "get.php". Anything deeper, such as
// "a/get.php", stays whole and finds no route.
std::string_view EndpointName(const std::string& path) {
  const std::size_t at = path.rfind(kGameFolder);
  if (at == std::string::npos) return {};
  return std::string_view(path).substr(at + kGameFolder.size());
}
}  // namespace

bool GameServer::IsGamePath(const std::string& path) {
  return path.rfind(kGameFolder) != std::string::npos;
}

namespace {
using RouteEntry = std::pair<const std::string_view, Route>;

// The route of a request, or null with the refusal.
const RouteEntry* Check(const Request& request, Reply& refusal) {
  const auto found = Routes().find(EndpointName(request.path));
  if (found == Routes().end()) {
    refusal = Reply::Text("not found", 404);
    return nullptr;
  }
  const Route& route = found->second;
  // Despite its name, a `getOnly` route takes POST as well as GET; the others take POST alone.
  if (route.getOnly ? (request.method != "GET" && request.method != "POST") : request.method != "POST") {
    refusal = Reply::Text("method not allowed", 405);
    return nullptr;
  }
  // Every field reaches the store as text: a NUL byte or broken UTF-8 is refused here alike on
  // both stores (PostgreSQL cannot hold them).
  for (const auto& [name, value] : request.fields) {
    if (!IsStorableText(name) || !IsStorableText(value)) {
      refusal = Reply::Text("field is not valid UTF-8 text", 400);
      return nullptr;
    }
  }
  // Points into the static table, so a callback may keep it after the request is done.
  return &*found;
}

Reply Failed(const RouteEntry& entry, const std::exception& error) {
  ServerLog::Error(std::string(entry.first) + " failed: " + error.what());
  return Reply::Text("server error", 500);
}
}  // namespace

Reply GameServer::Handle(const Request& request) {
  Reply refusal;
  const auto* entry = Check(request, refusal);
  if (entry == nullptr) return refusal;
  try {
    // Inside the try, so that a failure to award a period also becomes a 500; the endpoint is then
    // not run.
    context_.CloseFinishedPeriods();
    return entry->second.handler(context_, request);
  } catch (const std::exception& error) {
    return Failed(*entry, error);
  }
}

void GameServer::HandleAsync(const Request& request, std::function<void(Reply)> done) {
  Reply refusal;
  const auto* entry = Check(request, refusal);
  if (entry == nullptr) return done(std::move(refusal));
  // Handle checks the request again and runs on the caller's thread, so `done` is called before
  // this returns.
  if (entry->second.asyncHandler == nullptr) return done(Handle(request));
  try {
    context_.CloseFinishedPeriods();
    // `done` is copied, not moved, because the catch below still needs it if the call throws.
    entry->second.asyncHandler(context_, request, [entry, done](std::exception_ptr error, Reply reply) {
      if (error) {
        try {
          // An exception_ptr gives up its message only by being rethrown.
          std::rethrow_exception(error);
        } catch (const std::exception& failure) {
          reply = Failed(*entry, failure);
        } catch (...) {
          reply = Reply::Text("server error", 500);
        }
      }
      done(std::move(reply));
    });
  } catch (const std::exception& error) {
    done(Failed(*entry, error));
  }
}

}  // namespace gameserver
