/*
 * Plays an ad and consent provider in memory: requests are recorded at once, their outcome is
 * taken from the settings, and the answer is posted to a deferred queue that Update runs. Loading
 * creates numbered ad objects that hold a plain pointer to this service together with a weak
 * reference to its alive flag, so an ad that outlives the service no longer calls into it. Both ad
 * kinds route Show into ShowAd, which posts the sequence of ad events. The consent form follows
 * the same pattern, but also changes the consent status kept in the settings.
 */
#include "engine/services/HeadlessAdvertising.h"

#include "engine/core/Log.h"

namespace engine {

// State and behavior common to both ad kinds, inherited beside the public ad interface so that
// their overrides only forward here.
class HeadlessAdvertising::Ad {
 public:
  Ad(HeadlessAdvertising* owner, int number, std::string unitId)
      : owner_(owner), alive_(owner->alive_), number_(number), unitId_(std::move(unitId)) {}

  std::string Info() const { return "headless ad " + std::to_string(number_) + " unit=" + unitId_; }
  void DestroyAd() {
    // A repeated Destroy is ignored, so the call list gets at most one Destroy entry per ad.
    if (destroyed_) return;
    destroyed_ = true;
    // The destroyed flag is set even when the service is gone; only the record needs a living
    // owner.
    if (OwnerAlive()) owner_->Record("Destroy " + std::to_string(number_));
  }
  bool OwnerAlive() const { return !alive_.expired(); }

  HeadlessAdvertising* owner_;
  // Expires together with the owner's shared flag; owner_ may be dereferenced only while this has
  // not expired.
  std::weak_ptr<bool> alive_;
  int number_;
  std::string unitId_;
  bool destroyed_ = false;
};

class HeadlessAdvertising::Interstitial : public InterstitialAd,
                                          public HeadlessAdvertising::Ad,
                                          public std::enable_shared_from_this<Interstitial> {
 public:
  using Ad::Ad;
  std::string ResponseInfo() const override { return Info(); }
  void Destroy() override { DestroyAd(); }
  bool IsDestroyed() const override { return destroyed_; }
  void Show() override {
    if (!OwnerAlive()) return;
    owner_->Record("ShowInterstitial " + std::to_string(number_));
    // shared_from_this requires the ad to be owned by a shared_ptr, which the make_shared in
    // LoadInterstitial provides. An interstitial has no reward callback, hence the nullptr.
    owner_->ShowAd(shared_from_this(), number_, false, nullptr);
  }
};

class HeadlessAdvertising::Rewarded : public RewardedAd,
                                      public HeadlessAdvertising::Ad,
                                      public std::enable_shared_from_this<Rewarded> {
 public:
  using Ad::Ad;
  std::string ResponseInfo() const override { return Info(); }
  void Destroy() override { DestroyAd(); }
  bool IsDestroyed() const override { return destroyed_; }
  void Show(std::function<void(const AdReward&)> onReward) override {
    if (!OwnerAlive()) return;
    owner_->Record("ShowRewarded " + std::to_string(number_));
    owner_->ShowAd(shared_from_this(), number_, true, std::move(onReward));
  }
};

class HeadlessAdvertising::Form : public ConsentForm {
 public:
  explicit Form(HeadlessAdvertising* owner) : owner_(owner), alive_(owner->alive_) {}
  void Show(std::function<void(std::optional<AdError>)> onClosed) override {
    if (alive_.expired()) return;
    // Copied to a local so the posted call captures the service and not the form, which may be
    // released before the call runs.
    HeadlessAdvertising* owner = owner_;
    owner->Record("ShowConsentForm");
    // Consent is given when the form closes, on the next update.
    owner->deferred_.Post([owner, alive = alive_, onClosed = std::move(onClosed)] {
      // The service may have gone between the show and this call; then neither the status nor the
      // callback is touched.
      if (alive.expired()) return;
      ++owner->formShows_;
      // With formShowsUntilObtained = 2, the first close leaves the status at Required and the
      // second turns it into Obtained. Shows are counted under any status, but only Required
      // changes.
      if (owner->settings.consentStatus == ConsentStatus::Required &&
          owner->formShows_ >= owner->settings.formShowsUntilObtained) {
        owner->settings.consentStatus = ConsentStatus::Obtained;
      }
      // Called after the status change, so a handler that asks for the consent status sees the new
      // one.
      if (onClosed) onClosed(std::nullopt);
    });
  }

