/*
 * Turns reward names into delayed payouts: GetReward resolves the text to a kind and starts Grant,
 * which waits and then hands the payment to RewardGrants. The ad callbacks only write log lines.
 */
#include "game/shell/AdsSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Wait.h"

namespace game {

void AdsSystem::RegisterMethods(engine::MethodTable& table) {
  table.Add("GetReward", &AdsSystem::GetReward);
  table.Add("AdLoadedMessage", &AdsSystem::AdLoadedMessage);
  table.Add("AdNotLoadedMessage", &AdsSystem::AdNotLoadedMessage);
  table.Add("OnBannerAdFailedToLoad", &AdsSystem::OnBannerAdFailedToLoad);
}

void AdsSystem::GetReward(const std::string& type) {
  if (const auto kind = RewardGrants::KindNamed(type)) StartRoutine(Grant(*kind));
}

engine::Routine AdsSystem::Grant(RewardKind kind) {
  co_await engine::WaitForSeconds(RewardGrants::WaitSeconds);
  // The panel is looked up after the wait, so Pay gets the reference as it stands at payout time.
  RewardGrants::Pay(kind, boostAdPanel.Get());
}

void AdsSystem::AdLoadedMessage() {
  engine::Log::Info("Ad Loaded");
}

void AdsSystem::AdNotLoadedMessage() {
  engine::Log::Info("Ad Not Loaded");
}

void AdsSystem::OnBannerAdFailedToLoad(const std::string& reason) {
  engine::Log::Info("Banner ad failed to load: {0}", reason);
}

}  // namespace game
