/*
 * Drives the cosmetic stores through their buttons and checks offers, prices, balances and save
 * entries. A store builds its offers when the screen opens, leaving out starters and owned items,
 * and its cursor picks the offer on show. Buying checks ownership and balance at the press, saves
 * the item, takes the price and moves on to another offer, until the sold-out notice comes up.
 * Saves and the mode file therefore have to be written before Open to affect the offers, while
 * balances can change between presses.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/ui/Text.h"
#include "game/customization/CosmeticStore.h"
#include "game/customization/Gloves_Store.h"
#include "game/customization/Hair_Store.h"
#include "game/customization/Shorts_Store.h"
#include "game/customization/Tattoo_Store.h"
#include "tests/game/customization/CustomizationFixture.h"

namespace {

using game::CosmeticStore;

class CosmeticStoreTest : public gametest::CustomizationTest {
 protected:
  static CosmeticStore* Store(const std::string& object) { return Object<CosmeticStore>(object); }
  // Keeps the store's order, so comparing the result checks the sorting as well as the choice of
  // items.
  static std::vector<std::string> Offers(const CosmeticStore* store) {
    std::vector<std::string> names;
    for (const auto& offer : store->Offers) names.push_back(offer->NameString);
    return names;
  }
  static std::string Shown(const CosmeticStore* store) {
    // The cursor can point outside the list once the last offer is sold. The sign is tested before
    // the cast, since a negative cursor would turn into a huge unsigned index.
    return store->Cursor >= 0 && static_cast<std::size_t>(store->Cursor) < store->Offers.size()
               ? store->Offers[store->Cursor]->NameString
               : "<none>";
  }
  // The sold-out notice of the store's page is up.
  static bool SoldOut(const std::string& store) {
    const CosmeticStore* s = Store(store);
    // The first entry of Show is the notice. A missing store or an empty Show reads as not sold
    // out.
    return s != nullptr && !s->Show.empty() && s->Show[0]->ActiveSelf();
  }
};

TEST_F(CosmeticStoreTest, OffersLeaveOutStartersOwnedItemsAndEachStoresExclusions) {
  // Saved before Open, which builds the offers from these lists. "Tattoo 2" and "Hair_Long" drop
  // out below, but "Shorts_Blue" stays on offer because its entry names "Shorts_Red".
  Saves().Save("ALL_MY_TATTOO.txt?tag=Tattoo 2", std::string("Tattoo 2"));
  Saves().Save("ALL_MY_HAIRS.txt?tag=Hair_Long", std::string("Hair_Long"));
  Saves().Save("ALL_MY_SHORTS.txt?tag=Shorts_Blue", std::string("Shorts_Red"));  // an entry holding another name
  Open();
  const struct {
    const char* store;
    std::vector<std::string> offers;
  } cases[] = {
      {"Shorts_Store", {"Shorts_Black", "Shorts_Blue", "Shorts_Camo"}},  // no NotInStore "Shorts_White"
      {"Tattoo_Store", {"Tattoo 1", "Tattoo 3", "Tattoo 4"}},            // "Tattoo 4" is NotInStore: still sold
      {"Gloves_Store", {"Gloves_Black", "Gloves_Gold", "Gloves_Green"}},
      {"MuayThai_Store", {"MuayThai_Black", "MuayThai_Blue", "MuayThai_Gold"}},
      {"Hair_Store", {"Hair_Buzz", "Hair_Mohawk", "Santa Hat"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Offers(Store(c.store)), c.offers) << c.store;
  }
  // A step left from the first of three offers wraps onto the last.
  EXPECT_EQ(Shown(Store("Gloves_Store")), "Gloves_Green") << "the gloves store steps left when created";
  EXPECT_EQ(Store("Gloves_Store")->Short_Price_Text_Gold->GetText(), "120");
}

TEST_F(CosmeticStoreTest, BuyingTakesGoldFirstAndShowsTheNextOffer) {
  Open();
  CosmeticStore* shorts = Store("Shorts_Store");
  Press("Main Page/Shorts Store");
  EXPECT_EQ(Shown(shorts), "Shorts_Camo") << "the opening steps left onto the last offer";
  // The rows give the prices away: "Shorts_Camo" costs 200 Gold, so 199 is refused and 200 leaves
  // 0. "Shorts_Black" costs 80 Gold and is refused at 50 although there are 1000 Silver.
  const struct {
    const char* offer;
    int gold, silver;
    bool sold;
    int goldAfter, silverAfter;
    const char* next;
  } cases[] = {
      {"Shorts_Camo", 199, 5000, false, 199, 5000, "Shorts_Camo"},  // Gold short
      {"Shorts_Camo", 200, 0, true, 0, 0, "Shorts_Black"},          // equal: bought; the last sold shows the first
      {"Shorts_Black", 50, 1000, false, 50, 1000, "Shorts_Black"},  // both prices: Gold only, Silver would do
      {"Shorts_Black", 80, 0, true, 0, 0, "Shorts_Blue"},
      {"Shorts_Blue", 0, 150, true, 0, 0, "<none>"},  // Silver only; the last offer sold
  };
  // The balances are set anew for each row, but sold items and the cursor carry over, so the rows
  // depend on their order.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offer);
    ASSERT_EQ(Shown(shorts), c.offer);
    Prefs().SetInt("Gold", c.gold);
    Prefs().SetInt("Silver", c.silver);
    Press("Shorts Store Page/Buy");
    EXPECT_EQ(Prefs().GetInt("Gold"), c.goldAfter);
    EXPECT_EQ(Prefs().GetInt("Silver"), c.silverAfter);
    EXPECT_EQ(Saves().Exists(std::string("ALL_MY_SHORTS.txt?tag=") + c.offer), c.sold);
    EXPECT_EQ(Shown(shorts), c.next);
  }
  EXPECT_TRUE(SoldOut("Shorts_Store"));
  EXPECT_EQ(Prefs().GetInt("_ChangedData"), 0) << "only the gloves store sets the change flag";
  EXPECT_EQ(Store("Shorts_Store")->Gold_GO->GetGameObject().GetComponent<engine::Text>()->GetText(), "0");
}

TEST_F(CosmeticStoreTest, TheGlovesStoreNeedsTwoOffersAndSetsTheChangeFlag) {
  Prefs().SetInt("Gold", 1000);
  Prefs().SetInt("Silver", 0);
  Open();
  CosmeticStore* gloves = Store("Gloves_Store");
  Press("Main Page/Gloves Store");
  Press("Gloves Store Page/Buy");  // Gloves_Green, 120 Gold
  // 1000 - 120 = 880. The second purchase below takes 200 more and leaves 680.
  EXPECT_EQ(Prefs().GetInt("Gold"), 880);
  EXPECT_EQ(Prefs().GetInt("_ChangedData"), 1);
  EXPECT_EQ(Offers(gloves), (std::vector<std::string>{"Gloves_Black", "Gloves_Gold"}));
  EXPECT_FALSE(SoldOut("Gloves_Store"));
  // Selling the last offer put the cursor back on the first, "Gloves_Black", so one step right
  // reaches "Gloves_Gold".
  Press("Gloves Store Page/Right");
  ASSERT_EQ(Shown(gloves), "Gloves_Gold");
  Press("Gloves Store Page/Buy");
  EXPECT_EQ(Prefs().GetInt("Gold"), 680);
  EXPECT_TRUE(SoldOut("Gloves_Store")) << "one offer left: sold out";
  // A reopened store with one offer is sold out at once.
  Open();
  EXPECT_TRUE(SoldOut("Gloves_Store"));
}

TEST_F(CosmeticStoreTest, AnItemOwnedAtThePressOrARefusedGrantTakesNothing) {
  Prefs().SetInt("Gold", 1000);
  Open();
  CosmeticStore* hair = Store("Hair_Store");
  Press("Main Page/Hair Store");
  // This store opens on its first offer, so one step left wraps to "Santa Hat".
  Press("Hair Store Page/Left");
  ASSERT_EQ(Shown(hair), "Santa Hat");
  // The hair editor sold it meanwhile.
  Saves().Save("ALL_MY_HAIRS.txt?tag=Santa Hat", std::string("Santa Hat"));
  // The offers were built at Open and still show the hat, so the purchase has to look at the save
  // again.
  Press("Hair Store Page/Buy");
  EXPECT_EQ(Prefs().GetInt("Gold"), 1000);
  EXPECT_TRUE(Said("Sound: Beep"));
  EXPECT_TRUE(engine::GameObject::Find("Hair Store Fighter")->GetComponentInChildren<engine::Transform>() != nullptr);

  CosmeticStore* tattoo = Store("Tattoo_Store");
  Press("Hair Store Page/Close");
  Press("Main Page/Tattoo Store");
  ASSERT_EQ(Shown(tattoo), "Tattoo 4");
  // Clearing the cache makes the store go back to the disk, where the folder created next blocks
  // the list file.
  Saves().ClearCache();
  std::filesystem::create_directory(std::filesystem::path(Saves().Folder()) / "ALL_MY_TATTOO.txt");
  engine::LogCapture log;
  Press("Tattoo Store Page/Buy");
  EXPECT_EQ(Prefs().GetInt("Gold"), 1000);
  // The price is taken only after a successful grant, and the offer stays in the list as well.
  EXPECT_EQ(Offers(tattoo).size(), 4u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tattoo 4"));
}

TEST_F(CosmeticStoreTest, TheHairStoreShowsOnlyTheOfferedHairAndOpensSoldOutWhenAllAreOwned) {
  Open();
  Press("Main Page/Hair Store");
  // The offers run "Hair_Buzz", "Hair_Long", "Hair_Mohawk", "Santa Hat", so one step right shows
  // the second.
  Press("Hair Store Page/Right");
  engine::Transform* head = Object<game::Hair_Store>("Hair_Store")->HeadPlayer1Bone.Get();
  for (engine::Transform* child : head->Children()) {
    EXPECT_EQ(child->GetGameObject().ActiveSelf(), child->GetGameObject().Name() == "Hair_Long")
        << child->GetGameObject().Name();
  }
  for (const char* name : {"Hair_Buzz", "Hair_Long", "Hair_Mohawk", "Santa Hat"}) {
    Saves().Save(std::string("ALL_MY_HAIRS.txt?tag=") + name, std::string(name));
  }
  // Reopening rebuilds the offers from the entries just saved, which now cover the four hairs on
  // sale.
  Open();
  Press("Main Page/Hair Store");
  EXPECT_TRUE(SoldOut("Hair_Store"));
}

}  // namespace

namespace {

TEST_F(CosmeticStoreTest, InTheMultiplayerModeTheStoresOpenAtOnce) {
  Open(true);
  auto* shorts = Object<game::Shorts_Store>("Shorts_Store");
  EXPECT_FALSE(shorts->Shorts_GO->ActiveSelf()) << "no mode file: no mode";
  // Written before the next Open, because the stores look at the mode while the screen opens.
  game::GameModeFile::Write("Multiplayer");
  Open(true);
  // Fetched again, since the earlier pointer belongs to the screen that the second Open replaced.
  shorts = Object<game::Shorts_Store>("Shorts_Store");
  EXPECT_TRUE(shorts->Shorts_GO->ActiveSelf());
  EXPECT_FALSE(shorts->NormalBacktnGO->ActiveSelf());
  EXPECT_TRUE(shorts->BackBtn_Multiplayer_GO->ActiveSelf());
  EXPECT_EQ(Shown(shorts), "Shorts_Camo");
  auto* tattoo = Object<game::Tattoo_Store>("Tattoo_Store");
  EXPECT_TRUE(tattoo->VisualPanelGO->ActiveSelf());
  EXPECT_EQ(Shown(tattoo), "Tattoo 4");
  EXPECT_EQ(Shown(Store("Hair_Store")), "Hair_Buzz") << "the hair store's opening only checks for offers";
}

}  // namespace