 private:
  HeadlessAdvertising* owner_;
  std::weak_ptr<bool> alive_;
};

int HeadlessAdvertising::CountCalls(const std::string& prefix) const {
  int count = 0;
  for (const auto& call : calls_) {
    // rfind limited to position 0 matches only at the start of the call. The match is by prefix,
    // so "ShowRewarded 1" also counts "ShowRewarded 10", and an empty prefix counts every call.
    if (call.rfind(prefix, 0) == 0) ++count;
  }
  return count;
}

void HeadlessAdvertising::Initialize(std::function<void()> onComplete) {
  Record("Initialize");
  // Set at the call itself, so Initialized() is already true before onComplete runs.
  initialized_ = true;
  deferred_.Post(std::move(onComplete));
}

void HeadlessAdvertising::LoadInterstitial(const std::string& unitId, const AdRequest& request,
                                           InterstitialLoaded onLoaded) {
  std::string keywords;
  for (const auto& keyword : request.keywords) {
    if (!keywords.empty()) keywords += ",";
    keywords += keyword;
  }
  Record("LoadInterstitial " + unitId + " keywords=" + keywords);
  std::shared_ptr<Interstitial> ad;
  std::optional<AdError> error;
  // The outcome is fixed here and not when the callback runs: an error, an ad, or neither when
  // noFill is set. Changing the settings after the call does not alter a load already queued.
  if (!settings.loadSucceeds) {
    error = AdError{settings.loadError};
  } else if (!settings.noFill) {
    // A number is used up only when an ad is created, and both ad kinds draw from the same
    // counter: an interstitial, a failed load and a rewarded ad yield numbers 1 and 2.
    ad = std::make_shared<Interstitial>(this, nextAd_++, unitId);
  }
  // The queued call holds a shared_ptr to the ad, which keeps it alive until the callback can take
  // it over.
  deferred_.Post([onLoaded = std::move(onLoaded), ad, error] {
    if (onLoaded) onLoaded(ad, error);
  });
}

void HeadlessAdvertising::LoadRewarded(const std::string& unitId, const AdRequest&, RewardedLoaded onLoaded) {
  Record("LoadRewarded " + unitId);
  std::shared_ptr<Rewarded> ad;
  std::optional<AdError> error;
  // Same outcome rules as LoadInterstitial; the request's keywords are not recorded for rewarded
  // ads.
  if (!settings.loadSucceeds) {
    error = AdError{settings.loadError};
  } else if (!settings.noFill) {
    ad = std::make_shared<Rewarded>(this, nextAd_++, unitId);
  }
  deferred_.Post([onLoaded = std::move(onLoaded), ad, error] {
    if (onLoaded) onLoaded(ad, error);
  });
}

void HeadlessAdvertising::ShowAd(const std::shared_ptr<FullScreenAd>& ad, int number, bool rewarded,
                                 std::function<void(const AdReward&)> onReward) {
  // A snapshot, so the show plays out with the settings in force when Show was called.
  const Settings current = settings;
  // Held weakly so that a queued show does not extend the ad's life: if the last owner releases it
  // before the next Update, no event is raised at all.
  std::weak_ptr<FullScreenAd> weak = ad;
  deferred_.Post([weak, number, rewarded, current, onReward = std::move(onReward)] {
    // The lock keeps the ad alive through the whole sequence, even if one of its handlers drops
    // the last outside reference.
    auto shown = weak.lock();
    if (!shown) return;
    // Destruction is tested when the queued call runs, so a Destroy between Show and Update ends
    // in the failure event. Its message takes precedence over showError.
    if (shown->IsDestroyed() || current.showFails) {
      const std::string error =
          shown->IsDestroyed() ? "Ad " + std::to_string(number) + " was destroyed." : current.showError;
      if (shown->onFullScreenContentFailed) shown->onFullScreenContentFailed(AdError{error});
      return;
    }
    if (shown->onFullScreenContentOpened) shown->onFullScreenContentOpened();
    if (shown->onImpressionRecorded) shown->onImpressionRecorded();
    if (current.paidMicros != 0 && shown->onPaid) {
      shown->onPaid(AdValue{current.paidMicros, current.currencyCode});
    }
    // The reward comes before the closed event, so a closed handler can already tell whether it
    // was earned.
    if (rewarded && current.rewardEarned && onReward) {
      onReward(AdReward{current.rewardType, current.rewardAmount});
    }
    if (shown->onFullScreenContentClosed) shown->onFullScreenContentClosed();
  });
}

void HeadlessAdvertising::UpdateConsentInfo(const ConsentRequestParameters& parameters, ErrorCallback onUpdated) {
  Record(std::string("UpdateConsentInfo underAge=") + (parameters.tagForUnderAgeOfConsent ? "true" : "false"));
  std::optional<AdError> error;
  if (settings.consentUpdateFails) error = AdError{settings.consentError};
  deferred_.Post([onUpdated = std::move(onUpdated), error] {
    if (onUpdated) onUpdated(error);
  });
}

bool HeadlessAdvertising::IsConsentFormAvailable() const {
  return settings.consentFormAvailable;
}

void HeadlessAdvertising::LoadConsentForm(FormLoaded onLoaded) {
  Record("LoadConsentForm");
  std::shared_ptr<ConsentForm> form;
  std::optional<AdError> error;
  // Either setting leads to the same error, and the form pointer then stays null.
  if (settings.formLoadFails || !settings.consentFormAvailable) {
    error = AdError{"Consent form unavailable."};
  } else {
    form = std::make_shared<Form>(this);
  }
  deferred_.Post([onLoaded = std::move(onLoaded), form, error] {
    if (onLoaded) onLoaded(form, error);
  });
}

ConsentStatus HeadlessAdvertising::GetConsentStatus() const {
  return settings.consentStatus;
}

void HeadlessAdvertising::ShowPrivacyOptionsForm(ErrorCallback onClosed) {
  Record("ShowPrivacyOptionsForm");
  std::optional<AdError> error;
  if (settings.privacyFormFails) error = AdError{"Privacy options form unavailable."};
  deferred_.Post([onClosed = std::move(onClosed), error] {
    if (onClosed) onClosed(error);
  });
}

PrivacyOptionsRequirementStatus HeadlessAdvertising::GetPrivacyOptionsRequirementStatus() const {
  return settings.privacyOptions;
}

void HeadlessAdvertising::ResetConsent() {
  Record("ResetConsent");
  // Consent given before has to be asked for again.
  if (settings.consentStatus == ConsentStatus::Obtained) {
    settings.consentStatus = ConsentStatus::Required;
  }
  // The count restarts, so the full number of form shows is needed again before consent is
  // obtained.
  formShows_ = 0;
}

}  // namespace engine
