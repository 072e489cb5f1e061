/*
 * Samples the advertisement preference and the network state once at start and switches scene
 * objects to match. Later connection changes are not followed.
 */
#include "game/shell/CheckOnline.h"

#include "engine/net/Network.h"
#include "engine/stores/PreferenceStore.h"
#include "game/common/Stores.h"

namespace game {

namespace {

// A missing key reads as 0 and counts as advertisements on.
bool AdsOn() {
  return Stores::Prefs().GetInt("NoCommercial", 0) == 0;
}

}  // namespace

bool CheckOnline::OfflineWithAds() {
  return AdsOn() && engine::Network::InternetReachability() == engine::Reachability::NotReachable;
}

void CheckOnline::Start() {
  if (!AdsOn()) return;
  const bool offline = engine::Network::InternetReachability() == engine::Reachability::NotReachable;
  // The border is only ever switched on here, while the objects below are set both ways.
  if (offline && NoInternetBorderGO) NoInternetBorderGO->SetActive(true);
  for (const auto& object : OfflineGO) {
    if (engine::GameObject* go = object.Get()) go->SetActive(offline);
  }
}

}  // namespace game
