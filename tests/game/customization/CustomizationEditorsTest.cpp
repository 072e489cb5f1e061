/*
 * Tests the fighter creation screen and its editors for body, hair, clothes and identity, by
 * pressing buttons and reading back save tags, preferences and what the model shows. The stored
 * weight class picks the fighter file on opening, and a missing file is created. Each editor keeps
 * the current file name and writes its choices there, so a class switch has to reach them all.
 * Items on sale can be stepped onto as a preview, and buying one grants it and writes it to the
 * fighter. Many tests run as a sequence on one open screen, where cursors, saves and balances
 * carry over from step to step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/customization/Create_CustomizeCharacter.h"
#include "game/customization/CustomFighterFile.h"
#include "game/customization/Custom_Clothes.h"
#include "game/customization/Custom_Hairs_Beards.h"
#include "game/customization/Customize_Body.h"
#include "game/customization/HairTint.h"
#include "game/customization/PlayerInfoScript.h"
#include "tests/game/customization/CustomizationFixture.h"

namespace {

using game::Create_CustomizeCharacter;
using game::Custom_Clothes;
using game::Custom_Hairs_Beards;
using game::Customize_Body;
using game::PlayerInfoScript;

class CreationScreenTest : public gametest::CustomizationTest {
 protected:
  // Reads the file from disk past the store, so a comparison covers the whole content and not
  // single tags. A missing file gives an empty string.
  std::string FileBytes(const std::string& file) const {
    std::ifstream in(std::filesystem::path(Saves().Folder()) / (file + ".txt"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // A mark is lit when its red channel is exactly 1. The order is light, middle, heavy.
  static std::vector<bool> LitMarks() {
    std::vector<bool> lit;
    for (const auto& image : Screen<Create_CustomizeCharacter>()->WeightImageList) {
      lit.push_back(image->GetColor().r == 1.0f);
    }
    return lit;
  }
  // Same order as LitMarks, so one expected list serves for both.
  static std::vector<bool> Flags() {
    const Customize_Body* body = Screen<Customize_Body>();
    return {body->Lightweightbool, body->MiddleweightBool, body->HeavyweightBool};
  }
};

TEST_F(CreationScreenTest, OpensOnTheStoredClassAndCreatesOnlyMissingFiles) {
  const struct {
    const char* name;
    int preference;
    const char* file;
    std::vector<bool> lit;
  } cases[] = {
      {"first visit", 0, "My_LW_Fighter", {true, false, false}},
      {"middleweight, no file yet", 1, "My_MW_Fighter", {false, true, false}},
      {"heavyweight", 2, "My_HW_Fighter", {false, false, true}},
      {"a value outside 0 to 2 counts as 0", 7, "My_LW_Fighter", {true, false, false}},
  };
  // The rows share one save folder: the last one opens the "My_LW_Fighter" file that the first one
  // created.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before Open, which picks the class from it.
    Prefs().SetInt("Current_Custom_Fighter", c.preference);
    Open();
    EXPECT_EQ(Screen<Customize_Body>()->Fighter_File_Name, c.file);
    EXPECT_EQ(Screen<Create_CustomizeCharacter>()->Player1Name->GetText(), std::string(c.file) + " Player");
    EXPECT_EQ(LitMarks(), c.lit);
    EXPECT_EQ(Flags(), c.lit);
  }
  // The created files: the creation writer's tags only.
  EXPECT_EQ(IntTag("My_MW_Fighter", "ColorEnum"), 15);
  EXPECT_FLOAT_EQ(FloatTag("My_MW_Fighter", "Health"), 160.0f) << "stored unscaled";
  EXPECT_EQ(Tag("My_MW_Fighter", "weightclass"), "Middleweight");
  // These tags must stay absent, since a missing tag reads as the class template's value and a
  // written default would hide it.
  for (const char* absent : {"ShownName", "ColorEnum_Beard", "Afro", "Chinese", "fightingStyleInt"}) {
    EXPECT_FALSE(Has("My_MW_Fighter", absent)) << absent;
  }
  EXPECT_FALSE(Saves().Exists("ALL_MY_FIGHTERS.txt?tag=My_MW_Fighter"));
}

TEST_F(CreationScreenTest, WeightButtonsCreateLoadAndRememberTheClass) {
  Open();
  Press("Main Page/Middleweight");
  EXPECT_EQ(Prefs().GetInt("Current_Custom_Fighter"), 1);
  // The editors each hold their own copy of the file name. One that missed the switch would go on
  // writing to the previous fighter.
  EXPECT_EQ(Screen<PlayerInfoScript>()->Fighter_File_Name, "My_MW_Fighter");
  EXPECT_EQ(Screen<Custom_Clothes>()->Fighter_File_Name, "My_MW_Fighter");
  EXPECT_EQ(Screen<Custom_Hairs_Beards>()->Fighter_File_Name, "My_MW_Fighter");
  EXPECT_EQ(Flags(), (std::vector<bool>{false, true, false}));
  // A missing tag reads as the class template's: the new middleweight has no shown name.
  EXPECT_EQ(Screen<Create_CustomizeCharacter>()->DummyFighter->ShownName, "Rookie");
  const std::string created = FileBytes("My_MW_Fighter");
  Press("Main Page/Lightweight");
  Press("Main Page/Middleweight");
  EXPECT_EQ(FileBytes("My_MW_Fighter"), created) << "an existing file is kept";
  // The hair container follows the rig that shows the fighter.
  EXPECT_EQ(engine::GameObject::Find("HairsPrefab")
                ->GetTransform()
                .Parent()
                ->GetGameObject()
                .GetTransform()
                .Parent()
                ->GetGameObject()
                .Name(),
            "mixamorig:Neck");
}

// Here the classes share one file. The marks and the weightclass tag follow the chosen class,
// while the body flags stay on heavyweight.
TEST_F(CreationScreenTest, TheMultiplayerVariantWritesTheChosenClass) {
  Prefs().SetInt("Current_Custom_Fighter", 1);
  Open(true);
  EXPECT_EQ(Flags(), (std::vector<bool>{false, false, true})) << "heavyweight ranges whatever the class";
  EXPECT_EQ(Tag("My_Multiplayer_Fighter", "weightclass"), "Middleweight");
  EXPECT_EQ(LitMarks(), (std::vector<bool>{false, true, false}));
  Press("Main Page/Heavyweight");
  EXPECT_EQ(Tag("My_Multiplayer_Fighter", "weightclass"), "Heavyweight");
  // The class button changed the tag in the shared file and did not create a file for the class.
  EXPECT_FALSE(Saves().Exists("My_HW_Fighter.txt"));
}

TEST_F(CreationScreenTest, HeaderAndPreviewFollowTheRecord) {
  Open();
  auto* controller = Screen<Create_CustomizeCharacter>();
  // A reference to the controller's own record, so the change below reaches CreatePlayer1. The
  // record named other is a copy and leaves this one alone.
  game::FighterStats& dummy = *controller->DummyFighter;
  // Matches none of the three classes, so no mark may light up.
  dummy.WeightClassString = "Cruiserweight";
  controller->CreatePlayer1();
  EXPECT_EQ(LitMarks(), (std::vector<bool>{false, false, false}));

  // Another body mesh gets its textures but no gloves, hair or beard.
  engine::GameObject* model = game::GameContent::CopyTemplate(game::GameContent::LoadTemplate("PrefabMeshes/Base"));
  auto* mesh = game::TransformDeepChildExtension::FindDeepChild(model->GetTransform(), "Mesh")
                   ->GetGameObject()
                   .GetComponent<engine::SkinnedMeshRenderer>();
  game::FighterStats other = dummy;
  other.Prefab_MeshName = "ZombieBase";
  other.Skin_Name = "Skin_Tan";
  other.SpecularMap_Name = "Spec";
  other.Hair_Name = "Hair_Long";
  Create_CustomizeCharacter::ChangeTextures(mesh, other, model);
  EXPECT_EQ(TextureOf(mesh, 0, "_BaseMap"), "Skin_Tan");
  EXPECT_EQ(TextureOf(mesh, 0, "_Spec"), "Spec");
  // Material 2 is the one that carries the gloves' texture, so it has to stay empty on a foreign
  // mesh.
  EXPECT_EQ(TextureOf(mesh, 2, engine::Material::MainTextureProperty), "");
  EXPECT_FALSE(game::TransformDeepChildExtension::FindDeepChild(model->GetTransform(), "Hair_Long")
                   ->GetGameObject()
                   .ActiveSelf());

  // The preview tints masks and "Santa Hat" too, and sets no face shape.
  other.Prefab_MeshName = "Base";
  other.Hair_Name = "Santa Hat";
  other.Beard_Name = "Mask Clown";
  other.haircolor = game::FighterStats::HairColor::Red;
  // Set to a non-zero value so that the zero weight checked at the end means the shape was left
  // alone, not that it was given 0.
  other.Afrof = 40.0f;
  Create_CustomizeCharacter::ChangeTextures(mesh, other, model);
  game::FighterStats scratch;
  // Index 9 is the tint that belongs to HairColor::Red. Taking it from HairTint keeps the test in
  // step with the colour table.
  const engine::Color red = game::HairTint::ColourOf(scratch, 9);
  for (const char* name : {"Santa Hat", "Mask Clown"}) {
    engine::GameObject& object =
        game::TransformDeepChildExtension::FindDeepChild(model->GetTransform(), name)->GetGameObject();
    EXPECT_TRUE(object.ActiveSelf()) << name;
    engine::Renderer* renderer = object.GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr) << name;
    EXPECT_EQ(renderer->GetMaterial(0)->MainColor(), red) << name;
  }
  EXPECT_EQ(mesh->GetBlendShapeWeight(5), 0.0f);
}

class BodyEditorTest : public gametest::CustomizationTest {
 protected:
  // The balance is set first and the pointer is fetched last, because the editor exists only once
  // the screen is open.
  void SetUp() override {
    Prefs().SetInt("Gold", 150);
    Open();
    Press("Main Page/Looks");
    body = Screen<Customize_Body>();
  }
  // Steps the skin button onto the name.
  void StepTo(const std::string& name) {
    // The limit of 20 presses makes an unknown name fail the assertion below instead of looping
    // forever. That assertion leaves this helper only, and the calling test goes on.
    for (int i = 0; i < 20 && body->AvaibleSkins[body->Skins_Counter] != name; ++i) Press("Looks Page/Skin");
    ASSERT_EQ(body->AvaibleSkins[body->Skins_Counter], name);
  }
  Customize_Body* body = nullptr;
};

TEST_F(BodyEditorTest, OffersOwnedSkinsFirstThenTheOnesOnSaleOnce) {
  EXPECT_EQ(body->AvaibleSkins,
            (std::vector<std::string>{"Skin_Dark", "Skin_Light", "Skin_Olive", "Skin_Pale", "Skin_Tan"}));
  EXPECT_TRUE(Saves().Exists("ALL_MY_SKINS.txt?tag=Skin_Dark")) << "starter entries written";
  EXPECT_EQ(body->AvaibleNormals, (std::vector<std::string>{"Body normal", "Body normal 2", "Normal_Default"}));
  EXPECT_EQ(body->AvaibleTattoos, (std::vector<std::string>{"Tattoo 0"}));
  Press("Looks Page/Main");
  // Going to another class and back refreshes the lists twice, so appending without a check would
  // push the count past five.
  Press("Main Page/Middleweight");
  Press("Main Page/Lightweight");
  EXPECT_EQ(body->AvaibleSkins.size(), 5u) << "refreshes add no duplicate";
}

// The editor charges Silver when an item has both prices, the reverse of the cosmetic stores,
// which charge Gold.
TEST_F(BodyEditorTest, PurchasesTakeSilverFirstAndRefuseWhatIsShortOrOwned) {
  // "Skin_Olive" costs 500 Silver and is sold at a balance of exactly 500. "Skin_Pale" costs 200
  // Gold, so 150 is refused and 200 is enough. "Skin_Tan" is bought in the first row, which is why
  // the last row refuses it despite ample balances.
  const struct {
    const char* skin;
    int silver, gold;
    bool sold;
    int silverAfter, goldAfter;
  } cases[] = {
      {"Skin_Tan", 2500, 150, true, 2200, 150},    // Silver only
      {"Skin_Pale", 2500, 150, false, 2500, 150},  // 200 Gold, 150 short
      {"Skin_Olive", 500, 0, true, 0, 0},          // both prices: the Silver one, balance equal
      {"Skin_Pale", 0, 200, true, 0, 0},           // now enough Gold
      {"Skin_Tan", 5000, 500, false, 5000, 500},   // owned at the press
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skin);
    Prefs().SetInt("Silver", c.silver);
    Prefs().SetInt("Gold", c.gold);
    // Cleared for each row, so a 1 afterwards comes from this purchase and not from an earlier
    // one.
    Prefs().SetInt("_ChangedData", 0);
    StepTo(c.skin);
    // Read after the stepping, because stepping onto an owned skin may write the tag itself. What
    // is compared below is the effect of the purchase alone.
    const std::string before = Tag("My_LW_Fighter", "Skin_Name");
    // Marks the end of the lines so far, so that the sounds of earlier rows are not counted.
    const std::size_t from = Lines().size();
    body->BuyThisSkin();
    EXPECT_EQ(Prefs().GetInt("Silver"), c.silverAfter);
    EXPECT_EQ(Prefs().GetInt("Gold"), c.goldAfter);
    EXPECT_EQ(Tag("My_LW_Fighter", "Skin_Name"), c.sold ? c.skin : before);
    EXPECT_EQ(Prefs().GetInt("_ChangedData"), c.sold ? 1 : 0);
    const std::vector<std::string> said(Lines().begin() + static_cast<std::ptrdiff_t>(from), Lines().end());
    const std::string sound = c.sold ? "Sound: Cash Register" : "Sound: Denied";
    EXPECT_EQ(std::count_if(said.begin(), said.end(),
                            [&](const std::string& line) { return line.find(sound) != std::string::npos; }),
              1);
  }
  EXPECT_FLOAT_EQ(FloatTag("My_LW_Fighter", "Chinese"), 30.0f) << "Skin_Tan's face shape";
}

TEST_F(BodyEditorTest, ARefusedGrantTakesNothing) {
  Prefs().SetInt("Silver", 2500);
  StepTo("Skin_Tan");
  Saves().ClearCache();
  // The list file already exists, as opening the screen wrote the starter entries. It has to go
  // before a folder can take its name.
  std::filesystem::remove(std::filesystem::path(Saves().Folder()) / "ALL_MY_SKINS.txt");
  std::filesystem::create_directory(std::filesystem::path(Saves().Folder()) / "ALL_MY_SKINS.txt");
  engine::LogCapture log;
  body->BuyThisSkin();
  EXPECT_EQ(Prefs().GetInt("Silver"), 2500);
  EXPECT_NE(Tag("My_LW_Fighter", "Skin_Name"), "Skin_Tan");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Skin_Tan"));
}

TEST_F(BodyEditorTest, WeightAndHeightFollowTheControlAndTheClass) {
  // The middle value 0.5 gives neither fat nor muscle; below it fat grows, above it muscle. For
  // the lightweight 0.25 gives 50 and 0.2 gives 60, which is 200 per unit. The middleweight gets
  // 50 at either end through Body_Weight_New but 100 through Body_Weight. Fat also picks the
  // normal map: 50 gives "Body normal 2", 60 and 100 give "Body normal", and 0 leaves the map as
  // it was.
  const struct {
    int weightClass;
    bool valueChanged;
    float v;
    float fat, muscle;
    const char* normal;  // null: unchanged
  } weights[] = {
      {0, true, 0.5f, 0, 0, nullptr},        {0, true, 0.25f, 50, 0, "Body normal 2"},
      {0, true, 0.2f, 60, 0, "Body normal"}, {1, true, 0.0f, 50, 0, "Body normal 2"},
      {1, true, 1.0f, 0, 50, nullptr},       {1, false, 0.0f, 100, 0, "Body normal"},
      {1, false, 1.0f, 0, 100, nullptr},     {2, true, 0.75f, 0, 50, nullptr},
  };
  for (const auto& w : weights) {
    SCOPED_TRACE(testing::Message() << "class " << w.weightClass << " v " << w.v);
    // The ranges depend on these three flags, so each row sets them all and leaves exactly one
    // true.
    body->Lightweightbool = w.weightClass == 0;
    body->MiddleweightBool = w.weightClass == 1;
    body->HeavyweightBool = w.weightClass == 2;
    // Put back to a map that none of the rows writes, so an unchanged tag can be told from a
    // rewritten one.
    Saves().Save("My_LW_Fighter.txt?tag=NormalMap_Name", std::string("Normal_Default"));
    if (w.valueChanged) {
      body->Body_Weight_New(w.v);
    } else {
      // Moves the slider without firing its change event, so that just the call below, which reads
      // the slider, does the work.
      body->BodySlider->SetValueWithoutNotify(w.v);
      body->Body_Weight();
    }
    EXPECT_FLOAT_EQ(FloatTag("My_LW_Fighter", "Fat"), w.fat);
    EXPECT_FLOAT_EQ(FloatTag("My_LW_Fighter", "Muscle"), w.muscle);
    EXPECT_EQ(Tag("My_LW_Fighter", "NormalMap_Name"), w.normal != nullptr ? w.normal : "Normal_Default");
    // Blend shape 2 is the fat shape, so the model must follow the saved value at once.
    EXPECT_FLOAT_EQ(body->PlayerMesh_KB->GetBlendShapeWeight(2), w.fat);
  }
  // Height falls as the value rises: for the lightweight 0 gives 195 and 1 gives 180, so 0.5 gives
  // 187.5, saved as the whole number 187. Body_Height, which reads the slider, ends at 185 for the
  // same class.
  const struct {
    int weightClass;
    bool valueChanged;
    float v;
    int saved;
  } heights[] = {{0, true, 0.5f, 187}, {0, true, 1.0f, 180},  {0, false, 1.0f, 185}, {1, true, 1.0f, 175},
                 {2, true, 1.0f, 185}, {2, false, 1.0f, 185}, {0, true, 0.0f, 195}};
  for (const auto& h : heights) {
    SCOPED_TRACE(testing::Message() << "class " << h.weightClass << " v " << h.v);
    body->Lightweightbool = h.weightClass == 0;
    body->MiddleweightBool = h.weightClass == 1;
    body->HeavyweightBool = h.weightClass == 2;
    if (h.valueChanged) {
      body->Body_Height_Changing(h.v);
    } else {
      body->Body_Height_Slider->SetValueWithoutNotify(h.v);
      body->Body_Height();
    }
    EXPECT_EQ(IntTag("My_LW_Fighter", "Height"), h.saved);
  }
  body->Lightweightbool = true;
  body->MiddleweightBool = body->HeavyweightBool = false;
  body->Body_Height_Changing(0.5f);
  // The scale uses the unrounded 187.5 and comes to about 15.41. The saved 187 would give about
  // 15.37.
  EXPECT_FLOAT_EQ(body->Player_KB_GO->GetTransform().LocalScale().x, 187.5f / 182.5f * 15.0f);
}

TEST_F(BodyEditorTest, EyesNormalMapsAndTattoosStepAndWrite) {
  Press("Looks Page/Eyes");
  EXPECT_EQ(Tag("My_LW_Fighter", "Eyes_Name"), body->allEyes[1]->Name()) << "the first press shows the second";
  // One press per eye texture goes once round the list.
  for (std::size_t i = 0; i < body->allEyes.size(); ++i) {
    Press("Looks Page/Eyes");
    engine::Color tint;
    // PupilTint returns false for a name it has no tint for, and the pupil's colour is then not
    // compared.
    if (Customize_Body::PupilTint(Tag("My_LW_Fighter", "Eyes_Name"), tint)) {
      EXPECT_EQ(body->eyePupil->GetColor(), tint);
    }
  }
  engine::Color brown;
  ASSERT_TRUE(Customize_Body::PupilTint("Eye Brown", brown));
  EXPECT_FLOAT_EQ(brown.r, 150.0f / 255.0f);
  Press("Looks Page/Normal Map");
  EXPECT_EQ(Tag("My_LW_Fighter", "NormalMap_Name"), "Body normal 2");
  EXPECT_EQ(TextureOf(body->PlayerMesh_KB.Get(), 0, "_BumpMap"), "Body normal 2");
  Press("Looks Page/Tattoo");
  EXPECT_EQ(Tag("My_LW_Fighter", "Tattoo_Name"), "Tattoo 0") << "one tattoo: the cursor wraps onto it";
}

class HairEditorTest : public gametest::CustomizationTest {
 protected:
  // Opens the looks page on the default lightweight, so the tests write to "My_LW_Fighter".
  void SetUp() override {
    Open();
    Press("Main Page/Looks");
    hairs = Screen<Custom_Hairs_Beards>();
  }
  static engine::Color ColourOf(const std::string& object) {
    engine::GameObject* found = engine::GameObject::Find(object);
    // Head objects may carry either kind of renderer, so the skinned one is tried when there is no
    // plain one. The object must exist and have one of the two.
    engine::Renderer* renderer = found->GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr) renderer = found->GetComponent<engine::SkinnedMeshRenderer>();
    return renderer->GetMaterial(0)->MainColor();
  }
  Custom_Hairs_Beards* hairs = nullptr;
};

TEST_F(HairEditorTest, OffersStartersThenHairsOnSaleAndBeardsOwnedOrStarters) {
  // The starter comes first although "Hair_Short" sorts last among the hairs named Hair, so the
  // list is two sorted groups and not one.
  EXPECT_EQ(hairs->Avaible_Hairs, (std::vector<std::string>{"Hair_Short", "Hair_Long", "Hair_Mohawk", "Santa Hat"}));
  EXPECT_EQ(hairs->Avaible_Beards,
            (std::vector<std::string>{"Beard 1", "Beard 2", "Beard Wood", "Mask Clown", "NoBeard"}));
  EXPECT_EQ(hairs->AllBeards.size(), 7u);
  EXPECT_EQ(hairs->AllHairs.size(), 5u);
  Press("Looks Page/Main");
  // Each press on a class refreshes the lists, and the three presses must not add entries.
  for (int i = 0; i < 3; ++i) Press("Main Page/Middleweight");
  EXPECT_EQ(hairs->Avaible_Hairs.size(), 4u);
}

TEST_F(HairEditorTest, AHairOnSaleIsPreviewedThenBoughtForItsPrice) {
  Prefs().SetInt("Silver", 2500);
  Prefs().SetInt("Gold", 100);
  Press("Looks Page/Hair");  // Hair_Long, 200 Silver
  EXPECT_TRUE(hairs->buyHairBtn->ActiveSelf());
  EXPECT_EQ(hairs->priceText->GetText(), "200");
  EXPECT_EQ(Tag("My_LW_Fighter", "Hair_Name"), "Hair_Short") << "an unowned hair is only previewed";
  EXPECT_TRUE(engine::GameObject::Find("Hair_Long")->ActiveSelf());
  Press("Looks Page/Buy Hair");
  // 2500 - 200 = 2300.
  EXPECT_EQ(Prefs().GetInt("Silver"), 2300);
  EXPECT_EQ(Tag("My_LW_Fighter", "Hair_Name"), "Hair_Long");
  EXPECT_EQ(Tag("My_LW_Fighter", "Hair_Name"), Saves().LoadString("ALL_MY_HAIRS.txt?tag=Hair_Long").Value());
  // Buying does not refresh the owned mark. It comes up when the player steps through the hairs
  // again.
  EXPECT_FALSE(hairs->ownedHairImage->ActiveSelf()) << "shown on the next step only";
  Press("Looks Page/Hair");
  Press("Looks Page/Hair");  // "Santa Hat": 300 Silver before its 100 Gold
  EXPECT_EQ(hairs->priceText->GetText(), "300");
}

TEST_F(HairEditorTest, ColoursWrapAndWhiteObjectsStayWhite) {
  for (int i = 0; i < 16; ++i) Press("Looks Page/Hair Colour");
  EXPECT_EQ(IntTag("My_LW_Fighter", "ColorEnum"), 0) << "16 colours: the sixteenth press wraps to 0";
  Press("Looks Page/Hair Colour");
  EXPECT_EQ(IntTag("My_LW_Fighter", "ColorEnum"), 1);
  // "Mask Clown" is three presses on: white through both colour buttons.
  for (int i = 0; i < 3; ++i) Press("Looks Page/Beard");
  EXPECT_EQ(Tag("My_LW_Fighter", "Beard_Name"), "Mask Clown");
  Press("Looks Page/Hair Colour");
  Press("Looks Page/Beard Colour");
  // The object stays white, yet the colour index is still saved, as the next check shows.
  EXPECT_EQ(ColourOf("Mask Clown"), engine::Color::White());
  EXPECT_EQ(IntTag("My_LW_Fighter", "ColorEnum_Beard"), 1);
  // Made owned first, since stepping onto an unowned hair is a preview and would not write the
  // Hair_Name checked below.
  Saves().Save("ALL_MY_HAIRS.txt?tag=Santa Hat", std::string("Santa Hat"));
  for (int i = 0; i < 3; ++i) Press("Looks Page/Hair");
  EXPECT_EQ(Tag("My_LW_Fighter", "Hair_Name"), "Santa Hat");
  EXPECT_EQ(ColourOf("Santa Hat"), engine::Color::White());
  // A beard colour never comes back: the reopened screen shows the beard in the hair colour.
  Open();
  game::FighterStats scratch;
  Screen<Custom_Hairs_Beards>()->ChangeBeard();
  EXPECT_EQ(ColourOf("Beard 2"), game::HairTint::ColourOf(scratch, IntTag("My_LW_Fighter", "ColorEnum")));
}

TEST_F(CreationScreenTest, ClothesStepTheirSetByClass) {
  // "MuayThai_Black" is owned like the other two, but turns up in the shorts list and not among
  // the lightweight's gloves.
  Saves().Save("ALL_MY_GLOVES.txt?tag=MuayThai_Black", std::string("MuayThai_Black"));
  Saves().Save("ALL_MY_GLOVES.txt?tag=Gloves_Gold", std::string("Gloves_Gold"));
  Saves().Save("ALL_MY_GLOVES.txt?tag=Gloves_Red", std::string("Gloves_Red"));
  Open();
  Press("Main Page/Looks");
  auto* clothes = Screen<Custom_Clothes>();
  EXPECT_EQ(clothes->AvaibleGloves_String_list,
            (std::vector<std::string>{"Gloves_Blue", "Gloves_Gold", "Gloves_Red", "Gloves_Red", "MuayThai_Red"}));
  EXPECT_EQ(clothes->Avaible_Shorts_String,
            (std::vector<std::string>{"Gloves_Blue", "Gloves_Red", "MuayThai_Black", "MuayThai_Red"}));
  // "Gloves_Red" is listed twice, at indices 2 and 3. Starting from the later one means the next
  // press reaches "MuayThai_Red" at 4, while starting from 2 would show the same gloves again.
  EXPECT_EQ(clothes->Gloves_Counter, 3) << "the last index of the saved gloves";
  Press("Looks Page/Gloves");
  EXPECT_EQ(Tag("My_LW_Fighter", "Gloves_Name"), "MuayThai_Red");
  Press("Looks Page/Gloves");
  EXPECT_EQ(Tag("My_LW_Fighter", "Gloves_Name"), "Gloves_Blue") << "wraps";
  EXPECT_EQ(TextureOf(clothes->PlayerMesh_KB.Get(), 2, engine::Material::MainTextureProperty), "Gloves_Blue");
  // The shorts: hidden on the set's first entry.
  for (std::size_t i = 0; i < clothes->Avaible_Shorts_String.size(); ++i) Press("Looks Page/Shorts");
  // One press per entry brings the cursor round to 0, where the shorts mesh is hidden but the name
  // is still saved.
  EXPECT_EQ(clothes->ShortsCounter, 0);
  EXPECT_FALSE(clothes->ShortsMesh->ActiveSelf());
  EXPECT_EQ(Tag("My_LW_Fighter", "Shorts_Name"), "Gloves_Blue");
  // The heavyweight's gloves button changes nothing.
  Press("Looks Page/Main");
  Press("Main Page/Heavyweight");
  Press("Main Page/Looks");
  const std::string before = Tag("My_HW_Fighter", "Gloves_Name");
  Press("Looks Page/Gloves");
  EXPECT_EQ(Tag("My_HW_Fighter", "Gloves_Name"), before);
}

TEST_F(CreationScreenTest, IdentityLimitsNamesAndStepsCountries) {
  Open();
  auto* info = Screen<PlayerInfoScript>();
  EXPECT_TRUE(info->ActivateBorderGO->ActiveSelf());
  EXPECT_EQ(Prefs().GetInt("FirstTimeCustomiatzation"), 1);
  // The limit is 10 UTF-16 units, not bytes or characters. The emoji takes four bytes in UTF-8 but
  // two units, so 8 letters plus the emoji make 10 and pass, while 9 letters plus the emoji make
  // 11 and are refused.
  const struct {
    std::string typed;
    std::string accepted;
  } names[] = {
      {"0123456789", "0123456789"},                               // 10 units
      {"0123456789x", "0123456789"},                              // 11: back to the last accepted
      {"", ""},                                                   // taken as typed
      {"abcdefgh\xF0\x9F\xA5\x8A", "abcdefgh\xF0\x9F\xA5\x8A"},   // an emoji is 2 units: 10
      {"abcdefghi\xF0\x9F\xA5\x8A", "abcdefgh\xF0\x9F\xA5\x8A"},  // 11
      {"a/b\\..", "a/b\\.."},
  };
  // The rows run on one input field and a refused text falls back to the row before: the fifth
  // returns to the fourth's text. They cannot be reordered.
  for (const auto& n : names) {
    info->_PlayerName->SetText(n.typed);
    EXPECT_EQ(info->_PlayerName->GetText(), n.accepted) << n.typed;
    // PlayerName is an optional, and an accepted empty name is not the same as no name yet. The
    // "<unset>" text keeps the two apart.
    EXPECT_EQ(info->PlayerName.value_or("<unset>"), n.accepted);
  }
  // Typing only updates the accepted name. The end of the edit, fired by hand here, writes it to
  // the file.
  info->_PlayerName->OnEndEdit().Invoke(info->_PlayerName->GetText());
  EXPECT_EQ(Tag("My_LW_Fighter", "ShownName"), "a/b\\..") << "stored as typed";
  info->SavePlayerSurname();
  EXPECT_EQ(Tag("My_LW_Fighter", "Surname"), "Player") << "no accepted surname: nothing written";

  ASSERT_FALSE(info->Country_List.empty());
  EXPECT_EQ(info->Country_List[info->SwapCountryInt], "CA");
  // One step left and two right end one country past the saved "CA", so the tag checked below must
  // have been rewritten.
  Press("Main Page/Country Left");
  Press("Main Page/Country Right");
  Press("Main Page/Country Right");
  EXPECT_EQ(Tag("My_LW_Fighter", "CountryName"), info->Country_List[info->SwapCountryInt]);
  // Put on the first country by hand, so that one step left has to wrap.
  info->SwapCountryInt = 0;
  Press("Main Page/Country Left");
  EXPECT_EQ(info->SwapCountryInt, static_cast<int>(info->Country_List.size()) - 1) << "wraps to the last";
  Press("Main Page/Country Right");
  EXPECT_EQ(info->SwapCountryInt, 0);
  // An unknown saved country leaves the cursor where it was.
  Saves().Save("My_LW_Fighter.txt?tag=CountryName", std::string("ZZ"));
  info->SwapCountryInt = 5;
  info->RefreshAll();
  EXPECT_EQ(info->SwapCountryInt, 5);
  // The name accepted for one fighter stays accepted after a switch; the hint shows only once.
  Press("Main Page/Middleweight");
  EXPECT_EQ(info->PlayerName.value_or(""), "a/b\\..");
  // The first opening set the preference to 1, and it outlives the reopened screen, so the hint
  // stays hidden.
  Open();
  EXPECT_FALSE(Screen<PlayerInfoScript>()->ActivateBorderGO->ActiveSelf());
}

}  // namespace
