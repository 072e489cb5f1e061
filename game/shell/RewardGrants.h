#pragma once

#include <optional>
#include <string_view>

#include "engine/core/GameObject.h"

namespace game {

enum class RewardKind { Training, Gold, Energy, Boost };

// The payments of the rewarded advertisements, shared by `MyBannerAds` and `AdsSystem`: a
// training ticket, 10 Gold, one fight-energy bar or 5 boosts, each after a wait of
// `WaitSeconds`. Training and Boost mark the local progress as changed ("_ChangedData").
class RewardGrants {
 public:
  static constexpr float WaitSeconds = 0.15f;

  // "Training", "Gold", "Energy" or "Boost"; nothing for any other name.
  static std::optional<RewardKind> KindNamed(std::string_view name);
  static const char* NameOf(RewardKind kind);
  // Pays the kind: the wallet, the counter text of the object "Gold" or "Boost" when the scene
  // shows one, the Boost grant's panel when set.
  static void Pay(RewardKind kind, engine::GameObject* boostAdPanel);
};

}  // namespace game
