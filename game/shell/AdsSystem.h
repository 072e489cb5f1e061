#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/shell/RewardGrants.h"

namespace game {

// The older reward component: the grants "Training", "Boost", "Gold" and "Energy" by name,
// without an advertisement and without a reload after them.
class AdsSystem : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  // Starts the grant of that kind; any other name does nothing.
  void GetReward(const std::string& type);
  void AdLoadedMessage();
  void AdNotLoadedMessage();
  void OnBannerAdFailedToLoad(const std::string& reason);
  void BannerAds() {}

  engine::Ref<engine::GameObject> boostAdPanel;

 private:
  engine::Routine Grant(RewardKind kind);
};

}  // namespace game
