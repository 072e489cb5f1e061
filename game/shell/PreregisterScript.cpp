/*
 * Holds two independent jobs. Start launches a ping routine when the network is reachable, and
 * PreRegisterReward, registered by name, pays the gift once, guarded by a preference.
 */
#include "game/shell/PreregisterScript.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/net/Network.h"
#include "engine/net/Ping.h"
#include "engine/stores/PreferenceStore.h"
#include "game/cloud_save/UploadDB.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/common/Wallets.h"

namespace game {

void PreregisterScript::RegisterMethods(engine::MethodTable& table) {
  table.Add("PreRegisterReward", &PreregisterScript::PreRegisterReward);
}

void PreregisterScript::Start() {
  if (engine::Network::InternetReachability() == engine::Reachability::NotReachable) return;
  StartRoutine(PingServer());
}

engine::Routine PreregisterScript::PingServer() {
  co_await engine::WaitForSeconds(0.5f);
  auto ping = std::make_shared<engine::Ping>(engine::Network::Settings().pingAddress);
  // Each pass waits one frame, so an unanswered ping is given up after 100 frames, not after a
  // fixed time. The count is a member and is not reset here.
  while (!ping->IsDone() && counter < MaxPingFrames) {
    ++counter;
    engine::Log::Info("Not Done with Ping");
    co_await engine::NextFrame();
  }
  engine::Log::Info(ping->IsDone() ? "Ping!" : "No Ping!");
}

void PreregisterScript::PreRegisterReward() {
  engine::PreferenceStore& prefs = Stores::Prefs();
  if (prefs.GetInt("PreRegistered") != 0) return;
  Wallets::Add("Gold", GoldGift);
  Wallets::Add("AbillityPoints", AbilityPointsGift);
  Wallets::Add("MultiplayerAbillityPoints", MultiplayerPointsGift);
  // Set before the upload, so the flag is already stored when UploadToDB is called.
  prefs.SetInt("PreRegistered", 1);
  Transcript::Current().Add("Promotion: the pre-registration gift");
  if (UploadDB* cloud = udb.Get()) cloud->UploadToDB();
}

}  // namespace game
