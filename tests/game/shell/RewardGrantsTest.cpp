/*
 * Plays the rewarded advertisements, the consent flow and the online check frame by frame and
 * checks what they leave behind. The fixture sets up one MyBannerAds with its two panels in the
 * Stand scene. A test then presses a reward button or adds a component, steps frames or seconds,
 * and reads the stored preferences and the headless service's call log. Both persist through a
 * test, so loops over several cases take a count beforehand or reset the services before each
 * case.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Network.h"
#include "engine/services/HeadlessAdvertising.h"
#include "engine/services/Services.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/CooldownTimer.h"
#include "game/presentation/MyBannerAds.h"
#include "game/shell/AdsSystem.h"
#include "game/shell/CheckIfCommercialsOff.h"
#include "game/shell/CheckOnline.h"
#include "game/shell/GDPR_Consent.h"
#include "game/shell/check_online.h"
#include "tests/game/shell/ShellSceneFixture.h"

using engine::GameObject;
using game::MyBannerAds;

namespace {

// Both panels start inactive, so finding one active later proves that the component switched it
// on. One frame passes after the wiring and before the test body.
class RewardGrantsTest : public gametest::ShellSceneTest {
 protected:
  RewardGrantsTest() {
    Enter("Stand");
    ads = GameObject::Create("Commercial_ADS")->AddComponent<MyBannerAds>();
    wait = GameObject::Create("Loading Ad");
    wait->SetActive(false);
    boostPanel = GameObject::Create("Boost Reward Panel");
    boostPanel->SetActive(false);
    ads->waitForAdtoLoadPanel = wait;
    ads->boostAdPanel = boostPanel;
    StepFrame();
  }
  // Looked up on each call rather than kept, so that no reference is carried across the
  // Services::Reset calls in the consent tests.
  engine::HeadlessAdvertising& Service() { return *engine::Services::HeadlessAds(); }
  static engine::PreferenceStore& Prefs() { return engine::Stores::Prefs(); }
  // Presses the reward button of the kind.
  void Press(const std::string& kind) {
    // The strings are those of the case tables below; any other string presses nothing.
    if (kind == "Training") ads->ShowRewardedAd_Training();
    if (kind == "Gold") ads->ShowRewardedAd_Gold();
    if (kind == "Energy") ads->ShowRewardedAd_Energy();
    if (kind == "Boost") ads->ShowRewardedAd_Boosts();
  }

  MyBannerAds* ads = nullptr;
  GameObject* wait = nullptr;
  GameObject* boostPanel = nullptr;
};

// With no advertisement held, a press raises the wait panel and starts a load, and nothing is
// shown until the next frame. Training, Energy and Boost then show the advertisement by
// themselves, while Gold only keeps it for a second press.
TEST_F(RewardGrantsTest, ANoneHeldPressLoadsAndShowsOnArrivalExceptForGold) {
  struct Case {
    const char* kind;
    bool shownOnArrival;
  };
  for (const Case& c : {Case{"Training", true}, Case{"Energy", true}, Case{"Boost", true}, Case{"Gold", false}}) {
    ads->rewardedAd.reset();
    wait->SetActive(false);
    // The call log runs on through the loop, so each case is measured from its own starting count.
    const int shows = Service().CountCalls("ShowRewarded");
    Press(c.kind);
    EXPECT_TRUE(wait->ActiveSelf()) << c.kind;
    EXPECT_EQ(Service().CountCalls("ShowRewarded"), shows) << c.kind;
    StepFrame();
    // Only Gold has to hold the advertisement here; the others pass either way because theirs has
    // already gone on to be shown.
    EXPECT_TRUE(ads->rewardedAd || c.shownOnArrival) << c.kind << ": held after the load";
    EXPECT_EQ(Service().CountCalls("ShowRewarded"), shows + (c.shownOnArrival ? 1 : 0)) << c.kind;
    // Long enough for the payout and the reload of this case to finish before the next one begins.
    StepSeconds(0.5f);
  }
}

// The grants are 10 gold (1224 to 1234), 1 training ticket (0 to 1), 1 energy (4 to 5) and 5
// boosts (3 to 8). Only the ticket and the boost raise _ChangedData.
TEST_F(RewardGrantsTest, EachKindPaysItsGrantAndReloads) {
  Prefs().SetInt("Gold", 1224);
  Prefs().SetInt("Boosts", 3);
  Prefs().SetInt(game::CooldownTimer::EnergyKey, 4);
  GameObject* goldCounter = GameObject::Create("Gold");
  auto* goldText = goldCounter->AddComponent<engine::Text>();
  struct Case {
    const char* kind;
    const char* wallet;
    int after;
    int changedData;
  };
  for (const Case& c : {Case{"Gold", "Gold", 1234, 0}, Case{"Training", "TrainingTickets", 1, 1},
                        Case{"Energy", game::CooldownTimer::EnergyKey, 5, 0}, Case{"Boost", "Boosts", 8, 1}}) {
    // Cleared for each case, otherwise the flag raised by Training would still stand when Energy
    // expects 0.
    Prefs().SetInt("_ChangedData", 0);
    ads->LoadRewardedAd();
    StepFrame();
    ASSERT_TRUE(ads->rewardedAd) << c.kind;
    // Counted after the first load, so the one extra load expected below is the reload that
    // follows the payout.
    const int loads = Service().CountCalls("LoadRewarded");
    Press(c.kind);
    StepFrame();  // shown and earned
    EXPECT_FALSE(ads->rewardedAd) << c.kind << ": the earning advertisement is dropped at once";
    // The payout falls due 0.15 s after the reward is earned: at about 0.1 s the balance is still
    // the old one, at about 0.2 s it has changed.
    StepSeconds(0.1f);
    EXPECT_NE(Prefs().GetInt(c.wallet), c.after) << c.kind << ": not before 0.15 s";
    StepSeconds(0.1f);
    EXPECT_EQ(Prefs().GetInt(c.wallet), c.after) << c.kind;
    EXPECT_EQ(Prefs().GetInt("_ChangedData"), c.changedData) << c.kind;
    StepSeconds(0.2f);
    EXPECT_EQ(Service().CountCalls("LoadRewarded"), loads + 1) << c.kind << ": the next one is requested";
  }
  // The counter was never handed to the component, yet it shows the new balance, with a dot
  // between the thousands.
  EXPECT_EQ(goldText->GetText(), "1.234");
  EXPECT_TRUE(boostPanel->ActiveSelf());
}

// The first advertisement is dropped when it is earned, so the second press finds none held and
// starts a load. Gold does not show on arrival, which leaves one showing and one grant of 10.
TEST_F(RewardGrantsTest, APressDuringTheWaitLoadsAnotherAdAndPaysOnce) {
  Prefs().SetInt("Gold", 0);
  ads->LoadRewardedAd();
  StepFrame();
  ads->ShowRewardedAd_Gold();
  StepFrame();
  ads->ShowRewardedAd_Gold();  // during the 0.15 s wait
  EXPECT_TRUE(wait->ActiveSelf());
  StepSeconds(1.0f);
  EXPECT_EQ(Prefs().GetInt("Gold"), 10);
  EXPECT_EQ(Service().CountCalls("ShowRewarded"), 1);
}

TEST_F(RewardGrantsTest, AnAdClosedBeforeItsRewardStaysHeld) {
  Service().settings.rewardEarned = false;
  ads->LoadRewardedAd();
  StepFrame();
  // Keeps the handle so that the check below can tell this very advertisement from a freshly
  // loaded one.
  auto held = ads->rewardedAd;
  ads->ShowRewardedAd_Gold();
  StepSeconds(0.5f);
  EXPECT_EQ(ads->rewardedAd, held);
  EXPECT_EQ(Prefs().GetInt("Gold"), 0);
}

TEST_F(RewardGrantsTest, TheOlderComponentPaysByNameWithoutAReload) {
  auto* system = GameObject::Create("AdsSystem")->AddComponent<game::AdsSystem>();
  // The two calls together add 10 gold, as much as one Gold press on MyBannerAds, and neither
  // requests a load.
  system->GetReward("Gold");
  system->GetReward("Coins");
  StepSeconds(0.5f);
  EXPECT_EQ(Prefs().GetInt("Gold"), 10);
  EXPECT_EQ(Service().CountCalls("LoadRewarded"), 0);
}

// The consent flow against the stand-in's answers.
TEST_F(RewardGrantsTest, ConsentFormShownWhileRequired) {
  struct Case {
    engine::ConsentStatus status;
    bool updateFails;
    int showsUntilObtained;
    int formShows;
  };
  // A form is loaded once up front and again after each showing, so two showings need three loads.
  // When consent is not required the one loaded form stays unshown. When the update fails no form
  // is loaded, but the service is still initialized.
  for (const Case& c :
       {Case{engine::ConsentStatus::Required, false, 1, 1}, Case{engine::ConsentStatus::Required, false, 2, 2},
        Case{engine::ConsentStatus::NotRequired, false, 1, 0}, Case{engine::ConsentStatus::Required, true, 1, 0}}) {
    // Starts the call log afresh, since the counts below are exact and not relative.
    engine::Services::Reset();
    Service().settings.consentStatus = c.status;
    Service().settings.consentUpdateFails = c.updateFails;
    Service().settings.formShowsUntilObtained = c.showsUntilObtained;
    GameObject* object = GameObject::Create("Consent");
    object->AddComponent<game::GDPR_Consent>();
    StepSeconds(0.5f);
    EXPECT_TRUE(Service().Initialized());
    EXPECT_EQ(Service().CountCalls("UpdateConsentInfo underAge=false"), 1);
    EXPECT_EQ(Service().CountCalls("ShowConsentForm"), c.formShows) << c.showsUntilObtained;
    EXPECT_EQ(Service().CountCalls("LoadConsentForm"), c.updateFails ? 0 : c.formShows + 1);
    GameObject::DestroyImmediate(object);
  }
}

TEST_F(RewardGrantsTest, PrivacyButtonFollowsTheRequirementAfterItsForm) {
  engine::Services::Reset();
  auto* button = GameObject::Create("Privacy")->AddComponent<engine::Button>();
  auto* consent = GameObject::Create("Consent")->AddComponent<game::GDPR_Consent>();
  consent->_privacyButton = button;
  StepFrame();
  EXPECT_FALSE(button->Interactable());
  Service().settings.privacyOptions = engine::PrivacyOptionsRequirementStatus::Required;
  // Invoke raises the event directly, so the click goes through although the button is not
  // interactable at this point. The new requirement shows on the button after the form.
  button->OnClick().Invoke();
  StepFrame();
  EXPECT_EQ(Service().CountCalls("ShowPrivacyOptionsForm"), 1);
  EXPECT_TRUE(button->Interactable());
}

TEST_F(RewardGrantsTest, OnlineRequirementOnlyWhileAdsAreOn) {
  struct Case {
    int noCommercial;
    engine::Reachability reach;
    bool border, offlineShown, leftForTheMenu;
  };
  for (const Case& c : {Case{0, engine::Reachability::NotReachable, true, true, true},
                        Case{0, engine::Reachability::ReachableViaCarrierDataNetwork, false, false, false},
                        Case{1, engine::Reachability::NotReachable, false, true, false}}) {
    // Every case needs Stand to be active again, because the first one ends in MainMenu.
    Enter("Stand");
    GameObject* border = GameObject::Create("No Internet");
    border->SetActive(false);
    // Left active on purpose: with ads on and a connection it must be hidden, with ads off it must
    // stay untouched.
    GameObject* offline = GameObject::Create("Offline");
    Prefs().SetInt("NoCommercial", c.noCommercial);
    engine::Network::Settings().reachability = c.reach;
    auto* check = GameObject::Create("Check")->AddComponent<game::CheckOnline>();
    check->NoInternetBorderGO = border;
    check->OfflineGO = {offline};
    GameObject::Create("Back")->AddComponent<game::check_online>();
    GameObject* adsOnly = GameObject::Create("Ads Only");
    adsOnly->AddComponent<game::CheckIfCommercialsOff>();
    StepFrame();
    StepFrame();
    EXPECT_EQ(Active(), c.leftForTheMenu ? "MainMenu" : "Stand") << c.noCommercial;
    if (c.leftForTheMenu) continue;
    EXPECT_EQ(border->ActiveSelf(), c.border) << c.noCommercial;
    EXPECT_EQ(offline->ActiveSelf(), c.offlineShown) << c.noCommercial << ": ads off leaves it as the scene has it";
    EXPECT_EQ(adsOnly->ActiveSelf(), c.noCommercial != 1);
  }
  // The setting is shared by the whole process, so the last case's NotReachable must not outlive
  // this test.
  engine::Network::Settings().reachability = engine::Reachability::ReachableViaLocalAreaNetwork;
}

}  // namespace
