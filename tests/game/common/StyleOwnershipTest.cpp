/*
 * Checks who counts as owning a fighting style, by asking and recording ownership against
 * temporary stores and then reading the save files back. A purchase is kept per fighter and per
 * variant: the variant picks the file prefix, the fighter name completes the file name, and the
 * style's name is both tag and value. Starter styles are owned without such an entry.
 */
#include "game/common/StyleOwnership.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "game/common/Fighting_Styles.h"
#include "tests/engine/core/support/HeadlessTest.h"
#include "tests/game/support/TempStores.h"

namespace {

using game::StyleOwnership;
using Variant = StyleOwnership::Variant;

class StyleOwnershipTest : public engine::HeadlessTest {
 protected:
  // The name becomes both the object's name and the FightingStyle that ownership is recorded
  // under.
  game::Fighting_Styles* Style(const char* name, bool starter) {
    auto* style = engine::GameObject::Create(name)->AddComponent<game::Fighting_Styles>();
    style->FightingStyle = name;
    style->AvaibleOnStart = starter;
    return style;
  }
  gametest::TempStores stores;
};

TEST_F(StyleOwnershipTest, WithoutACoachesFileOnlyStartersAreOwned) {
  const auto* standard = Style("STANDARD", true);
  const auto* freestyle = Style("FREESTYLE", false);
  for (Variant v : {Variant::Ordinary, Variant::Multiplayer}) {
    EXPECT_TRUE(StyleOwnership::Owns("My_LW_Fighter", *standard, v));
    EXPECT_FALSE(StyleOwnership::Owns("My_LW_Fighter", *freestyle, v));
  }
  // Asking must not write: a query that saved a starter's entry would make this file appear.
  EXPECT_FALSE(engine::Stores::SaveFiles().Exists("ALL_MY_COACHESMy_LW_Fighter.txt")) << "starters get no entry";
}

TEST_F(StyleOwnershipTest, ABoughtStyleIsOwnedInItsVariantsFileOnly) {
  const auto* freestyle = Style("FREESTYLE", false);
  ASSERT_TRUE(StyleOwnership::Record("My_Multiplayer_Fighter", *freestyle, Variant::Multiplayer));
  EXPECT_EQ(engine::Stores::SaveFiles()
                .LoadString("ALL_MY_COACHES_MultiplayerMy_Multiplayer_Fighter.txt?tag=FREESTYLE")
                .ValueOr(""),
            "FREESTYLE");
  EXPECT_TRUE(StyleOwnership::Owns("My_Multiplayer_Fighter", *freestyle, Variant::Multiplayer));
  // Same fighter and style, other variant: the answer has to come from that variant's own file.
  EXPECT_FALSE(StyleOwnership::Owns("My_Multiplayer_Fighter", *freestyle, Variant::Ordinary));
  EXPECT_FALSE(engine::Stores::SaveFiles().Exists("ALL_MY_COACHESMy_Multiplayer_Fighter.txt"));
  EXPECT_FALSE(StyleOwnership::Owns("My_LW_Fighter", *freestyle, Variant::Multiplayer)) << "per fighter";
}

TEST_F(StyleOwnershipTest, TheCoachStoresListGrantsNothing) {
  const auto* sting = Style("STING", false);
  // The entry has the tag and value of a real purchase, so falling back to the store-wide list
  // would turn the next check true.
  engine::Stores::SaveFiles().Save(std::string(StyleOwnership::StoreWideFile) + "?tag=STING", std::string("STING"));
  EXPECT_FALSE(StyleOwnership::Owns("My_LW_Fighter", *sting, Variant::Ordinary));
}

TEST_F(StyleOwnershipTest, ARefusedWriteRecordsNothing) {
  const auto* fury = Style("FURY", false);
  // The fighter name becomes part of a file name, so one that steps out of the folder is refused.
  EXPECT_FALSE(StyleOwnership::Record("../evil", *fury, Variant::Ordinary));
  EXPECT_FALSE(StyleOwnership::Owns("../evil", *fury, Variant::Ordinary));
}

}  // namespace
