/*
 * Loads, shows and pays out full-screen advertisements. At most three are held: an interstitial
 * and a rewarded one in the component, and a video interstitial in a slot shared through the
 * engine. A successful load replaces what its holder has, and its callback stores the new ad
 * before any show. A reward travels from ShowRewarded to the ad's callback, then to a delayed
 * routine that pays and requests the next rewarded ad. Callbacks capture a Ref to the component
 * and check it, because a load or a show can end after the component is gone.
 */
#include "game/presentation/MyBannerAds.h"

#include <cmath>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/services/AdvertisingService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/Services.h"
#include "engine/stores/PreferenceStore.h"
#include "game/common/FirstFight.h"
#include "game/common/GameModeFile.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/common/Wallets.h"
#include "game/presentation/WinBoard.h"

namespace game {

namespace {

// The engine service is looked up by type, so this wrapper gives the video ad an entry of its own.
struct VideoSlot {
  std::shared_ptr<engine::InterstitialAd> ad;
};

}  // namespace

// Returns a reference into the engine's service, so every component works on the same slot and an
// ad loaded by one is still there for the next.
std::shared_ptr<engine::InterstitialAd>& MyBannerAds::FullScreenVideointerstitial() {
  return engine::Engine::CurrentService<VideoSlot>().ad;
}

void MyBannerAds::Start() {
  // Read before the early return, because the video request and show methods test this cached
  // field and not the preference.
  NoCommercial = Stores::Prefs().GetInt("NoCommercial", 0);
  if (GetGameObject().SceneName() != FirstFight::GameScene || FirstFight::IsRunning()) {
    return;
  }
  if (!interstitialAd) {
    LoadInterstitialAd();
  }
  auto& slot = FullScreenVideointerstitial();
  // The slot outlives the component, so an ad left by an earlier one can still be here; it is
  // destroyed to let this fight begin with a fresh request.
  if (slot) {
    engine::Log::Warning("Interstitial fullscreen ad is NOT null, cant initiate function...");
    slot->Destroy();
    slot.reset();
    engine::Log::Warning("Interstitial fullscreen ad destroyed and set to null, proceeding with function again...");
  } else {
    engine::Log::Info("Interstitial fullscreen ad is null, initiating loading function...");
  }
  RequestInterstitialFullScreenVideo();
}

void MyBannerAds::ShowInterstitialAd() {
  if (interstitialAd && !interstitialAd->IsDestroyed()) {
    interstitialAd->Show();
  }
}

void MyBannerAds::ShowFullScreenVideo2() {
  if (NoCommercial != 0) {
    return;
  }
  auto& slot = FullScreenVideointerstitial();
  // An empty slot only starts a load: this call shows nothing, and the ad becomes available to a
  // later call.
  if (!slot) {
    RequestInterstitialFullScreenVideo();
    return;
  }
  slot->Show();
}

void MyBannerAds::LoadInterstitialAd() {
  if (interstitialAd) {
    interstitialAd->Destroy();
    interstitialAd.reset();
  }
  engine::Log::Info("Loading the interstitial ad.");
  engine::AdRequest request;
  request.keywords.push_back(InterstitialKeyword);
  // The load finishes later, so the callback resolves this handle then instead of using a raw this
  // pointer; if the component is gone, the ad is not stored.
  engine::Ref<MyBannerAds> self(this);
  engine::Services::Ads().LoadInterstitial(
      InterstitialUnit, request,
      [self](std::shared_ptr<engine::InterstitialAd> ad, std::optional<engine::AdError> error) {
        if (error || !ad) {
          engine::Log::Error("interstitial ad failed to load an ad with error : {0}",
                             error ? error->message : std::string("no advertisement"));
          return;
        }
        engine::Log::Info("Interstitial ad loaded with response : {0}", ad->ResponseInfo());
        if (MyBannerAds* ads = self.Get()) {
          ads->interstitialAd = ad;
          ads->RegisterInterstitialHandlers(*ad);
        }
      });
}

void MyBannerAds::RequestInterstitialFullScreenVideo() {
  if (NoCommercial != 0) {
    return;
  }
  engine::Log::Info("Requesting interstitial ad...");
  auto& slot = FullScreenVideointerstitial();
  if (slot) {
    engine::Log::Info("Interstitial ad existing, destroying to clear space for new ad...");
    slot->Destroy();
    slot.reset();
  }
  engine::Log::Info("Proceeding to load interstitital ad...");
  engine::Ref<MyBannerAds> self(this);
  engine::Services::Ads().LoadInterstitial(
      InterstitialUnit, engine::AdRequest{},
      [self](std::shared_ptr<engine::InterstitialAd> ad, std::optional<engine::AdError> error) {
        if (error) {
          engine::Log::Error("Interstitial ad failed to load with error: {0}", error->message);
          return;
        }
        if (!ad) {
          engine::Log::Error("Interstitial ad failed to load.");
          return;
        }
        engine::Log::Info("Interstitial ad loaded.");
        // The shared slot takes the ad even when the requesting component is gone; only the
        // handlers, which report through the component, are left out in that case.
        FullScreenVideointerstitial() = ad;
        if (MyBannerAds* ads = self.Get()) {
          ads->RegisterInterstitialHandlers(*ad);
        }
      });
}

// The variant without logging. It does not empty the slot beforehand, so a failed load leaves the
// ad already held in place.
void MyBannerAds::RequestInterstitialFullScreenVideo_Gold() {
  if (NoCommercial != 0) {
    return;
  }
  engine::Ref<MyBannerAds> self(this);
  engine::Services::Ads().LoadInterstitial(
      InterstitialUnit, engine::AdRequest{},
      [self](std::shared_ptr<engine::InterstitialAd> ad, std::optional<engine::AdError> error) {
        if (error || !ad) return;
        FullScreenVideointerstitial() = ad;
        if (MyBannerAds* ads = self.Get()) ads->RegisterInterstitialHandlers(*ad);
      });
}

void MyBannerAds::HideInterstitialAd() {
  if (interstitialAd) {
    interstitialAd->Destroy();
    interstitialAd.reset();
  }
}

// The second name must match one that SendRevenueEvent knows, otherwise the per-type event is
// dropped.
void MyBannerAds::RegisterInterstitialHandlers(engine::FullScreenAd& ad) {
  RegisterFullScreenHandlers(ad, "Interstitial", "Interstitial");
}

void MyBannerAds::RegisterRewardedHandlers(engine::FullScreenAd& ad) {
  RegisterFullScreenHandlers(ad, "Rewarded", "RewardAd");
}

// The logging and revenue handlers of a full-screen ad; `kind` names it in the log lines,
// `revenueType` in its second revenue event (the first goes to "All").
void MyBannerAds::RegisterFullScreenHandlers(engine::FullScreenAd& ad, const std::string& kind,
                                             const std::string& revenueType) {
  // The handlers run long after this call returns, so they capture their strings by value. The
  // paid handler also needs the component to send its events, while the others only log.
  engine::Ref<MyBannerAds> self(this);
  ad.onPaid = [self, kind, revenueType](const engine::AdValue& value) {
    engine::Log::Info("{0} ad paid {1} {2}.", kind, value.valueMicros, value.currencyCode);
    if (MyBannerAds* ads = self.Get()) {
      ads->SendRevenueEvent(static_cast<float>(value.valueMicros), value.currencyCode, "All");
      ads->SendRevenueEvent(static_cast<float>(value.valueMicros), value.currencyCode, revenueType);
    }
  };
  ad.onImpressionRecorded = [kind] { engine::Log::Info("{0} ad recorded an impression.", kind); };
  ad.onClicked = [kind] { engine::Log::Info("{0} ad was clicked.", kind); };
  ad.onFullScreenContentOpened = [kind] { engine::Log::Info("{0} ad full screen content opened.", kind); };
  ad.onFullScreenContentClosed = [kind] { engine::Log::Info("{0} ad full screen content closed.", kind); };
  ad.onFullScreenContentFailed = [kind](const engine::AdError& error) {
    engine::Log::Error("{0} ad failed to open full screen content with error : {1}", kind, error.message);
  };
}

void MyBannerAds::SendRevenueEvent(float adRevenue, const std::string& adCurrency, const std::string& type) {
  // The amount arrives in millionths of the currency unit: 1250000 becomes 1.25.
  const float revenue = adRevenue / 1000000.0f;
  engine::Log::Info("{0}", revenue);
  std::string name;
  if (type == "All") {
    name = "impression_revenue_total";
  } else if (type == "Banner") {
    name = "impression_revenue_banner";
  } else if (type == "Interstitial") {
    name = "impression_revenue_interstitial";
  } else if (type == "RewardAd") {
    name = "impression_revenue_reward_ad";
  } else {
    // An unknown type sends no event, although its amount has been logged by now.
    return;
  }
  engine::Services::Analytics().LogEvent(name, {engine::AnalyticsParameter{"currency", adCurrency},
                                                engine::AnalyticsParameter{"value", static_cast<double>(revenue)}});
}

// Loads a rewarded ad into the single rewardedAd field. The held ad is destroyed first, so the
// field stays empty until the load succeeds, and a failure leaves it empty. A showType of
// Training, Boost, Energy or Double shows the ad as soon as it arrives; an empty one just keeps it
// ready.
void MyBannerAds::RequestRewarded(const std::string& unit, const std::string& showType) {
  if (rewardedAd) {
    rewardedAd->Destroy();
    rewardedAd.reset();
  }
  engine::Log::Info("Loading the rewarded ad.");
  engine::Ref<MyBannerAds> self(this);
  engine::Services::Ads().LoadRewarded(
      unit, engine::AdRequest{},
      [self, showType](std::shared_ptr<engine::RewardedAd> ad, std::optional<engine::AdError> error) {
        if (error || !ad) {
          engine::Log::Error("Rewarded ad failed to load an ad with error : {0}",
                             error ? error->message : std::string("no advertisement"));
          return;
        }
        engine::Log::Info("Rewarded ad loaded with response : {0}", ad->ResponseInfo());
        MyBannerAds* ads = self.Get();
        if (ads == nullptr) {
          return;
        }
        // Must precede the show below: ShowRewarded looks at this field, and finding it empty
        // would request another ad.
        ads->rewardedAd = ad;
        ads->RegisterRewardedHandlers(*ad);
        if (showType == "Training" || showType == "Boost" || showType == "Energy" || showType == "Double") {
          ads->ShowRewarded(showType);
        }
      });
}

void MyBannerAds::LoadRewardedAd() {
  RequestRewarded(RewardedUnit, "");
}

// Uses its own ad unit but the same field as LoadRewardedAd, so whichever load completes last
// supplies the ad that is shown next.
void MyBannerAds::LoadRewardedAd_DoubleReward() {
  RequestRewarded(RewardedUnitDouble, "");
}

// The type is both the reward kind and the request to show the ad once loaded.
void MyBannerAds::LoadRewardedAd_Forced(const std::string& type) {
  RequestRewarded(RewardedUnit, type);
}

void MyBannerAds::ShowRewardAd_DoubleReward() {
  ShowRewarded("Double");
}

void MyBannerAds::ShowRewardedAd_Training() {
  ShowRewarded("Training");
}

void MyBannerAds::ShowRewardedAd_Energy() {
  ShowRewarded("Energy");
}

void MyBannerAds::ShowRewardedAd_Boosts() {
  ShowRewarded("Boost");
}

void MyBannerAds::ShowRewardedAd_Gold() {
  ShowRewarded("Gold");
}

// Shows the held ad and pays for kind when the reward callback comes. With no ad held it opens the
// waiting panel and starts a load: Gold then needs another call to show the ad, while the other
// button kinds show it on arrival.
void MyBannerAds::ShowRewarded(const std::string& kind) {
  if (!rewardedAd) {
    if (kind == "Gold") {
      LoadRewardedAd();
    } else {
      LoadRewardedAd_Forced(kind);
    }
    if (engine::GameObject* panel = waitForAdtoLoadPanel.Get()) {
      panel->SetActive(true);
    }
    return;
  }
  Transcript::Current().Add("Ad: a rewarded advertisement for " + kind);
  engine::Ref<MyBannerAds> self(this);
  // A weak pointer, so that a callback stored by the ad does not keep that ad alive. Comparing it
  // with the held ad later means a newer ad loaded in the meantime is not discarded.
  std::weak_ptr<engine::RewardedAd> shown = rewardedAd;
  rewardedAd->Show([self, kind, shown](const engine::AdReward& reward) {
    engine::Log::Info("Rewarded ad granted a reward: {0}", reward.amount);
    MyBannerAds* ads = self.Get();
    if (ads == nullptr) {
      return;
    }
    // Paid once: the advertisement that earned is no longer held.
    if (auto earned = shown.lock(); earned && ads->rewardedAd == earned) {
      earned->Destroy();
      ads->rewardedAd.reset();
    }
    // Double pays from the fight's stored amounts and so has its own routine; the other kinds pay
    // a fixed grant, and a name without a grant pays nothing.
    if (kind == "Double") {
      ads->OnDoubleRewardEarned();
    } else if (const auto grant = RewardGrants::KindNamed(kind)) {
      ads->StartRoutine(ads->GetRewardDelay(*grant));
    }
  });
}

engine::Routine MyBannerAds::GetRewardDelay(RewardKind kind) {
  co_await engine::WaitForSeconds(RewardGrants::WaitSeconds);
  RewardGrants::Pay(kind, boostAdPanel.Get());
  // The held ad was used up by the reward, so the next one is requested shortly after the payment.
  StartRoutine(GetAllAdsDelay(0.1f, "RewardAd"));
}

// Rounds to the nearest whole number: 33 gives 9.9 and so 10.
std::int32_t MyBannerAds::ThirtyPercent(std::int32_t amount) {
  return engine::Mathf::RoundToInt(static_cast<float>(amount) * 0.3f);
}

// Adds the silver a second time, but only 30 percent of the gold and ability points. Silver and
// gold depend on their lines being active on the results board, while ability points need Career
// mode and a positive amount. Outside the fight scene nothing is paid.
void MyBannerAds::PayDoubleReward(std::int32_t silver, std::int32_t gold, std::int32_t abilityPoints,
                                  const std::string& mode) {
  if (GetGameObject().SceneName() != FirstFight::GameScene) {
    return;
  }
  auto& prefs = Stores::Prefs();
  if (mode == "Career" && abilityPoints > 0) {
    const std::int32_t bonus = ThirtyPercent(abilityPoints);
    Wallets::Add("AbillityPoints", bonus);
    prefs.SetInt("AdPoints_AP", bonus + 20);
  }
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  // Returns null for a missing canvas, a missing child or one that is hidden, so each payment
  // below needs a single test.
  auto activeUnderCanvas = [canvas](const char* path) -> engine::GameObject* {
    if (canvas == nullptr) {
      return nullptr;
    }
    engine::Transform* t = TransformDeepChildExtension::FindDeepChild(canvas->GetTransform(), path);
    return t != nullptr && t->GetGameObject().ActiveInHierarchy() ? &t->GetGameObject() : nullptr;
  };
  if (engine::GameObject* totalPoints = activeUnderCanvas("WinBoard/TotalPoints")) {
    // With silver at 300 the wallet gains 300 more, while the board and the stored amount both
    // become 600.
    Wallets::Add("Silver", silver);
    WinBoard::SetText(*totalPoints, std::to_string(2 * silver));
    prefs.SetInt("AdPoints_Silver", 2 * silver);
  }
  if (engine::GameObject* totalGold = activeUnderCanvas("WinBoard/TotalGold"); totalGold != nullptr && gold > 0) {
    const std::int32_t bonus = ThirtyPercent(gold);
    Wallets::Add("Gold", bonus);
    // With 10 gold stored the bonus is 3 and the board shows 13; the stored gold itself is not
    // rewritten here.
    WinBoard::SetText(*totalGold, std::to_string(prefs.GetInt("AdPoints_Gold", 0) + bonus));
  }
  if (engine::GameObject* board = engine::GameObject::Find("WinBoard")) {
    if (WinBoard* winBoard = board->GetComponent<WinBoard>()) {
      if (engine::GameObject* button = winBoard->doubleAdBtn.Get()) {
        // With the button gone, the same result cannot be doubled again from the board.
        button->SetActive(false);
      }
    }
  }
}

void MyBannerAds::OnDoubleRewardEarned() {
  StartRoutine(GetRewardDelayDoubleReward());
}

engine::Routine MyBannerAds::GetRewardDelayDoubleReward() {
  // The amounts and the mode are read before the wait, so changes made to them during it do not
  // alter what is paid.
  auto& prefs = Stores::Prefs();
  const std::int32_t silver = prefs.GetInt("AdPoints_Silver", 0);
  const std::int32_t gold = prefs.GetInt("AdPoints_Gold", 0);
  const std::int32_t abilityPoints = prefs.GetInt("AdPoints_AP", 0);
  const std::string mode = GameModeFile::Read();
  co_await engine::WaitForSeconds(0.15f);
  PayDoubleReward(silver, gold, abilityPoints, mode);
  StartRoutine(GetAllAdsDelay(0.1f, "RewardAd"));
}

// The type is taken by value because the routine suspends: a reference to the caller's temporary
// string would dangle after the wait. An unknown type loads nothing.
engine::Routine MyBannerAds::GetAllAdsDelay(float waitTime, std::string type) {
  co_await engine::WaitForSeconds(waitTime);
  if (type == "RewardAd") {
    LoadRewardedAd();
  } else if (type == "InterstitialAd") {
    LoadInterstitialAd();
  } else if (type == "VideoInterstitialAd") {
    RequestInterstitialFullScreenVideo();
  }
}

}  // namespace game
