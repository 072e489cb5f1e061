/*
 * On start, one coroutine posts this game version to the reward server, reads two version numbers
 * from the reply and posts again when the collected one is behind. The button's method sends the
 * same post, using the identity that the coroutine stored.
 */
#include "game/cloud_save/UploadVersionToServer.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/net/HttpRequest.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "game/cloud_save/RewardServer.h"

namespace game {

void UploadVersionToServer::RegisterMethods(engine::MethodTable& table) {
  table.Add("Upate_CollectedVersion", &UploadVersionToServer::Upate_CollectedVersion);
}

void UploadVersionToServer::Start() {
  StartRoutine(Poll());
}

engine::Routine UploadVersionToServer::Poll() {
  android_id = RewardServer::Identity();
  if (!engine::Stores::IsOpen() || engine::Stores::Prefs().GetString("GetGooglePlayID").empty()) co_return;
  std::shared_ptr<engine::HttpRequest> request = RewardServer::Post(android_id, THIS_GAME_VERSION);
  if (!request) co_return;
  co_await request;
  if (!request->Succeeded() || request->ResponseCode() != 200) {
    engine::Log::Warning("Reward server: the version poll failed ({0})", request->Error());
    co_return;
  }
  // Only the first two tokens: the installed and the promoted version.
  for (const std::string& token : RewardServer::Tokens(request->Text(), 2)) {
    // The first token is the collected version, the second the server's: "3 5" gives 3 and 5.
    if (DownloadCounterInt >= 2) break;
    (++DownloadCounterInt == 1 ? collectedVersion : ServerVersion) = RewardServer::Int(token);
  }
  // With this version at 5, a reply of 3 and 5 reports; 5 and 5 does not.
  if (ServerVersion == THIS_GAME_VERSION && collectedVersion < ServerVersion) Upate_CollectedVersion();
}

void UploadVersionToServer::Upate_CollectedVersion() {
  RewardServer::Post(android_id, THIS_GAME_VERSION);
}

}  // namespace game
