/*
 * Checks when advertisements are requested, shown or withheld, and what revenue events and bonus
 * amounts come out, against headless services that record their calls. A load finishes only when
 * the services are updated, so a test calls Deliver() between requesting an advertisement and
 * expecting it. Interstitials live on the component, while the full-screen video sits in a static
 * slot shared by all instances, which the fixture empties around each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/HeadlessAdvertising.h"
#include "engine/services/HeadlessAnalytics.h"
#include "engine/services/Services.h"
#include "game/presentation/MyBannerAds.h"
#include "tests/game/support/TempStores.h"

using game::MyBannerAds;

namespace {

class MyBannerAdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Services::Reset();
    MyBannerAds::FullScreenVideointerstitial().reset();
    ads = engine::GameObject::Create("Ads")->AddComponent<MyBannerAds>();
  }
  // The static slot outlives the fixture. Emptying it here releases the advertisement while the
  // engine member still exists, since members are destroyed only after TearDown.
  void TearDown() override { MyBannerAds::FullScreenVideointerstitial().reset(); }

  engine::HeadlessAdvertising& Service() { return *engine::Services::HeadlessAds(); }
  void Deliver() { engine::Services::Update(0.0f, 0.0f); }

  engine::Engine engine;
  gametest::TempStores stores;
  MyBannerAds* ads = nullptr;
};

}  // namespace

TEST_F(MyBannerAdsTest, InterstitialShowsOnlyOnceLoaded) {
  // With nothing loaded, the call shows nothing and requests nothing on its own behalf that would
  // be shown later.
  ads->ShowInterstitialAd();
  EXPECT_EQ(Service().CountCalls("ShowInterstitial"), 0);
  ads->LoadInterstitialAd();
  EXPECT_EQ(Service().CountCalls("LoadInterstitial interstitial-main keywords=sports"), 1);
  Deliver();
  ASSERT_TRUE(ads->interstitialAd);
  ads->ShowInterstitialAd();
  ads->ShowInterstitialAd();
  EXPECT_EQ(Service().CountCalls("ShowInterstitial"), 2) << "the same advertisement shows at every call";
}

TEST_F(MyBannerAdsTest, VideoWithAnEmptySlotIsOnlyRequested) {
  // An empty slot turns the first call into a request. Delivery fills the slot, and it takes a
  // second call to show the video.
  ads->ShowFullScreenVideo2();
  EXPECT_EQ(Service().CountCalls("LoadInterstitial interstitial-main keywords="), 1);
  EXPECT_EQ(Service().CountCalls("ShowInterstitial"), 0);
  Deliver();
  ASSERT_TRUE(MyBannerAds::FullScreenVideointerstitial());
  ads->ShowFullScreenVideo2();
  EXPECT_EQ(Service().CountCalls("ShowInterstitial"), 1);
}

TEST_F(MyBannerAdsTest, AdsOffShowsAndRequestsNoVideo) {
  // The switch has to stop both routes to a load: the one a show call makes for an empty slot and
  // the direct request.
  ads->NoCommercial = 1;
  ads->ShowFullScreenVideo2();
  ads->RequestInterstitialFullScreenVideo();
  EXPECT_EQ(Service().CountCalls("LoadInterstitial"), 0);
}

TEST_F(MyBannerAdsTest, FailedLoadIsOnlyLogged) {
  // Set before the load is delivered, so the slot stays empty and the later show call has nothing
  // to present.
  Service().settings.loadSucceeds = false;
  ads->LoadInterstitialAd();
  Deliver();
  EXPECT_FALSE(ads->interstitialAd);
  ads->ShowInterstitialAd();
  EXPECT_EQ(Service().CountCalls("ShowInterstitial"), 0);
}

TEST_F(MyBannerAdsTest, RevenueGoesOutAsTwoEvents) {
  ads->SendRevenueEvent(1234567.0f, "EUR", "All");
  ads->SendRevenueEvent(1234567.0f, "EUR", "Interstitial");
  // A format that is neither of the two above adds no event, so three calls leave two.
  ads->SendRevenueEvent(1234567.0f, "EUR", "Other");
  const auto& events = engine::Services::HeadlessAnalyticsService()->Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, "impression_revenue_total");
  EXPECT_EQ(events[1].name, "impression_revenue_interstitial");
  for (const auto& e : events) {
    ASSERT_EQ(e.parameters.size(), 2u);
    EXPECT_EQ(e.parameters[0].name, "currency");
    EXPECT_EQ(std::get<std::string>(e.parameters[0].value), "EUR");
    EXPECT_EQ(e.parameters[1].name, "value");
    // The amount is divided by a million in single precision and then widened to double. 1.234567
    // has no exact float, and these are the digits of the nearest one.
    EXPECT_DOUBLE_EQ(std::get<double>(e.parameters[1].value), 1.2345670461654663);
  }
}

TEST(MyBannerAdsDouble, ThirtyPercentRoundsHalfToEven) {
  struct Case {
    int amount, bonus;
  };
  // 125 * 0.3 = 37.5 -> 38; 35 * 0.3 = 10.5 -> 10; 45 * 0.3 is 13.500000953674316 in single precision -> 14.
  for (Case c : {Case{125, 38}, Case{35, 10}, Case{45, 14}, Case{20, 6}, Case{0, 0}, Case{5, 2}}) {
    EXPECT_EQ(MyBannerAds::ThirtyPercent(c.amount), c.bonus) << c.amount;
  }
}
