/*
 * Opens the lobby through the shared fixture and checks two of its panels: the flag grid, which
 * offers a button per flag texture and stores the chosen country, and the store that trades Gold
 * for ability points. Each test logs in before OpenLobby, then finds its component in the scene
 * and activates the object itself. Outcomes are read from the preferences, the save files and the
 * visible texts.
 */
#include "game/multiplayer/FlagIcons.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/ContentAssets.h"
#include "game/economy/GlobalGoldScript.h"
#include "game/multiplayer/FlagSelect.h"
#include "game/multiplayer/MultiplayerAbilityPointsStore.h"
#include "tests/game/multiplayer/LobbyFixture.h"

namespace {

class FlagIconsTest : public ::testing::Test, public gametest::LobbyFixture {
 protected:
  // Returns the first match or null. Passing true extends the search to inactive objects, since
  // the panel is only switched on afterwards.
  game::FlagIcons* Flags() {
    for (game::FlagIcons* flags : engine::Object::FindObjectsOfType<game::FlagIcons>(true)) return flags;
    return nullptr;
  }
};

TEST_F(FlagIconsTest, EveryFlagGetsAButtonInRowsOfEightAndAChoiceIsStored) {
  LoggedIn();
  OpenLobby();
  game::FlagIcons* flags = Flags();
  ASSERT_NE(flags, nullptr);
  flags->GetGameObject().SetActive(true);
  Seconds(0.3f);
  // The count comes from the content table, so adding a flag texture does not break the test.
  std::size_t expected = 0;
  for (const auto& category : game::ContentAssets::Textures()) {
    if (std::string(category.folder) == "Flags") expected = category.names.size();
  }
  ASSERT_GT(expected, 8u);
  ASSERT_EQ(flags->allFlags.size(), expected);
  engine::GameObject* grid = flags->flagGrid.Get();
  EXPECT_EQ(grid->GetTransform().ChildCount(), static_cast<int>(expected));
  // Adding 7 before the integer division rounds up: 9 flags need 2 rows, which makes the grid 400
  // units high.
  const float rows = static_cast<float>((expected + 7) / 8);
  EXPECT_FLOAT_EQ(grid->GetComponent<engine::RectTransform>()->SizeDelta().y, rows * 200.0f);

  // Without the fighter's file only the preference holds the choice.
  engine::GameObject* third = &grid->GetTransform().GetChild(2)->GetGameObject();
  ASSERT_TRUE(third->GetComponent<engine::Button>()->Press());
  const std::string name = flags->allFlags[2]->Name();
  EXPECT_EQ(Prefs().GetString("!MP_COUNTRY"), name);
  EXPECT_FALSE(game::Stores::Saves().Exists("My_Multiplayer_Fighter.txt"));
  EXPECT_EQ(third->GetComponent<game::FlagSelect>()->mainIcon.Get()->GetSprite()->Name(), name);
  // Saving one tag creates the fighter's file, so the next choice has to write the country there
  // as well as to the preference.
  game::Stores::Saves().Save("My_Multiplayer_Fighter.txt?tag=Name", "My_Multiplayer_Fighter");
  engine::GameObject* first = &grid->GetTransform().GetChild(0)->GetGameObject();
  first->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(game::Stores::Saves().LoadString("My_Multiplayer_Fighter.txt?tag=CountryName").Value(),
            flags->allFlags[0]->Name());
  EXPECT_EQ(Prefs().GetString("!MP_COUNTRY"), flags->allFlags[0]->Name());
}

}  // namespace

namespace {

class PointsStoreTest : public ::testing::Test, public gametest::LobbyFixture {};

TEST_F(PointsStoreTest, OneHundredPointsCostTwoThousandGold) {
  LoggedIn();
  // One Gold short of the price, so the first purchase must change neither balance.
  Prefs().SetInt("Gold", 1999);
  Prefs().SetInt("MultiplayerAbillityPoints", 5);
  Prefs().SetInt("!MP_MAPGIFT", 1);
  OpenLobby();
  auto found = engine::Object::FindObjectsOfType<game::MultiplayerAbilityPointsStore>(true);
  ASSERT_EQ(found.size(), 1u);
  game::MultiplayerAbilityPointsStore& store = *found[0];
  store.GetGameObject().SetActive(true);
  Frames(2);
  EXPECT_EQ(store.priceText.Get()->GetText(), "2000");
  EXPECT_EQ(store.amountText.Get()->GetText(), "100");
  // Stepping right leaves the product at 0, so the purchases below concern the product whose price
  // and amount were just read.
  store.ChangeProductRight();
  EXPECT_EQ(store.productID, 0);
  store.BuyProduct();
  EXPECT_EQ(Prefs().GetInt("Gold"), 1999);
  EXPECT_EQ(Prefs().GetInt("MultiplayerAbillityPoints"), 5);
  Prefs().SetInt("Gold", 2000);
  // The exact price is enough: 2000 - 2000 leaves 0 Gold, and 5 + 100 gives 105 points.
  store.BuyProduct();
  EXPECT_EQ(Prefs().GetInt("Gold"), 0);
  EXPECT_EQ(Prefs().GetInt("MultiplayerAbillityPoints"), 105);
  // The Gold label must follow the purchase without another frame being stepped.
  EXPECT_EQ(store.GoldScript.Get()->GetGameObject().GetComponent<engine::Text>()->GetText(), "0");
}

}  // namespace
