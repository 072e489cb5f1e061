/*
 * Checks what MyBannerAds pays when the reward on the results board is doubled, and which ads it
 * requests when it starts. The fixture builds the board objects by name and puts the amounts of
 * the fight (the AdPoints keys) and the player's balances into the preferences. The payout then
 * runs, through the delayed routine or by a direct call with amounts and mode, and balances,
 * AdPoints values and board texts are read back. The last two tests set up their own content,
 * since their results depend on the running scene.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Transform.h"
#include "engine/services/HeadlessAdvertising.h"
#include "engine/services/Services.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Text.h"
#include "game/common/GameModeFile.h"
#include "game/presentation/MyBannerAds.h"
#include "game/presentation/WinBoard.h"
#include "tests/game/support/GameContentFixture.h"

using engine::GameObject;

namespace {

GameObject* Child(GameObject* parent, const std::string& name) {
  GameObject* child = GameObject::Create(name);
  child->GetTransform().SetParent(&parent->GetTransform(), false);
  return child;
}

// The results board under "Canvas" with its two totals and the double-reward button.
class DoubleRewardTest : public ::testing::Test {
 protected:
  DoubleRewardTest() {
    engine::Services::Reset();
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* boardObject = Child(canvas, "WinBoard");
    board = boardObject->AddComponent<game::WinBoard>();
    board->SetEnabled(false);  // only its objects are used here: its own start pays a reward
    silverText = Child(boardObject, "TotalPoints")->AddComponent<engine::Text>();
    goldText = Child(boardObject, "TotalGold")->AddComponent<engine::Text>();
    button = Child(boardObject, "DoubleButton");
    board->doubleAdBtn = button;
    ads = GameObject::Create("Ads")->AddComponent<game::MyBannerAds>();
    auto& prefs = engine::Stores::Prefs();
    prefs.SetInt("AdPoints_Silver", 150);
    prefs.SetInt("AdPoints_Gold", 125);
    prefs.SetInt("AdPoints_AP", 20);
    prefs.SetInt("Silver", 1000);
    prefs.SetInt("Gold", 50);
    prefs.SetInt("AbillityPoints", 3);
  }

  // Has to stay a member that is built before the constructor body runs, because the body already
  // creates objects and writes preferences.
  gametest::GameContentFixture content;
  game::WinBoard* board = nullptr;
  engine::Text* silverText = nullptr;
  engine::Text* goldText = nullptr;
  GameObject* button = nullptr;
  game::MyBannerAds* ads = nullptr;
};

}  // namespace

// Silver is paid again in full: 1000 + 150 = 1150, and the board total becomes 150 + 150 = 300.
// Gold and ability points gain 30 percent: 125 gives 37.5, paid as 38, so 50 becomes 88 and the
// board shows 163; 20 gives 6, so 3 becomes 9. AdPoints_Silver and AdPoints_AP take over the new
// totals, while AdPoints_Gold stays at 125.
TEST_F(DoubleRewardTest, CareerWinPaysSilverAgainAndThirtyPercent) {
  game::GameModeFile::Write("Career");
  engine::HeadlessDriver driver(content.engine, 0.05f);
  ads->StartRoutine(ads->GetRewardDelayDoubleReward());
  // Two frames of 0.05 s make 0.10 s, which is still short of the 0.15 s delay.
  driver.StepFrames(2);
  EXPECT_EQ(engine::Stores::Prefs().GetInt("Silver"), 1000) << "nothing is paid before 0.15 s";
  driver.StepSeconds(0.2f);
  auto& prefs = engine::Stores::Prefs();
  EXPECT_EQ(prefs.GetInt("Silver"), 1150);
  EXPECT_EQ(silverText->GetText(), "300");
  EXPECT_EQ(prefs.GetInt("AdPoints_Silver"), 300);
  EXPECT_EQ(prefs.GetInt("Gold"), 88);
  EXPECT_EQ(goldText->GetText(), "163");
  EXPECT_EQ(prefs.GetInt("AdPoints_Gold"), 125);
  EXPECT_EQ(prefs.GetInt("AbillityPoints"), 9);
  EXPECT_EQ(prefs.GetInt("AdPoints_AP"), 26);
  EXPECT_FALSE(button->ActiveSelf());
  // The next rewarded ad is looked for only after this further wait, once the payout is done.
  driver.StepSeconds(0.15f);
  EXPECT_EQ(engine::Services::HeadlessAds()->CountCalls("LoadRewarded rewarded-main"), 1);
}

// The mode passed in decides about ability points: QuickFight leaves both the balance and
// AdPoints_AP alone but still pays the silver.
TEST_F(DoubleRewardTest, QuickFightPaysNoAbilityPoints) {
  game::GameModeFile::Write("QuickFight");
  ads->PayDoubleReward(150, 125, 20, "QuickFight");
  EXPECT_EQ(engine::Stores::Prefs().GetInt("AbillityPoints"), 3);
  EXPECT_EQ(engine::Stores::Prefs().GetInt("AdPoints_AP"), 20);
  EXPECT_EQ(engine::Stores::Prefs().GetInt("Silver"), 1150);
}

// A total whose object is inactive gets no payment, and the other one is still handled: silver
// stays at 1000 while gold goes from 50 to 88. An ability amount of 0 adds nothing.
TEST_F(DoubleRewardTest, HiddenTotalsArePassedOver) {
  silverText->GetGameObject().SetActive(false);
  ads->PayDoubleReward(150, 125, 0, "Career");
  auto& prefs = engine::Stores::Prefs();
  EXPECT_EQ(prefs.GetInt("Silver"), 1000);
  EXPECT_EQ(prefs.GetInt("Gold"), 88);
  EXPECT_EQ(prefs.GetInt("AbillityPoints"), 3);
}

// Outside the fight scene the call must pay nothing, even though a Canvas with a WinBoard and a
// TotalPoints object exists.
TEST(DoubleRewardOutsideTheFight, PaysNothing) {
  gametest::GameContentFixture content("MainMenu");
  engine::Stores::Prefs().SetInt("Silver", 10);
  auto* ads = GameObject::Create("Ads")->AddComponent<game::MyBannerAds>();
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* board = Child(canvas, "WinBoard");
  Child(board, "TotalPoints");
  ads->PayDoubleReward(150, 125, 20, "Career");
  EXPECT_EQ(engine::Stores::Prefs().GetInt("Silver"), 10);
  EXPECT_EQ(engine::Stores::Prefs().GetInt("AbillityPoints"), 0);
}

TEST(MyBannerAdsStart, FightSceneLoadsBothInterstitialsUnlessTheFirstFightRuns) {
  struct Case {
    const char* scene;
    int firstFightState;
    int noCommercial;
    int interstitialLoads;
    int videoLoads;
  };
  const Case cases[] = {
      {"MMA_GameScene", 0, 0, 1, 1},
      {"MMA_GameScene", 1, 0, 0, 0},
      {"MMA_GameScene", 0, 1, 1, 0},  // ads off: the interstitial is still requested
      {"MainMenu", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    gametest::GameContentFixture content(c.scene);
    engine::Services::Reset();
    // This holder is static and would carry an ad from one case into the next, so it is emptied
    // before Start runs.
    game::MyBannerAds::FullScreenVideointerstitial().reset();
    engine::Stores::Prefs().SetInt("FirstFight_State", c.firstFightState);
    engine::Stores::Prefs().SetInt("NoCommercial", c.noCommercial);
    auto* ads = GameObject::Create("Ads")->AddComponent<game::MyBannerAds>();
    ads->Start();
    auto* service = engine::Services::HeadlessAds();
    EXPECT_EQ(service->CountCalls("LoadInterstitial interstitial-main keywords=sports"), c.interstitialLoads)
        << c.scene << " " << c.firstFightState;
    // The shorter text also matches the calls with the sports keyword, so those are subtracted to
    // leave the video requests. In the first case that is 2 - 1 = 1, with ads off 1 - 1 = 0.
    EXPECT_EQ(service->CountCalls("LoadInterstitial interstitial-main keywords=") -
                  service->CountCalls("LoadInterstitial interstitial-main keywords=sports"),
              c.videoLoads)
        << c.scene << " " << c.firstFightState;
  }
}
