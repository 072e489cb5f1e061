/*
 * Loads game content through Resources and checks that the names in one record lead to something
 * that loads: fighters to textures and countries, styles to moves, body models to bones. Load and
 * LoadAll give templates, which these tests only read; CopyTemplate makes a separate object from
 * one. The last two tests build their own engine on a temporary folder of small JSON files, to see
 * how faulty records are treated, and must set the content root and register the content types
 * before they load. The others rely on GameContentFixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "engine/core/AppSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/common/CountryTable.h"
#include "game/common/FighterStats.h"
#include "game/common/Fighting_Styles.h"
#include "game/common/FirstFight.h"
#include "game/common/GameContent.h"
#include "game/common/Moves.h"
#include "game/common/TransformDeepChildExtension.h"
#include "tests/engine/core/support/TempDirectory.h"
#include "tests/game/support/GameContentFixture.h"

using engine::GameObject;
using engine::Resources;
using game::FighterStats;

TEST(GameContent, EveryFighterTemplateCarriesItsRecord) {
  gametest::GameContentFixture content;
  // The capture starts before the fighters are loaded, so a warning raised by the loading itself
  // counts too.
  engine::LogCapture log;
  const auto fighters = Resources::LoadAll<FighterStats>("Fighters");
  EXPECT_GE(fighters.size(), 19u);
  std::map<int, int> quickByClass;
  for (const FighterStats* f : fighters) {
    // A fighter is loaded by a path built from its Name, so the record and its object have to
    // agree on it.
    EXPECT_EQ(f->Name, f->GetGameObject().Name());
    EXPECT_TRUE(f->GetGameObject().IsTemplate());
    if (f->QuickFight) {
      // Compares addresses: loading one fighter by path must give the same object as loading the
      // whole folder, not an equal copy.
      EXPECT_EQ(Resources::Load<FighterStats>("Fighters/" + f->Name), f) << "loadable as Fighters/<Name>";
      ++quickByClass[static_cast<int>(f->weightclass)];
    }
  }
  // A class without a quick fighter reads as 0 here, because the map's operator[] inserts a zero
  // for an absent key.
  EXPECT_GE(quickByClass[0] + quickByClass[1] + quickByClass[2], 8);
  EXPECT_GE(quickByClass[0], 1);
  EXPECT_GE(quickByClass[1], 1);
  EXPECT_GE(quickByClass[2], 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST(GameContent, NamedTemplatesExist) {
  gametest::GameContentFixture content;
  for (const char* name : {game::FirstFight::PlayerFighter, game::FirstFight::OpponentFighter, "MultiplayerOpponent"}) {
    EXPECT_NE(Resources::Load<FighterStats>(std::string("Fighters/") + name), nullptr) << name;
  }
  EXPECT_TRUE(Resources::Load<FighterStats>("Fighters/My_LW_Fighter")->Your_Customize_Fighter_LW);
  EXPECT_TRUE(Resources::Load<FighterStats>("Fighters/My_MW_Fighter")->Your_Customize_Fighter_MW);
  EXPECT_TRUE(Resources::Load<FighterStats>("Fighters/My_HW_Fighter")->Your_Customize_Fighter_HW);
  EXPECT_TRUE(Resources::Load<FighterStats>("Fighters/My_Multiplayer_Fighter")->Your_Customize_Fighter_Multiplayer);
  const auto* infected = Resources::Load<FighterStats>("Fighters/NotInCareer/InfectedWalker");
  const auto* mutant = Resources::Load<FighterStats>("Fighters/NotInCareer/MutantBrute");
  ASSERT_TRUE(infected && mutant);
  EXPECT_TRUE(infected->monster && mutant->monster);
  EXPECT_EQ(infected->Prefab_MeshName, "ZombieBase");
  EXPECT_EQ(mutant->Prefab_MeshName, "Mutant");
}

TEST(GameContent, MovesCoverTheAttackIdsAndTheGroundNames) {
  gametest::GameContentFixture content;
  std::set<int> ids;
  int illegal = 0;
  for (const game::Moves* m : Resources::LoadAll<game::Moves>("MovesPrefab")) {
    EXPECT_EQ(m->Name, m->GetGameObject().Name());
    ids.insert(m->Attack_Int);
    illegal += m->IllegalMove ? 1 : 0;
  }
  // These ranges include the ids that FighterStats derives from its slots, 13 for Combo1 up to 27
  // for Combo15 and 100 to 117 for the super punches. A gap would leave a slot with an attack id
  // that no move carries.
  for (int id = 1; id <= 27; ++id) EXPECT_TRUE(ids.count(id)) << id;
  for (int id = 100; id <= 124; ++id) EXPECT_TRUE(ids.count(id)) << id;
  for (int id = 212; id <= 216; ++id) EXPECT_TRUE(ids.count(id)) << id;
  EXPECT_GE(illegal, 1);
  EXPECT_NE(Resources::Load<game::Moves>("MovesPrefab/Clinch"), nullptr);
  // Each ground move needs a texture of exactly the same name, so a rename has to be made in both
  // folders, unusual spellings included.
  for (const char* name : {"Slam Takedown", "Throw Takedown", "Trip Takedown", "Armbar", "Kneebar", "Guitine",
                           "Ground Elbow Left", "Ground Elbow Right", "Left Hammer", "Right Hammer"}) {
    EXPECT_NE(Resources::Load<game::Moves>(std::string("GroundPrefabs/") + name), nullptr) << name;
    EXPECT_NE(Resources::Load<engine::Texture2D>(std::string("GroundSprites/") + name), nullptr) << name;
  }
  // The number 1 is also required among the moves in MovesPrefab, so Attack_Int alone does not
  // tell which folder a move comes from.
  EXPECT_EQ(Resources::Load<game::Moves>("GroundPrefabs/Slam Takedown")->Attack_Int, 1);
}

TEST(GameContent, EveryStyleOfTheStyleTableLoads) {
  gametest::GameContentFixture content;
  // A style file is found by the text that StyleString gives and not by the enumerator's spelling,
  // so style 7 is loaded from "Styles/OLD SCHOOL".
  for (int style = 0; style < 8; ++style) {
    const std::string name = FighterStats::StyleString(static_cast<FighterStats::FightingStyle>(style));
    const auto* record = Resources::Load<game::Fighting_Styles>("Styles/" + name);
    ASSERT_NE(record, nullptr) << name;
    EXPECT_EQ(record->FightingStyle, name);
    EXPECT_FALSE(record->Standup_List.empty()) << name;
    EXPECT_FALSE(record->Ground_List.empty()) << name;
    EXPECT_FALSE(record->Taunts.empty()) << name;
    for (const auto& move : record->Standup_List) {
      // Has to stop the test on failure, since the next line reaches through this reference.
      ASSERT_TRUE(move) << name;
      EXPECT_NE(move->GetComponent<game::Moves>(), nullptr) << name;
    }
  }
  // The enumeration's spelling of the eighth style, and the online opponent's, find it too.
  for (const char* spelling : {"OLD_SCHOOLD", "OLD_SCHOOL"}) {
    ASSERT_NE(game::Fighting_Styles::Find(spelling), nullptr) << spelling;
    EXPECT_EQ(game::Fighting_Styles::Find(spelling)->FightingStyle, "OLD SCHOOL");
  }
  const auto* illegal = Resources::Load<game::Fighting_Styles>("IllegalMoves/ILLEGAL MOVES");
  ASSERT_NE(illegal, nullptr);
  // Being in this list is not enough; each move has to carry the flag on its own record.
  for (const auto& move : illegal->Standup_List) {
    EXPECT_TRUE(move->GetComponent<game::Moves>()->IllegalMove);
  }
}

TEST(GameContent, EveryTextureAFighterNamesExists) {
  gametest::GameContentFixture content;
  for (const FighterStats* f : Resources::LoadAll<FighterStats>("Fighters")) {
    std::vector<std::string> paths;
    // Monsters take their skin and normal map from folders of their own, and no clothing, eyes or
    // flag is asked of them.
    if (f->monster) {
      paths = {"ZombieSkins/" + f->Skin_Name, "ZombieNormals/" + f->NormalMap_Name};
    } else {
      // PrisonerCloth and Shorts_Warzone are looked up under Gloves, although neither names
      // gloves.
      paths = {"Skins/" + f->Skin_Name,       "Normalmap/" + f->NormalMap_Name, "SpecularMap/" + f->SpecularMap_Name,
               "Eyes/" + f->Eyes_Name,        "Gloves/" + f->Gloves_Name,       "Gloves/" + f->PrisonerCloth,
               "Gloves/" + f->Shorts_Warzone, "Flags/" + f->CountryName};
      if (!f->Shorts_Name.empty()) paths.push_back("Shorts/" + f->Shorts_Name);
      // A template without shorts says so, or its dressing paints the shorts with no texture.
      EXPECT_EQ(f->PantsBool, f->Shorts_Name.empty()) << f->Name;
    }
    for (const std::string& path : paths) {
      EXPECT_NE(Resources::Load<engine::Texture2D>(path), nullptr) << f->Name << ": " << path;
    }
    // A fighter's country is a code of the country table (the monsters have none).
    if (!f->monster) {
      EXPECT_NE(game::CountryTable::NameOf(f->CountryName), nullptr) << f->Name << ": " << f->CountryName;
    }
  }
  // The pictures the screens show by name: every flag, the default files' eyes, the classes.
  for (const auto& row : game::CountryTable::Rows()) {
    EXPECT_NE(Resources::Load<engine::Texture2D>(std::string("Flags/") + row.code), nullptr) << row.code;
  }
  for (const char* path : {"Eyes/Eye Brown", "Weights/Lightweight", "Weights/Middleweight", "Weights/Heavyweight"}) {
    EXPECT_NE(game::GameContent::LoadSprite(path), nullptr) << path;
  }
}

TEST(GameContent, BodyModelsHaveTheirMeshBonesAndLookObjects) {
  gametest::GameContentFixture content;
  // All four bodies must answer to the same names, so that a lookup by bone name works whichever
  // body a fighter has.
  for (const char* body : {"Base", "BasePants", "ZombieBase", "Mutant"}) {
    GameObject* model = Resources::Load<GameObject>(std::string("PrefabMeshes/") + body);
    ASSERT_NE(model, nullptr) << body;
    engine::Transform* mesh = model->GetTransform().Find("Mesh");
    ASSERT_NE(mesh, nullptr) << body;
    auto* renderer = mesh->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // The material count is exact while the blend shape count is a minimum: a body may gain
    // shapes, but one material more or less fails here.
    EXPECT_EQ(renderer->MaterialCount(), 3);
    EXPECT_GE(renderer->BlendShapeCount(), 10);
    for (const char* bone :
         {"mixamorig:Head", "mixamorig:RightLeg", "mixamorig:LeftForeArm", "mixamorig:RightForeArm", "mixamorig:Spine1",
          "mixamorig:RightArm", "Bip001 R Hand", "mixamorig:Hips", "mixamorig:Spine", "mixamorig:Spine2",
          "mixamorig:Neck", "mixamorig:LeftShoulder", "mixamorig:RightShoulder", "mixamorig:LeftArm", "RippedShirt"}) {
      EXPECT_NE(game::TransformDeepChildExtension::FindDeepChild(model->GetTransform(), bone), nullptr)
          << body << ": " << bone;
    }
  }
  GameObject* base = Resources::Load<GameObject>("PrefabMeshes/Base");
  // These parts are asked of Base alone; the test demands nothing of the kind from the other
  // bodies.
  for (const char* part : {"Shorts", "Santa Hat", "Beard 2", "Mask_Luchador", "Hair_Short"}) {
    EXPECT_NE(game::TransformDeepChildExtension::FindDeepChild(base->GetTransform(), part), nullptr) << part;
  }
}

// A copy has the template's plain name and is no longer a template itself. WithoutClone strips
// repeated suffixes, not just the last one, and copying a null template gives null.
TEST(GameContent, CopiesLoseTheCloneSuffix) {
  gametest::GameContentFixture content;
  GameObject* copy = game::GameContent::CopyTemplate(Resources::Load<GameObject>("Fighters/TomasArdeni"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "TomasArdeni");
  EXPECT_FALSE(copy->IsTemplate());
  EXPECT_EQ(game::GameContent::WithoutClone("a(Clone)(Clone)"), "a");
  EXPECT_EQ(game::GameContent::CopyTemplate(nullptr), nullptr);
}

// A record naming a field twice loads with the last value, and the log names file and field.
TEST(GameContent, ARecordGivingAFieldTwiceIsAWarning) {
  // Declared before the engine and therefore destroyed after it, since locals go in reverse order.
  // The folder thus outlasts the engine that reads from it.
  engine::TempDirectory root;
  std::filesystem::create_directories(root.Path() / "Fighters");
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before anything loads it.
  std::ofstream(root.Path() / "Fighters/Dee.json")
      << R"({"FighterStats": {"Name": "Dee", "Health": 300, "Health": 320}})";
  // The variable can share its name with the namespace, because the lookup of a name in front of
  // :: ignores variables.
  engine::Engine engine;
  engine::Resources::SetContentRoot(root.Path());
  game::GameContent::Register();
  engine::LogCapture log;
  const FighterStats* dee = Resources::Load<FighterStats>("Fighters/Dee");
  ASSERT_NE(dee, nullptr);
  EXPECT_FLOAT_EQ(dee->Health, 320.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "Fighters/Dee.json: \"FighterStats.Health\" is given twice; the last value is kept"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

// A fighter record is keyed by its file name, and a content file is read only under the cap.
TEST(GameContent, MisnamedAndOversizedRecordsAreRefused) {
  engine::TempDirectory root;
  std::filesystem::create_directories(root.Path() / "Fighters");
  // Ann.json calls itself Bob and Nameless.json gives no name at all, so both break the rule.
  // Cy.json keeps it and shows that a good record beside them still loads.
  std::ofstream(root.Path() / "Fighters/Ann.json") << R"({"FighterStats": {"Name": "Bob", "Health": 300}})";
  std::ofstream(root.Path() / "Fighters/Nameless.json") << R"({"FighterStats": {"Health": 300}})";
  std::ofstream(root.Path() / "Fighters/Cy.json") << R"({"FighterStats": {"Name": "Cy", "Health": 300}})";
  // The name matches the file, so size alone is the reason for the refusal: 5000 characters of
  // ShownName push the file over the 4096 bytes set below. Each raw string piece carries one of
  // the two JSON quotes around that text.
  std::ofstream(root.Path() / "Fighters/Big.json")
      << R"({"FighterStats": {"Name": "Big", "ShownName": ")" << std::string(5000, 'x') << R"("}})";
  engine::Engine engine;
  engine::Resources::SetContentRoot(root.Path());
  game::GameContent::Register();
  // Held by value, because Apply changes what Current returns and these settings are put back
  // after the loads.
  const engine::AppSettings before = engine::AppSettings::Current();
  engine::AppSettings capped = before;
  // The cap has to be applied before the first load, since a file is measured when it is read.
  capped.maxRecordFileBytes = 4096;
  engine::AppSettings::Apply(capped);
  engine::LogCapture log;
  EXPECT_EQ(Resources::Load<FighterStats>("Fighters/Ann"), nullptr);
  EXPECT_EQ(Resources::Load<FighterStats>("Fighters/Nameless"), nullptr);
  EXPECT_EQ(Resources::Load<FighterStats>("Fighters/Big"), nullptr);
  // The lowered cap still lets a small file through, and the three refusals before it have no
  // effect on this load.
  const FighterStats* cy = Resources::Load<FighterStats>("Fighters/Cy");
  ASSERT_NE(cy, nullptr);
  EXPECT_FLOAT_EQ(cy->Health, 300.0f);
  engine::AppSettings::Apply(before);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "Fighters/Ann.json: field \"Name\" is not the file's name \"Ann\""));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Fighters/Nameless.json"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Fighters/Big.json: the content file is"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "over the cap of 4096 bytes"));
}
