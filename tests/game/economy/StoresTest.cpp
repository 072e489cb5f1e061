/*
 * Drives the gold shop and the fighter and coach store through their real scenes and checks what a
 * purchase changes: the wallet in the preferences, the counters on the bar, the ownership tags in
 * the save files and the offers left. A purchase test sets the wallet, loads a scene with Enter,
 * finds the scene's script by type and calls its button methods directly. The preferences are
 * shared by test and scripts, so a wallet changed after the scene has loaded still counts for the
 * next purchase. Script pointers belong to one visit and are fetched again after another Enter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Json.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Text.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/Fighting_Styles.h"
#include "game/economy/Abilities_Store.h"
#include "game/economy/BuyCoach.h"
#include "game/economy/CurrencyBar.h"
#include "game/economy/PermanentBoost.h"
#include "game/economy/Store_Fighter.h"
#include "game/economy/TicketScript.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/GoldShopScene.h"
#include "game/scenes/StoreScene.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

using engine::GameObject;

// The resource registry outlives the test: the fighters it registers carry a record only while
// the test that made them runs.
bool testFightersOnSale = false;

// Registers the content and both shop scenes before each test. The destructor drops the sale flag,
// so fighter templates left in the registry by one test build without a record in the next one.
class StoresTest : public gametest::EconomyTest {
 protected:
  StoresTest() {
    game::GameSetup::RegisterContent();
    game::GoldShopScene::Register();
    game::StoreScene::Register();
    engine::Stores::Prefs().SetInt("VeryFirstTime", 1);
  }
  ~StoresTest() override { testFightersOnSale = false; }
  // Two frames are stepped after the load so that the scene's scripts have run before a test looks
  // at them.
  void Enter(const char* scene) {
    engine::SceneManager::LoadScene(scene);
    StepFrames(2);
  }
  template <class T>
  static T* Find() {
    return engine::Object::FindObjectOfType<T>();
  }
  static std::int32_t Pref(const char* key) { return engine::Stores::Prefs().GetInt(key); }
  // Reads the text drawn on the bar, not the preference behind it. Comparing Shown with Pref
  // therefore tells whether a purchase also redrew its counter.
  static std::string Shown(const char* display) {
    return game::CurrencyBar::FindOnBar(display)->GetComponent<engine::Text>()->GetText();
  }
  // Counts the log entries whose source carries the name of the "Beep" object; each comparison
  // adds 0 or 1. The object is looked up in the loaded scene, so call this after Enter. The tests
  // compare with an earlier count instead of expecting an absolute number.
  static std::size_t Beeps() {
    GameObject* beep = GameObject::Find("Beep");
    std::size_t count = 0;
    for (const auto& play : engine::AudioPlayLog::Current().Entries()) count += play.source == beep->Name();
    return count;
  }
  // Ownership is one tag per fighter in a shared list file, so the check is for the tag's
  // existence and not for its value.
  static bool Owned(const std::string& name) {
    return engine::Stores::SaveFiles().Exists("ALL_MY_FIGHTERS.txt?tag=" + name);
  }
  // Marks every shipped fighter on sale as owned, so that only the test's own are offered.
  static void OwnEveryShippedFighterOnSale() {
    // The tags are written before the store scene loads, because the store leaves owned fighters
    // out when it builds its offers. The helper returns void, which ASSERT_TRUE requires.
    for (GameObject* fighter : engine::Resources::LoadAll<GameObject>("Fighters")) {
      const auto* record = fighter->GetComponent<game::FighterStats>();
      if (record == nullptr || !record->Avaible_Store) continue;
      ASSERT_TRUE(engine::Stores::SaveFiles().Save("ALL_MY_FIGHTERS.txt?tag=" + record->Name, record->Name).Ok());
    }
  }
  // Roster fighters on sale, made by the test (directly under Fighters/ unless `folder`).
  static void OnSale(const std::string& name, std::int32_t price, const std::string& folder = "Fighters/") {
    // The flag has to be up before the store loads the templates: while it is down the builder
    // returns early and leaves an object without FighterStats, which is not an offer.
    testFightersOnSale = true;
    // Name and price are captured by value because the registered builder runs after this call has
    // returned and its arguments are gone.
    engine::Resources::RegisterTemplate(folder + name, [name, price](GameObject& root) {
      if (!testFightersOnSale) return;
      auto* f = root.AddComponent<game::FighterStats>();
      f->Name = name;
      f->ShownName = name;
      f->Avaible_Store = true;
      f->Price = price;
    });
  }
};

// Covers both sides of the price limit. With 500 gold the 500 offer is bought and leaves 0; with
// 499 it is refused, which must leave wallet, points and the _ChangedData mark alone and sound one
// beep.
TEST_F(StoresTest, TheCarouselsBuyAtTheirPriceAndRefuseBelowIt) {
  engine::Stores::Prefs().SetInt("Gold", 500);
  Enter("GoldShop");
  auto* abilities = Find<game::Abilities_Store>();
  ASSERT_EQ(abilities->AbillityPoints_Prices.front(), 500);
  abilities->BuyThisAbillityPoints();
  EXPECT_EQ(Pref("Gold"), 0);
  EXPECT_EQ(Pref("AbillityPoints"), 50);
  EXPECT_EQ(Shown("Gold"), "0");
  EXPECT_EQ(Shown("AbillityPoints"), "50");
  EXPECT_EQ(Pref("_ChangedData"), 1);

  engine::Stores::Prefs().SetInt("Gold", 499);
  // Cleared so that a 1 left by the successful purchase can't hide what the refused one does to
  // the mark.
  engine::Stores::Prefs().SetInt("_ChangedData", 0);
  const std::size_t before = Beeps();
  abilities->BuyThisAbillityPoints();
  EXPECT_EQ(Pref("Gold"), 499);
  EXPECT_EQ(Pref("AbillityPoints"), 50);
  EXPECT_EQ(Pref("_ChangedData"), 0);
  EXPECT_EQ(Beeps(), before + 1);
}

// The first offer is index 0 of three. A left step from 0 wraps to 2, showing price 2000 and count
// 250, and a right step from 2 wraps back to 0 and price 500.
TEST_F(StoresTest, StepsWrapBothWaysAndShowPriceAndCount) {
  Enter("GoldShop");
  auto* abilities = Find<game::Abilities_Store>();
  ASSERT_EQ(abilities->AbillityPoints_Prices.size(), 3u);
  EXPECT_EQ(abilities->AbillityPoints_Count_Text->GetText(), "X50") << "the scene shows the first offer";
  abilities->SwipeLeftAbillityPointss();
  EXPECT_EQ(abilities->Swipe_Counter, 2);
  EXPECT_EQ(abilities->AbillityPoints_Price_Text->GetText(), "2000");
  EXPECT_EQ(abilities->AbillityPoints_Count_Text->GetText(), "X250");
  abilities->SwipeRightAbillityPointss();
  EXPECT_EQ(abilities->Swipe_Counter, 0);
  EXPECT_EQ(abilities->AbillityPoints_Price_Text->GetText(), "500");
  // An empty carousel does nothing at all.
  auto* permanent = Find<game::PermanentBoost>();
  // Both lists are emptied together, since a price and its boost share an index. With 10000 gold
  // at hand, the unchanged wallet shows that the empty list stops the purchase and not a lack of
  // money.
  permanent->PermanentBoost_Prices.clear();
  permanent->PermanentBoosts.clear();
  engine::Stores::Prefs().SetInt("Gold", 10000);
  permanent->SwipeRightPermanentBoosts();
  permanent->BuyThisPermanentBoost();
  EXPECT_EQ(permanent->Swipe_Counter, 0);
  EXPECT_EQ(Pref("Gold"), 10000);
}

// The first ticket offer costs 800 silver: 1000 - 800 leaves 200, which the "Coins" counter must
// show at once. The ticket itself is checked in the preferences.
TEST_F(StoresTest, TicketsRedrawTheSilverButNoTicketCounter) {
  engine::Stores::Prefs().SetInt("Silver", 1000);
  Enter("GoldShop");
  auto* tickets = Find<game::TicketScript>();
  tickets->BuyThisTicket();
  EXPECT_EQ(Pref("Silver"), 200);
  EXPECT_EQ(Pref("TrainingTickets"), 1);
  EXPECT_EQ(Shown("Coins"), "200");
}

// Checks the shipped data instead of the scripts. Prices and amounts are parallel arrays, so a
// length mismatch would leave an offer without its other half.
TEST_F(StoresTest, TheShippedOffersAndFightersOnSaleAreWhole) {
  const auto text = engine::Resources::ReadText("Scenes/GoldShop.json");
  ASSERT_TRUE(text);
  const auto parsed = engine::Json::ParseObject(*text);
  ASSERT_TRUE(parsed.Ok());
  for (const char* key : {"abilityPoints", "boosts", "tickets", "permanentBoosts"}) {
    const auto& store = parsed.Value().at(key);
    EXPECT_FALSE(store.at("prices").empty()) << key;
    EXPECT_EQ(store.at("prices").size(), store.at("amounts").size()) << key;
  }
  int onSale = 0;
  for (GameObject* fighter : engine::Resources::LoadAll<GameObject>("Fighters")) {
    auto* record = fighter->GetComponent<game::FighterStats>();
    if (record == nullptr || !record->Avaible_Store) continue;
    ++onSale;
    // A fighter is offered when its template sits directly under Fighters/ with its record's Name,
    // so a record on sale under another path would silently be missing from the store.
    EXPECT_TRUE(engine::Resources::TemplateExists("Fighters/" + record->Name)) << record->Name;
    EXPECT_NE(record->weightclass, game::FighterStats::WeightClass::Heavyweight) << record->Name;
    EXPECT_GT(record->Price, 0) << record->Name;
  }
  EXPECT_GE(onSale, 2);
}

// The price comes from the field SilverPrice but is taken from Gold: 1500 - 1000 leaves 500.
TEST_F(StoresTest, ACoachIsBoughtOnceForItsPriceInGold) {
  engine::Stores::Prefs().SetInt("Gold", 1500);
  Enter("Store");
  auto* coaches = Find<game::BuyCoach>();
  ASSERT_FALSE(coaches->AllSyles.empty());
  const auto& sting = std::find_if(coaches->AllSyles.begin(), coaches->AllSyles.end(),
                                   [](const auto& s) { return s->Name() == "STING"; });
  ASSERT_NE(sting, coaches->AllSyles.end());
  // The position in AllSyles is also the index into Coaches, OwnedText and Owned_Coach, so the
  // four lists must keep the same order.
  const int index = static_cast<int>(sting - coaches->AllSyles.begin());
  EXPECT_EQ((*sting)->GetComponent<game::Fighting_Styles>()->SilverPrice, 1000);
  coaches->Buy_Coach_Store(index);
  EXPECT_EQ(Pref("Gold"), 500);
  EXPECT_EQ(Shown("Gold"), "500");
  EXPECT_EQ(engine::Stores::SaveFiles().LoadString("ALL_MY_COACHES.txt?tag=STING").Value(), "STING");
  EXPECT_FALSE(coaches->Coaches[static_cast<std::size_t>(index)]->ActiveSelf());
  EXPECT_TRUE(coaches->OwnedText[static_cast<std::size_t>(index)]->ActiveSelf());
  // 5000 would cover the price again, so this refusal can only come from the coach being owned
  // already.
  engine::Stores::Prefs().SetInt("Gold", 5000);
  const std::size_t before = Beeps();
  coaches->Buy_Coach_Store(index);
  EXPECT_EQ(Pref("Gold"), 5000) << "owned: refused";
  EXPECT_EQ(Beeps(), before + 1);
  // A later visit shows it owned.
  Enter("Store");
  coaches = Find<game::BuyCoach>();
  EXPECT_TRUE(coaches->Owned_Coach[static_cast<std::size_t>(index)]);
  EXPECT_FALSE(coaches->Coaches[static_cast<std::size_t>(index)]->ActiveSelf());
}

// Unlike the carousels, this store wants strictly more than the price: 2500 gold is refused at a
// price of 2500, while 2501 buys and leaves 1. The saved fighter starts with a tenth of the
// roster's Health and Power; names such as Eyes_Name are saved unchanged.
TEST_F(StoresTest, AFighterNeedsMoreGoldThanItsPriceAndIsSavedAtATenth) {
  engine::Stores::Prefs().SetInt("Gold", 2500);
  Enter("Store");
  auto* store = Find<game::Store_Fighter>();
  ASSERT_FALSE(store->AllAvaibleFighters.empty());
  while (store->Script_Prefab_Player1->Name != "TomasArdeni") store->SwipeRight();
  // Taken as a copy before the purchase, so the expected tenths come from the full roster values.
  const game::FighterStats roster = *engine::Resources::Load<game::FighterStats>("Fighters/TomasArdeni");
  EXPECT_EQ(store->StartPrice_Text->GetText(), "2500");
  store->BuyFighter();
  EXPECT_EQ(Pref("Gold"), 2500) << "Gold equal to the price refuses";
  EXPECT_FALSE(Owned("TomasArdeni"));
  // The refusal must also leave no fighter file behind, not just no ownership tag.
  EXPECT_FALSE(engine::Stores::SaveFiles().Exists(game::FighterSaveFile::Address("TomasArdeni", "Name")));

  engine::Stores::Prefs().SetInt("Gold", 2501);
  store->BuyFighter();
  EXPECT_EQ(Pref("Gold"), 1);
  EXPECT_EQ(Shown("Gold"), "1");
  EXPECT_TRUE(Owned("TomasArdeni"));
  EXPECT_EQ(engine::Stores::Prefs().GetString("Player1"), "TomasArdeni");
  EXPECT_EQ(engine::Stores::Prefs().GetString("Current_Career_Fighter"), "TomasArdeni");
  EXPECT_EQ(Pref("_ChangedData"), 1);
  auto& saves = engine::Stores::SaveFiles();
  EXPECT_FLOAT_EQ(saves.LoadFloat(game::FighterSaveFile::Address("TomasArdeni", "Health")).Value(),
                  roster.Health / 10.0f);
  EXPECT_FLOAT_EQ(saves.LoadFloat(game::FighterSaveFile::Address("TomasArdeni", "Power")).Value(),
                  roster.Power / 10.0f);
  EXPECT_EQ(saves.LoadString(game::FighterSaveFile::Address("TomasArdeni", "Eyes_Name")).Value(), roster.Eyes_Name);
  EXPECT_TRUE(game::FighterSaveFile::MissingTags("TomasArdeni").empty()) << "the file is whole";
  EXPECT_TRUE(std::none_of(store->AllAvaibleFighters.begin(), store->AllAvaibleFighters.end(),
                           [](const auto& f) { return f->Name() == "TomasArdeni"; }));
  // Owned: never offered again.
  Enter("Store");
  store = Find<game::Store_Fighter>();
  for (const auto& f : store->AllAvaibleFighters) EXPECT_NE(f->Name(), "TomasArdeni");
}

// After a purchase the store shows another fighter. Buying index 2 of A, B, C, D goes back two
// places to A; buying index 0 runs past the start and ends on D, the last of the three left.
TEST_F(StoresTest, BuyingMovesTheShownFighterTwoPlacesBackAndSwipesWrap) {
  OwnEveryShippedFighterOnSale();
  for (const char* name : {"StoreA", "StoreB", "StoreC", "StoreD"}) OnSale(name, 10);
  OnSale("StoreE", 10, "Fighters/Sub/");  // not at Fighters/<Name>: not offered
  struct Case {
    int shown;
    const char* bought;
    std::vector<std::string> left;
    const char* next;
  };
  const Case cases[] = {{2, "StoreC", {"StoreA", "StoreB", "StoreD"}, "StoreA"},
                        {0, "StoreA", {"StoreB", "StoreC", "StoreD"}, "StoreD"}};
  for (const Case& c : cases) {
    for (const char* name : {"StoreA", "StoreB", "StoreC", "StoreD"}) {
      // The earlier case left its bought fighter owned. Removing the tags puts all four on offer
      // again, which the size check after Enter confirms.
      engine::Stores::SaveFiles().DeleteTag(std::string("ALL_MY_FIGHTERS.txt?tag=") + name);
    }
    engine::Stores::Prefs().SetInt("Gold", 1000);
    Enter("Store");
    auto* store = Find<game::Store_Fighter>();
    ASSERT_EQ(store->AllAvaibleFighters.size(), 4u);
    EXPECT_EQ(store->Script_Prefab_Player1->Name, "StoreA");
    store->SwipeLeft();
    EXPECT_EQ(store->Script_Prefab_Player1->Name, "StoreD") << "left of the first is the last";
    store->SwipeRight();
    EXPECT_EQ(store->Script_Prefab_Player1->Name, "StoreA") << "right of the last is the first";
    // The wrap checks ended on the first fighter, so c.shown right swipes land on exactly that
    // index.
    for (int i = 0; i < c.shown; ++i) store->SwipeRight();
    ASSERT_EQ(store->Script_Prefab_Player1->Name, c.bought);
    store->BuyFighter();
    std::vector<std::string> left;
    for (const auto& f : store->AllAvaibleFighters) left.push_back(f->Name());
    EXPECT_EQ(left, c.left) << c.bought;
    EXPECT_EQ(store->Script_Prefab_Player1->Name, c.next) << c.bought;
  }
}

// Swiping and buying must cope with an empty list and no shown fighter; 100000 gold rules out a
// refusal over money.
TEST_F(StoresTest, WithNothingOnSaleTheStoreShowsNoFighterAndSellsNothing) {
  OwnEveryShippedFighterOnSale();
  engine::Stores::Prefs().SetInt("Gold", 100000);
  Enter("Store");
  auto* store = Find<game::Store_Fighter>();
  EXPECT_TRUE(store->AllAvaibleFighters.empty());
  EXPECT_EQ(store->PreviousPlayer1GO.Get(), nullptr);
  store->SwipeLeft();
  store->SwipeRight();
  store->BuyFighter();
  EXPECT_EQ(Pref("Gold"), 100000);
}

}  // namespace
