/*
 * Tests the cosmetic item records, the catalogue built from them and the lists of owned items. It
 * first feeds single JSON records to the reader, then walks the shipped files and compares them
 * with the catalogue, the textures and the objects on the head bone. The last tests grant items
 * and read the save files back. The item's name ties these together: it is the file stem, the
 * texture or object name, and both tag and value of an ownership entry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/stores/SaveFileStore.h"
#include "game/common/GameContent.h"
#include "game/common/Stores.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/customization/CosmeticCatalogue.h"
#include "game/customization/SkinScript.h"
#include "tests/game/support/GameContentFixture.h"

namespace {

using game::CosmeticCatalogue;
using game::SkinScript;
using Kind = CosmeticCatalogue::Kind;
using nlohmann::json;

TEST(SkinScriptRecord, ReadsEveryFieldAndSkipsWhatItCannotHold) {
  engine::Engine engine;
  engine::GameObject* holder = engine::GameObject::Create("Item");
  SkinScript* item = holder->AddComponent<SkinScript>();
  // Chinesef is given as the whole number 7, so a float field must take a JSON integer as well.
  const json full = json::parse(R"({"hair": true, "beard": true, "Gold_PriceInt": 200, "Silver_PriceInt": 50,
      "AvaibleByStart": true, "NotInStore": true, "MuayThai": true, "NameString": "Santa Hat",
      "Afrof": 12.5, "Chinesef": 7})");
  EXPECT_TRUE(SkinScript::Apply(full, *item, "HairsPrefab/Santa Hat.json"));
  EXPECT_TRUE(item->hair && item->beard && item->AvaibleByStart && item->NotInStore && item->MuayThai);
  EXPECT_EQ(item->Gold_PriceInt, 200);
  EXPECT_EQ(item->Silver_PriceInt, 50);
  EXPECT_EQ(item->NameString, "Santa Hat");
  EXPECT_FLOAT_EQ(item->Afrof, 12.5f);
  EXPECT_FLOAT_EQ(item->Chinesef, 7.0f);

  // Each row holds one value its field cannot take: 4294967296 is 2 to the power 32 and overflows
  // an int, 1.5 is not whole, 1 is not a boolean, and 1e300 is far beyond a float's largest value
  // of about 3.4e38. The last row has a key the record does not know.
  const struct {
    const char* text;
    const char* warning;
  } bad[] = {
      {R"({"Gold_PriceInt": 4294967296})", "Gold_PriceInt"},
      {R"({"Silver_PriceInt": 1.5})", "Silver_PriceInt"},
      {R"({"NotInStore": 1})", "NotInStore"},
      {R"({"NameString": 3})", "NameString"},
      {R"({"Afrof": 1e300})", "Afrof"},
      {R"({"Price": 10})", "unknown SkinScript field"},
  };
  for (const auto& c : bad) {
    engine::LogCapture log;
    // A new record per row, so the defaults checked below prove that the refused value never
    // reached its field.
    SkinScript fresh;
    EXPECT_FALSE(SkinScript::Apply(json::parse(c.text), fresh, "X.json")) << c.text;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning)) << c.text;
    EXPECT_EQ(fresh.Gold_PriceInt, 0);
    EXPECT_EQ(fresh.Silver_PriceInt, 0);
    EXPECT_FALSE(fresh.NotInStore);
    EXPECT_TRUE(fresh.NameString.empty());
    EXPECT_EQ(fresh.Afrof, 0.0f);
  }
  engine::LogCapture log;
  // A record that is no object at all is logged as an error, not as a warning about one field.
  EXPECT_FALSE(SkinScript::Apply(json::array(), *item, "X.json"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a JSON object"));
}

class CosmeticCatalogueTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new test object for each test, so the content is set up and torn down each
  // time.
  gametest::GameContentFixture content{"Customization"};
};

TEST_F(CosmeticCatalogueTest, ShippedRecordsReadCleanAndAreNamedAfterTheirFile) {
  const std::filesystem::path root = engine::Resources::ContentRoot();
  for (const CosmeticCatalogue::KindInfo& kind : CosmeticCatalogue::Kinds()) {
    int files = 0;
    // Reads the folder itself instead of asking the catalogue, so a file that the catalogue drops
    // shows up as a difference in the count below.
    for (const auto& entry : std::filesystem::directory_iterator(root / kind.folder)) {
      std::ifstream in(entry.path());
      const json file = json::parse(in);
      ASSERT_TRUE(file.contains("SkinScript")) << entry.path();
      SkinScript record;
      engine::LogCapture log;
      EXPECT_TRUE(SkinScript::Apply(file["SkinScript"], record, entry.path().string())) << entry.path();
      // "Santa Hat.json" must hold the name "Santa Hat", because textures and head objects are
      // looked up by NameString.
      EXPECT_EQ(record.NameString, entry.path().stem().string());
      EXPECT_GE(record.Gold_PriceInt, 0) << record.NameString;
      EXPECT_GE(record.Silver_PriceInt, 0) << record.NameString;
      ++files;
    }
    EXPECT_EQ(static_cast<std::size_t>(files), CosmeticCatalogue::Items(kind.kind).size()) << kind.folder;
  }
}

TEST_F(CosmeticCatalogueTest, EveryItemHasItsTextureOrHeadObject) {
  engine::GameObject* body = game::GameContent::CopyTemplate(game::GameContent::LoadTemplate("PrefabMeshes/Base"));
  engine::Transform* head = game::TransformDeepChildExtension::FindDeepChild(body->GetTransform(), "mixamorig:Head");
  ASSERT_NE(head, nullptr);
  for (const CosmeticCatalogue::KindInfo& kind : CosmeticCatalogue::Kinds()) {
    for (SkinScript* item : CosmeticCatalogue::Items(kind.kind)) {
      // A kind without a texture folder has its items as objects under the head bone, so they are
      // searched there by name.
      if (kind.textures != nullptr) {
        EXPECT_NE(game::GameContent::LoadTexture(std::string(kind.textures) + "/" + item->NameString), nullptr)
            << kind.textures << "/" << item->NameString;
      } else {
        engine::Transform* object = head->Find(item->NameString);
        ASSERT_NE(object, nullptr) << item->NameString;
        EXPECT_EQ(CosmeticCatalogue::IsBeard(item->NameString), kind.kind == Kind::Beard) << item->NameString;
      }
    }
  }
  // Every head object is a catalogue item; the beards are exactly the beard list's.
  for (engine::Transform* child : head->Children()) {
    // The way back from the head to the catalogue finds an object that has no record, which the
    // loop above cannot notice.
    const std::string& name = child->GetGameObject().Name();
    const Kind kind = CosmeticCatalogue::IsBeard(name) ? Kind::Beard : Kind::Hair;
    EXPECT_NE(CosmeticCatalogue::Find(kind, name), nullptr) << name;
  }
  // The Muay Thai set's names dress the shorts too.
  for (SkinScript* gloves : CosmeticCatalogue::Items(Kind::Gloves)) {
    // These gloves lend their name to a texture in the shorts folder too. Other gloves need no
    // such texture and are skipped.
    if (gloves->MuayThai || gloves->AvaibleByStart) {
      EXPECT_NE(game::GameContent::LoadTexture("Shorts/" + gloves->NameString), nullptr) << gloves->NameString;
    }
  }
}

TEST_F(CosmeticCatalogueTest, EverySoldKindCoversEachPriceForm) {
  for (Kind kind : {Kind::Skin, Kind::Hair, Kind::Gloves, Kind::Shorts, Kind::Tattoo}) {
    // Each flag is set once some item of the kind shows that form, so adding items cannot break
    // the test, but removing the last example of a form does.
    bool starter = false, silverOnly = false, goldOnly200 = false, both = false, notInStore = false;
    for (SkinScript* item : CosmeticCatalogue::Items(kind)) {
      starter = starter || item->AvaibleByStart;
      // Starters and NotInStore items leave here, so their prices cannot stand in for a price
      // form. An item that is both still counts for both flags.
      if (item->AvaibleByStart || item->NotInStore) {
        notInStore = notInStore || item->NotInStore;
        continue;
      }
      silverOnly = silverOnly || (item->Silver_PriceInt > 0 && item->Gold_PriceInt == 0);
      goldOnly200 = goldOnly200 || (item->Gold_PriceInt == 200 && item->Silver_PriceInt == 0);
      both = both || (item->Gold_PriceInt > 0 && item->Silver_PriceInt > 0);
    }
    const char* folder = CosmeticCatalogue::Of(kind).folder;
    EXPECT_TRUE(starter) << folder;
    EXPECT_TRUE(silverOnly) << folder;
    EXPECT_TRUE(goldOnly200) << folder;
    EXPECT_TRUE(both) << folder;
    EXPECT_TRUE(notInStore) << folder;
  }
}

TEST_F(CosmeticCatalogueTest, FindsItemsByFolderAndName) {
  SkinScript* hat = CosmeticCatalogue::Find(Kind::Hair, "Santa Hat");
  ASSERT_NE(hat, nullptr);
  EXPECT_EQ(hat->NameString, "Santa Hat");
  engine::LogCapture log;
  EXPECT_EQ(CosmeticCatalogue::Find(Kind::Hair, "Beard 1"), nullptr) << "a beard is not in the hair catalogue";
  // An empty name is an ordinary miss like the one above: it gives null and logs no error.
  EXPECT_EQ(CosmeticCatalogue::Find(Kind::Skin, ""), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(CosmeticCatalogueTest, OwnershipComparesTheStoredValue) {
  engine::SaveFileStore& saves = game::Stores::Saves();
  EXPECT_FALSE(CosmeticCatalogue::Owns(Kind::Skin, "Skin_Tan"));
  EXPECT_TRUE(CosmeticCatalogue::Grant(Kind::Skin, "Skin_Tan"));
  EXPECT_EQ(saves.LoadString("ALL_MY_SKINS.txt?tag=Skin_Tan").Value(), "Skin_Tan");
  EXPECT_TRUE(CosmeticCatalogue::Owns(Kind::Skin, "Skin_Tan"));
  EXPECT_TRUE(CosmeticCatalogue::Grant(Kind::Skin, "Skin_Tan")) << "granting twice changes nothing";
  ASSERT_TRUE(saves.Tags("ALL_MY_SKINS.txt"));
  // The second grant went to the same tag, so the list still has one entry.
  EXPECT_EQ(saves.Tags("ALL_MY_SKINS.txt").Value().size(), 1u);

  // The tag says "Tattoo 1" but the value says "Tattoo 2". HasEntry looks for the tag alone, while
  // Owns also needs the value to match the item's name.
  saves.Save("ALL_MY_TATTOO.txt?tag=Tattoo 1", std::string("Tattoo 2"));
  EXPECT_TRUE(CosmeticCatalogue::HasEntry(Kind::Tattoo, "Tattoo 1"));
  EXPECT_FALSE(CosmeticCatalogue::Owns(Kind::Tattoo, "Tattoo 1")) << "an entry holding another name";
  EXPECT_FALSE(CosmeticCatalogue::HasEntry(Kind::NormalMap, "Body normal")) << "normal maps have no list";
}

TEST_F(CosmeticCatalogueTest, ARefusedGrantIsReported) {
  // A folder standing where the list file belongs makes the write fail, which is how a refused
  // save is brought about here.
  std::filesystem::create_directory(std::filesystem::path(game::Stores::Saves().Folder()) / "ALL_MY_GLOVES.txt");
  engine::LogCapture log;
  EXPECT_FALSE(CosmeticCatalogue::Grant(Kind::Gloves, "Gloves_Gold"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Gloves_Gold"));
  EXPECT_FALSE(CosmeticCatalogue::Owns(Kind::Gloves, "Gloves_Gold"));
  // Normal maps have no list to write to, so the grant fails for want of a file name, not because
  // of the disk.
  EXPECT_FALSE(CosmeticCatalogue::Grant(Kind::NormalMap, "Body normal"));
}

}  // namespace
