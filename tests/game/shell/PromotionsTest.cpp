#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Sha256.h"
#include "engine/services/Services.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Text.h"
#include "game/shell/AffiliateReply.h"
#include "game/shell/FirstFightMenu.h"
#include "game/shell/FreeGoldOffer.h"
#include "game/shell/MenuOffers.h"
#include "game/shell/PreregisterScript.h"
#include "game/sync/ServerCall.h"
#include "tests/game/shell/ShellSceneFixture.h"

using engine::GameObject;
using game::AffiliateReply;

namespace {

class PromotionsTest : public gametest::ShellSceneTest {
 protected:
  PromotionsTest() { Enter("Stand"); }
  static engine::PreferenceStore& Prefs() { return engine::Stores::Prefs(); }

  // One menu visit with the promotion component; true when it showed the promotion.
  bool Visit() {
    Enter("Stand");
    auto* offers = GameObject::Create("Offers")->AddComponent<game::SpecialOffersSystem>();
    GameObject* backdrop = GameObject::Create("Backdrop");
    backdrop->SetActive(false);
    GameObject* panel = GameObject::Create("Panel");
    panel->SetActive(false);
    offers->panelBG = backdrop;
    offers->panels.push_back(panel);
    offers->goldText = GameObject::Create("Gold Text")->AddComponent<engine::Text>();
    StepFrame();
    offers_ = offers;
    return backdrop->ActiveSelf() && panel->ActiveSelf();
  }
  game::SpecialOffersSystem* Offers() { return offers_.Get(); }

  // The offer wall with its panels, as the menu builds it.
  game::FreeGoldOffer* Wall() {
    auto* wall = GameObject::Create("Promotions")->AddComponent<game::FreeGoldOffer>();
    for (auto [name, field] : {std::pair{"Blocker", &game::FreeGoldOffer::blockerPanel},
                               std::pair{"Reward", &game::FreeGoldOffer::rewardPanel},
                               std::pair{"No Reward", &game::FreeGoldOffer::noRewardPanel}}) {
      GameObject* panel = GameObject::Create(name);
      panel->SetActive(false);
      wall->*field = panel;
    }
    wall->rewardAmountText = GameObject::Create("Amount")->AddComponent<engine::Text>();
    StepFrame();
    return wall;
  }
  std::string ClaimUrl() const { return game::ServerCall::BaseUrl() + "claim_affiliate.php"; }

  engine::Ref<game::SpecialOffersSystem> offers_;
};

TEST_F(PromotionsTest, PromotionShowsOnTheFirstVisitThenEveryFourth) {
  const struct {
    bool shown;
    int counter;
  } visits[] = {{true, 1}, {false, 2}, {false, 3}, {true, 0}, {false, 1}, {false, 2}, {false, 3}, {true, 0}};
  int n = 0;
  for (const auto& v : visits) {
    ++n;
    EXPECT_EQ(Visit(), v.shown) << "visit " << n;
    EXPECT_EQ(Prefs().GetInt("_SpecialOfferPop"), v.counter) << "visit " << n;
  }
}

TEST_F(PromotionsTest, HeldPopupsAndAPressedButtonStopTheCount) {
  game::FirstFightMenu::SetHoldPopups(true);
  EXPECT_FALSE(Visit());
  EXPECT_FALSE(Prefs().HasKey("_SpecialOfferPop")) << "a held visit does not count";
  game::FirstFightMenu::SetHoldPopups(false);
  EXPECT_TRUE(Visit());

  Prefs().SetInt("Gold", 40);
  Offers()->PreRegisterClicked();
  Offers()->PreRegisterClicked();
  EXPECT_EQ(Prefs().GetInt("Gold"), 540) << "the button pays once";
  EXPECT_EQ(Offers()->goldText->GetText(), "540");
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Visit());
  EXPECT_EQ(Prefs().GetInt("_SpecialOfferPop"), 1) << "the count stops once pressed";
}

