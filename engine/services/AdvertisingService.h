#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AdError {
  std::string message;
};

// Revenue of one paid event: millionths of the currency unit and the currency code.
struct AdValue {
  std::int64_t valueMicros = 0;
  std::string currencyCode;
};

struct AdReward {
  std::string type;
  double amount = 0.0;
};

struct AdRequest {
  std::vector<std::string> keywords;
};

// A loaded full-screen advertisement. Event handlers are set by the game; the service calls
// them on the main thread.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  std::function<void(const AdValue&)> onPaid;
  std::function<void()> onImpressionRecorded;
  std::function<void()> onClicked;
  std::function<void()> onFullScreenContentOpened;
  std::function<void()> onFullScreenContentClosed;
  std::function<void(const AdError&)> onFullScreenContentFailed;

  // The service's description of the load response.
  virtual std::string ResponseInfo() const = 0;
  virtual void Destroy() = 0;
  virtual bool IsDestroyed() const = 0;
};

class InterstitialAd : public FullScreenAd {
 public:
  virtual void Show() = 0;
};

class RewardedAd : public FullScreenAd {
 public:
  // `onReward` runs when the viewer has earned the reward.
  virtual void Show(std::function<void(const AdReward&)> onReward) = 0;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  // `onClosed` gets an error when the form could not be shown.
  virtual void Show(std::function<void(std::optional<AdError>)> onClosed) = 0;
};

// The mobile advertising service with its user-consent tool. Every callback arrives on the
// main thread, after the call that asked for it has returned.
class AdvertisingService {
 public:
  // Load callbacks get the ad, or an error, or neither (no advertisement to show).
  using InterstitialLoaded = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
  using RewardedLoaded = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;
  using ErrorCallback = std::function<void(std::optional<AdError>)>;
  using FormLoaded = std::function<void(std::shared_ptr<ConsentForm>, std::optional<AdError>)>;

  virtual ~AdvertisingService() = default;

  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual void LoadInterstitial(const std::string& unitId, const AdRequest& request, InterstitialLoaded onLoaded) = 0;
  virtual void LoadRewarded(const std::string& unitId, const AdRequest& request, RewardedLoaded onLoaded) = 0;

  virtual void UpdateConsentInfo(const ConsentRequestParameters& parameters, ErrorCallback onUpdated) = 0;
  virtual bool IsConsentFormAvailable() const = 0;
  virtual void LoadConsentForm(FormLoaded onLoaded) = 0;
  virtual ConsentStatus GetConsentStatus() const = 0;
  virtual void ShowPrivacyOptionsForm(ErrorCallback onClosed) = 0;
  virtual PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const = 0;
  virtual void ResetConsent() = 0;

  // Delivers due callbacks; called once per frame.
  virtual void Update() {}
};

}  // namespace engine
