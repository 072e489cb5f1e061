#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/shell/RewardGrants.h"

namespace engine {
class FullScreenAd;
class InterstitialAd;
class RewardedAd;
struct AdValue;
}  // namespace engine

namespace game {

// Full-screen advertisements: the between-rounds interstitial, the end-of-fight video
// interstitial (one slot shared by every instance of an engine, kept across scenes) and the
// rewarded advertisements of the reward buttons (Training, Gold, Energy, Boost and the results
// board's Double). An advertisement pays once: the one that earned is dropped at once, so a
// press during its grant's wait loads a new one.
class MyBannerAds : public engine::Component {
 public:
  // Advertisement units and the interstitial's targeting keyword (settings of the build).
  static inline std::string RewardedUnit = "rewarded-main";
  static inline std::string RewardedUnitDouble = "rewarded-double";
  static inline std::string InterstitialUnit = "interstitial-main";
  static inline std::string InterstitialKeyword = "sports";

  void Start() override;

  void ShowInterstitialAd();
  void ShowFullScreenVideo2();
  void LoadInterstitialAd();
  void RequestInterstitialFullScreenVideo();
  // The same request without clearing the slot first and without log lines.
  void RequestInterstitialFullScreenVideo_Gold();
  void HideInterstitialAd();
  void ShowBanner() {}
  void HideBanner() {}
  void TestBanner() {}

  void ShowRewardAd_DoubleReward();
  void ShowRewardedAd_Training();
  void ShowRewardedAd_Energy();
  void ShowRewardedAd_Boosts();
  // Held: shows it. None held: only loads (the player presses again) and shows the wait panel.
  void ShowRewardedAd_Gold();
  void LoadRewardedAd();
  void LoadRewardedAd_Boost() { LoadRewardedAd(); }
  void LoadRewardedAd_Energy() { LoadRewardedAd(); }
  void LoadRewardedAd_Training() { LoadRewardedAd(); }
  void LoadRewardedAd_DoubleReward();
  void LoadRewardedAd_Forced(const std::string& type);

  void SendRevenueEvent(float adRevenue, const std::string& adCurrency, const std::string& type);

  // The Double grant's payment (after its wait), from the values read when the reward was
  // earned: the Silver, Gold and ability points of the last fight and the game mode.
  void PayDoubleReward(std::int32_t silver, std::int32_t gold, std::int32_t abilityPoints, const std::string& mode);
  // round-half-to-even(amount * 0.3) in single precision.
  static std::int32_t ThirtyPercent(std::int32_t amount);

  // The Double grant: reads its inputs, waits 0.15 s, pays, and requests the next rewarded
  // advertisement 0.1 s later.
  engine::Routine GetRewardDelayDoubleReward();
  // The grants of the other kinds: wait, pay, and request the next advertisement 0.1 s later.
  engine::Routine GetRewardDelayTRAINING() { return GetRewardDelay(RewardKind::Training); }
  engine::Routine GetRewardDelayGOLD() { return GetRewardDelay(RewardKind::Gold); }
  engine::Routine GetRewardDelayENERGY() { return GetRewardDelay(RewardKind::Energy); }
  engine::Routine GetRewardDelayBOOST() { return GetRewardDelay(RewardKind::Boost); }
  // Waits, then loads by type: "RewardAd", "InterstitialAd" or "VideoInterstitialAd".
  engine::Routine GetAllAdsDelay(float waitTime, std::string type);

  // The shared video-interstitial slot of the current engine (tests and scene changes).
  static std::shared_ptr<engine::InterstitialAd>& FullScreenVideointerstitial();

  std::int32_t NoCommercial = 0;
  std::shared_ptr<engine::InterstitialAd> interstitialAd;
  std::shared_ptr<engine::RewardedAd> rewardedAd;
  engine::Ref<engine::GameObject> waitForAdtoLoadPanel;
  engine::Ref<engine::GameObject> boostAdPanel;

 private:
  void RegisterInterstitialHandlers(engine::FullScreenAd& ad);
  void RegisterRewardedHandlers(engine::FullScreenAd& ad);
  void RegisterFullScreenHandlers(engine::FullScreenAd& ad, const std::string& kind, const std::string& revenueType);
  void RequestRewarded(const std::string& unit, const std::string& showType);
  void OnDoubleRewardEarned();
  engine::Routine GetRewardDelay(RewardKind kind);
  // Shows the held rewarded advertisement for the kind ("Training", "Gold", "Energy", "Boost",
  // "Double"), or loads one (shown on arrival except for Gold) behind the wait panel.
  void ShowRewarded(const std::string& kind);
};

}  // namespace game