TEST_F(PromotionsTest, PreRegistrationGiftIsGrantedOnce) {
  Prefs().SetInt("Gold", 10);
  auto* gift = GameObject::Create("Gift")->AddComponent<game::PreregisterScript>();
  gift->PreRegisterReward();
  gift->PreRegisterReward();
  EXPECT_EQ(Prefs().GetInt("Gold"), 510);
  EXPECT_EQ(Prefs().GetInt("AbillityPoints"), 100);
  EXPECT_EQ(Prefs().GetInt("MultiplayerAbillityPoints"), 50);
  EXPECT_EQ(Prefs().GetInt("PreRegistered"), 1);
}

TEST(AffiliateReplyTest, RecordsNullsZerosAndWhatCreditsNothing) {
  using Kind = AffiliateReply::Kind;
  struct Case {
    const char* reply;
    std::optional<std::vector<std::pair<Kind, int>>> rewards;
  };
  const std::vector<Case> cases = {
      {"[]", std::vector<std::pair<Kind, int>>{}},
      {R"([{"total_reward":null}])", std::vector<std::pair<Kind, int>>{{Kind::Null, 0}}},
      {R"([{"total_reward":0}])", std::vector<std::pair<Kind, int>>{{Kind::Zero, 0}}},
      {R"([{"total_reward":100},{"total_reward":50}])",
       std::vector<std::pair<Kind, int>>{{Kind::Amount, 100}, {Kind::Amount, 50}}},
      {R"([{}])", std::vector<std::pair<Kind, int>>{{Kind::Null, 0}}},
      {R"([{"total_reward":-5},{"total_reward":12.5},{"total_reward":3000000000},{"total_reward":"250"}])",
       std::vector<std::pair<Kind, int>>{
           {Kind::Invalid, 0}, {Kind::Invalid, 0}, {Kind::Invalid, 0}, {Kind::Invalid, 0}}},
      {R"([{"total_reward":2147483647}])", std::vector<std::pair<Kind, int>>{{Kind::Amount, 2147483647}}},
      {"", std::nullopt},
      {"<html>busy</html>", std::nullopt},
      {R"({"total_reward":5})", std::nullopt},
      {"[1]", std::nullopt},
      {R"([{"total_reward":5})", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto parsed = AffiliateReply::Parse(c.reply);
    ASSERT_EQ(parsed.has_value(), c.rewards.has_value()) << c.reply;
    if (!parsed) continue;
    ASSERT_EQ(parsed->size(), c.rewards->size()) << c.reply;
    for (std::size_t i = 0; i < parsed->size(); ++i) {
      EXPECT_EQ((*parsed)[i].kind, (*c.rewards)[i].first) << c.reply << " #" << i;
      EXPECT_EQ((*parsed)[i].amount, (*c.rewards)[i].second) << c.reply << " #" << i;
    }
  }
}

TEST_F(PromotionsTest, OfferLinkCarriesTheIdentifiersHashAndOpeningPullsOnce) {
  const std::string hash = engine::Sha256::Hex("0123456789abcdef");
  EXPECT_EQ(game::FreeGoldOffer::OfferLink("https://o.example/?a=YourTrackingID&b=YourTrackingID", "0123456789abcdef"),
            "https://o.example/?a=" + hash + "&b=" + hash);
  EXPECT_EQ(game::FreeGoldOffer::OfferLink("https://o.example/wall", "0123456789abcdef"), "https://o.example/wall");

  game::FreeGoldOffer* wall = Wall();
  EXPECT_EQ(wall->android_id, engine::Stores::Device().Value());
  wall->OnApplicationFocus(true);
  EXPECT_EQ(Prefs().GetInt("_OfferSync"), 0) << "no pull before the page was opened";
  wall->OpenLink("https://o.example/?user=YourTrackingID");
  ASSERT_EQ(engine::Services::Urls().Opened().size(), 1u);
  const std::string opened = engine::Services::Urls().Opened()[0];
  EXPECT_EQ(opened.find(wall->android_id), std::string::npos) << "the page never sees the identifier";
  EXPECT_NE(opened.find(engine::Sha256::Hex(wall->android_id)), std::string::npos);
  EXPECT_TRUE(wall->buttonClicked);
  wall->OnApplicationPause(true);
  EXPECT_EQ(Prefs().GetInt("_OfferSync"), 0) << "pausing is not coming back";
  wall->OnApplicationPause(false);
  EXPECT_EQ(Prefs().GetInt("_OfferSync"), 1);
  EXPECT_FALSE(wall->buttonClicked);
  wall->OpenLink("https://o.example/?user=YourTrackingID");
  wall->OnApplicationFocus(true);
  EXPECT_TRUE(wall->buttonClicked) << "later returns pull nothing";
}

TEST_F(PromotionsTest, ClaimRepliesCreditShowAndHideAsTheyShould) {
  struct Case {
    const char* name;
    engine::ScriptedReply reply;
    int gold;  // Gold after, from 1000
    bool rewardShown;
    bool noRewardShown;
    const char* amount;  // the amount text after
  };
  const std::vector<Case> cases = {
      {"empty", engine::ScriptedReply::Ok("[]"), 1000, false, false, ""},
      {"null", engine::ScriptedReply::Ok(R"([{"total_reward":null}])"), 1000, false, true, ""},
      {"zero", engine::ScriptedReply::Ok(R"([{"total_reward":0}])"), 1000, false, true, ""},
      {"two", engine::ScriptedReply::Ok(R"([{"total_reward":100},{"total_reward":50}])"), 1150, true, false, "50"},
      {"malformed", engine::ScriptedReply::Ok("Database error"), 1000, false, false, ""},
      {"negative", engine::ScriptedReply::Ok(R"([{"total_reward":-400}])"), 1000, false, false, ""},
      {"failed", engine::ScriptedReply::Fail(engine::HttpResult::ConnectionError, "refused"), 1000, false, false, ""},
  };
  for (const Case& c : cases) {
    Enter("Stand");
    Prefs().SetInt("Gold", 1000);
    Transport().AnswerPost(ClaimUrl(), c.reply);
    game::FreeGoldOffer* wall = Wall();
    const std::size_t sent = Transport().SentRequests().size();
    wall->CheckForRewards();
    EXPECT_TRUE(wall->blockerPanel->ActiveSelf()) << c.name;
    StepSeconds(0.9f);
    EXPECT_EQ(Transport().SentRequests().size(), sent) << c.name << ": the post waits 1 s";
    StepSeconds(0.3f);
    ASSERT_EQ(Transport().SentRequests().size(), sent + 1) << c.name;
    const auto& post = Transport().SentRequests().back();
    ASSERT_EQ(post.fields.size(), 1u);
    EXPECT_EQ(post.fields[0], (engine::HttpForm::Field{"boxing_device_id", wall->android_id}));
    EXPECT_EQ(post.timeoutSeconds, 15.0);
    StepFrames(3);
    EXPECT_FALSE(wall->blockerPanel->ActiveSelf()) << c.name;
    EXPECT_EQ(Prefs().GetInt("Gold"), c.gold) << c.name;
    EXPECT_EQ(wall->rewardPanel->ActiveSelf(), c.rewardShown) << c.name;
    EXPECT_EQ(wall->noRewardPanel->ActiveSelf(), c.noRewardShown) << c.name;
    EXPECT_EQ(wall->rewardAmountText->GetText(), c.amount) << c.name;
    if (c.noRewardShown) {
      StepSeconds(9.5f);
      EXPECT_TRUE(wall->noRewardPanel->ActiveSelf()) << c.name;
      StepSeconds(0.6f);
      EXPECT_FALSE(wall->noRewardPanel->ActiveSelf()) << c.name << ": hidden after 10 s";
    }
  }
}

TEST_F(PromotionsTest, AHungClaimEndsByItsTimeOutAndLiftsTheBlocker) {
  Transport().SetClock([] { return engine::Time::RealtimeSinceStartup(); });
  Transport().AnswerPost(ClaimUrl(), engine::ScriptedReply::Hang());
  Prefs().SetInt("Gold", 1000);
  game::FreeGoldOffer* wall = Wall();
  wall->CheckForRewards();
  StepSeconds(14.0f);
  EXPECT_TRUE(wall->blockerPanel->ActiveSelf());
  StepSeconds(3.0f);
  EXPECT_FALSE(wall->blockerPanel->ActiveSelf());
  EXPECT_EQ(Prefs().GetInt("Gold"), 1000);
}

}  // namespace
