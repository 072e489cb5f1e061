/*
 * Plays load, show and consent flows against the headless advertising service. Each test adjusts
 * `ads.settings`, makes a request and calls `ads.Update()`, which is when the callbacks run;
 * checks placed before that call make sure nothing is answered early. Ad events collect as text in
 * `events`, so a whole show can be compared as one ordered list, and the service's own call log
 * shows what it was asked to do.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/services/HeadlessAdvertising.h"

namespace engine {
namespace {

// GoogleTest builds a new fixture for each test, so settings, the call log and `events` start
// fresh and no test depends on another.
class AdvertisingTest : public ::testing::Test {
 protected:
  // Hooks every event of an ad into `events`.
  void Watch(FullScreenAd& ad) {
    ad.onFullScreenContentOpened = [this] { events.push_back("opened"); };
    ad.onImpressionRecorded = [this] { events.push_back("impression"); };
    ad.onClicked = [this] { events.push_back("clicked"); };
    ad.onPaid = [this](const AdValue& value) {
      events.push_back("paid " + std::to_string(value.valueMicros) + " " + value.currencyCode);
    };
    ad.onFullScreenContentClosed = [this] { events.push_back("closed"); };
    ad.onFullScreenContentFailed = [this](const AdError& e) { events.push_back("failed " + e.message); };
  }

  // Loads an ad in one step for tests that are about showing it. The callback writes to a local by
  // reference, so the Update() here has to deliver the answer before the function returns. The
  // result is null if the callback brought no ad.
  std::shared_ptr<RewardedAd> LoadRewarded() {
    std::shared_ptr<RewardedAd> loaded;
    ads.LoadRewarded("rewarded-unit", {},
                     [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) { loaded = std::move(ad); });
    ads.Update();
    return loaded;
  }

  HeadlessAdvertising ads;
  std::vector<std::string> events;
};

TEST_F(AdvertisingTest, LoadAnswersOnTheNextUpdate) {
  std::shared_ptr<InterstitialAd> loaded;
  bool called = false;
  ads.LoadInterstitial("inter-unit", AdRequest{{"fight", "sport"}},
                       [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
                         called = true;
                         loaded = std::move(ad);
                         EXPECT_FALSE(error.has_value());
                       });
  // The answer must not arrive inside the load call itself, even though the headless service has
  // nothing to wait for.
  EXPECT_FALSE(called);
  ads.Update();
  ASSERT_TRUE(called);
  ASSERT_NE(loaded, nullptr);
  EXPECT_NE(loaded->ResponseInfo().find("inter-unit"), std::string::npos);
  // The log joins the keywords with a comma and no space: {"fight", "sport"} reads as
  // "keywords=fight,sport".
  EXPECT_EQ(ads.Calls().at(0), "LoadInterstitial inter-unit keywords=fight,sport");
}

TEST_F(AdvertisingTest, LoadFailureAndNoFill) {
  ads.settings.loadSucceeds = false;
  ads.settings.loadError = "Network error";
  std::optional<AdError> error;
  // Starts as true so that a callback that never ran fails the check below.
  bool gotAd = true;
  ads.LoadRewarded("u", {}, [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError> e) {
    gotAd = ad != nullptr;
    error = e;
  });
  ads.Update();
  EXPECT_FALSE(gotAd);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->message, "Network error");

  ads.settings.loadSucceeds = true;
  // No fill is a third outcome beside success and failure: the callback gets neither an ad nor an
  // error. A caller that tests only the error would go on with a null ad.
  ads.settings.noFill = true;
  bool called = false;
  ads.LoadInterstitial("u", {}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> e) {
    called = true;
    EXPECT_EQ(ad, nullptr);
    EXPECT_FALSE(e.has_value());
  });
  ads.Update();
  EXPECT_TRUE(called);
}

TEST_F(AdvertisingTest, ShownRewardedAdRunsItsEventsInOrder) {
  ads.settings.paidMicros = 1234567;
  ads.settings.currencyCode = "EUR";
  ads.settings.rewardAmount = 10;
  auto ad = LoadRewarded();
  ASSERT_NE(ad, nullptr);
  // The handlers have to be in place before the Update() that plays the show, because the events
  // are delivered there.
  Watch(*ad);
  ad->Show([this](const AdReward& reward) {
    // The cast keeps the text a whole number, so an amount of 10 gives "reward 10" without
    // decimals.
    events.push_back("reward " + std::to_string(static_cast<int>(reward.amount)));
  });
  EXPECT_TRUE(events.empty());
  ads.Update();
  // One Update() plays the whole show. The reward comes before "closed", so game code can rely on
  // having it when the ad goes away, and the paid value arrives unconverted.
  const std::vector<std::string> expected = {"opened", "impression", "paid 1234567 EUR", "reward 10", "closed"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(ads.CountCalls("ShowRewarded"), 1);
}

TEST_F(AdvertisingTest, NoRewardNoPaidAndDestroyedAds) {
  ads.settings.rewardEarned = false;
  auto ad = LoadRewarded();
  Watch(*ad);
  bool rewarded = false;
  ad->Show([&](const AdReward&) { rewarded = true; });
  ads.Update();
  EXPECT_FALSE(rewarded);
  // There is no "paid" entry because this test leaves `paidMicros` at its default.
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "closed"}));

  events.clear();
  ad->Destroy();
  EXPECT_TRUE(ad->IsDestroyed());
  // Showing a destroyed ad is answered through the failure event on the next update, and a null
  // reward callback is accepted here. The handlers set by Watch() still work after Destroy().
  ad->Show(nullptr);
  ads.Update();
  ASSERT_EQ(events.size(), 1u);
  // rfind with position 0 is a prefix test: it ties the check to "failed" and leaves the message
  // text open.
  EXPECT_EQ(events[0].rfind("failed", 0), 0u);
  EXPECT_EQ(ads.CountCalls("Destroy"), 1);
}

TEST_F(AdvertisingTest, ConsentFormShownUntilConsentIsObtained) {
  ads.settings.consentStatus = ConsentStatus::Required;
  // The first show leaves the status at Required and the second one turns it to Obtained, which
  // gives the two rounds expected below.
  ads.settings.formShowsUntilObtained = 2;
  // Starts with an error in it, so an empty value afterwards proves that the callback ran and
  // reported success.
  std::optional<AdError> updateError{AdError{"unset"}};
  ads.UpdateConsentInfo(ConsentRequestParameters{false}, [&](std::optional<AdError> e) { updateError = e; });
  ads.Update();
  EXPECT_FALSE(updateError.has_value());
  EXPECT_EQ(ads.Calls().back(), "UpdateConsentInfo underAge=false");
  ASSERT_TRUE(ads.IsConsentFormAvailable());

  int shows = 0;
  // The limit of 3 is one more than the two shows needed. It keeps the test from looping forever
  // if consent were never obtained, and still lets a surplus show be counted.
  for (int round = 0; round < 3 && ads.GetConsentStatus() == ConsentStatus::Required; ++round) {
    std::shared_ptr<ConsentForm> form;
    ads.LoadConsentForm([&](std::shared_ptr<ConsentForm> f, std::optional<AdError>) { form = f; });
    ads.Update();
    ASSERT_NE(form, nullptr);
    bool closed = false;
    ConsentStatus statusAtClose = ConsentStatus::Unknown;
    form->Show([&](std::optional<AdError> e) {
      closed = !e.has_value();
      // Read inside the callback to check the order: the new status must already be in place when
      // the form reports that it closed. In round two both reads give Obtained.
      statusAtClose = ads.GetConsentStatus();
    });
    ++shows;
    // The form is still open until the next update: consent is not given yet.
    EXPECT_EQ(ads.GetConsentStatus(), ConsentStatus::Required);
    ads.Update();
    EXPECT_TRUE(closed);
    EXPECT_EQ(statusAtClose, ads.GetConsentStatus());
  }
  EXPECT_EQ(shows, 2);
  EXPECT_EQ(ads.GetConsentStatus(), ConsentStatus::Obtained);

  ads.ResetConsent();
  EXPECT_EQ(ads.GetConsentStatus(), ConsentStatus::Required);
}

TEST_F(AdvertisingTest, ConsentErrorsAndPrivacyOptions) {
  ads.settings.consentUpdateFails = true;
  std::optional<AdError> error;
  ads.UpdateConsentInfo({}, [&](std::optional<AdError> e) { error = e; });
  ads.Update();
  EXPECT_TRUE(error.has_value());

  ads.settings.privacyOptions = PrivacyOptionsRequirementStatus::Required;
  ads.settings.privacyFormFails = true;
  // Clears the error left by the consent update, which would otherwise satisfy the next check by
  // itself.
  error.reset();
  ads.ShowPrivacyOptionsForm([&](std::optional<AdError> e) { error = e; });
  ads.Update();
  EXPECT_TRUE(error.has_value());
  // A form that failed to show does not change the requirement.
  EXPECT_EQ(ads.GetPrivacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::Required);

  ads.settings.formLoadFails = true;
  bool gotForm = true;
  ads.LoadConsentForm([&](std::shared_ptr<ConsentForm> f, std::optional<AdError> e) {
    gotForm = f != nullptr;
    error = e;
  });
  ads.Update();
  EXPECT_FALSE(gotForm);
  EXPECT_TRUE(error.has_value());
}

// The shared_ptr keeps the ad alive after the inner scope has destroyed the service that made it.
// Show() and Destroy() must then manage without that service, and Destroy() must still mark the
// ad.
TEST_F(AdvertisingTest, AdOutlivingItsServiceIsHarmless) {
  std::shared_ptr<InterstitialAd> ad;
  {
    HeadlessAdvertising shortLived;
    shortLived.LoadInterstitial("u", {}, [&](std::shared_ptr<InterstitialAd> a, std::optional<AdError>) { ad = a; });
    shortLived.Update();
  }
  ASSERT_NE(ad, nullptr);
  ad->Show();
  ad->Destroy();
  EXPECT_TRUE(ad->IsDestroyed());
}

}  // namespace
}  // namespace engine
