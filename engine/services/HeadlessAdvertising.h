#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/AdvertisingService.h"
#include "engine/services/DeferredCalls.h"

namespace engine {

// Advertising without a network: records every call and answers from its settings on the
// next Update. A shown ad opens, records an impression, pays (when set), grants the reward
// (rewarded, when set) and closes, in that order, all in one Update.
class HeadlessAdvertising : public AdvertisingService {
 public:
  struct Settings {
    bool loadSucceeds = true;
    bool noFill = false;  // with loadSucceeds: neither an ad nor an error
    std::string loadError = "No fill.";
    bool showFails = false;
    std::string showError = "Ad failed to show.";
    std::int64_t paidMicros = 0;  // 0: no paid event
    std::string currencyCode = "USD";
    bool rewardEarned = true;
    std::string rewardType = "Reward";
    double rewardAmount = 1.0;

    bool consentUpdateFails = false;
    std::string consentError = "Consent information unavailable.";
    bool consentFormAvailable = true;
    bool formLoadFails = false;
    ConsentStatus consentStatus = ConsentStatus::NotRequired;
    // A form shown while consent is required obtains it after this many shows.
    int formShowsUntilObtained = 1;
    PrivacyOptionsRequirementStatus privacyOptions = PrivacyOptionsRequirementStatus::NotRequired;
    bool privacyFormFails = false;
  };

  Settings settings;

  // Every call, in order: "Initialize", "LoadInterstitial <unit> keywords=<a,b>",
  // "LoadRewarded <unit>", "ShowInterstitial <n>", "ShowRewarded <n>", "Destroy <n>",
  // "UpdateConsentInfo underAge=<true|false>", "LoadConsentForm", "ShowConsentForm",
  // "ShowPrivacyOptionsForm", "ResetConsent" (n numbers the loaded ads from 1).
  const std::vector<std::string>& Calls() const { return calls_; }
  int CountCalls(const std::string& prefix) const;
  bool Initialized() const { return initialized_; }

  void Initialize(std::function<void()> onComplete) override;
  void LoadInterstitial(const std::string& unitId, const AdRequest& request, InterstitialLoaded onLoaded) override;
  void LoadRewarded(const std::string& unitId, const AdRequest& request, RewardedLoaded onLoaded) override;
  void UpdateConsentInfo(const ConsentRequestParameters& parameters, ErrorCallback onUpdated) override;
  bool IsConsentFormAvailable() const override;
  void LoadConsentForm(FormLoaded onLoaded) override;
  ConsentStatus GetConsentStatus() const override;
  void ShowPrivacyOptionsForm(ErrorCallback onClosed) override;
  PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const override;
  void ResetConsent() override;
  void Update() override { deferred_.Run(); }

  std::size_t PendingCallbacks() const { return deferred_.PendingCount(); }

 private:
  class Ad;
  class Interstitial;
  class Rewarded;
  class Form;

  void Record(std::string call) { calls_.push_back(std::move(call)); }
  void ShowAd(const std::shared_ptr<FullScreenAd>& ad, int number, bool rewarded,
              std::function<void(const AdReward&)> onReward);

  std::vector<std::string> calls_;
  DeferredCalls deferred_;
  bool initialized_ = false;
  int nextAd_ = 1;
  int formShows_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
