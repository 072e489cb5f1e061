/*
 * Loads the cinematic scenes in a headless engine and checks how the player's model is dressed
 * from a saved fighter. Save writes the record and points a preference at it, Load then builds the
 * scene and steps it, and Head and Colour read the result back from the model's hierarchy.
 * Preferences, record and game mode are therefore written before Load. The colour table test skips
 * the scenes and calls the script's colour step directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/stores/PreferenceStore.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/GameContent.h"
#include "game/common/GameModeFile.h"
#include "game/common/Stores.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/presentation/CinematicScript.h"
#include "game/scenes/CinematicScenes.h"
#include "tests/game/support/TempStores.h"

namespace {

using game::FighterStats;

class CinematicScriptTest : public ::testing::Test {
 protected:
  // The members below are already built when this body runs, so the engine exists before content
  // and scenes are registered. Without PROJECT_SOURCE_DIR the content root is "./content", which
  // ties the run to the working directory.
  CinematicScriptTest() {
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    engine::Resources::SetContentRoot(std::string(root != nullptr ? root : ".") + "/content");
    game::GameContent::Register();
    game::CinematicScenes::Register();
  }

  // Saves a fighter "Cine" with this look and makes him the player's.
  void Save(FighterStats::HairColor hair, const std::string& hairName = "Hair_Long") {
    FighterStats f;
    f.Name = "Cine";
    f.Skin_Name = "Skin_Tan";
    f.Gloves_Name = "Gloves_Red";
    f.Hair_Name = hairName;
    f.Beard_Name = "Beard 1";
    f.haircolor = hair;
    // A failed assertion returns from Save alone, not from the calling test, and leaves the
    // "Player1" preference unset.
    ASSERT_TRUE(game::FighterSaveFile::Write(f, "Cine", true));
    game::Stores::Prefs().SetString("Player1", "Cine");
  }
  // Needs an object named "Cinematic" carrying the script in the scene. The two frames run before
  // the script is handed back.
  game::CinematicScript* Load(const char* scene) {
    engine::SceneManager::LoadScene(scene);
    driver.StepFrames(2);
    return engine::GameObject::Find("Cinematic")->GetComponent<game::CinematicScript>();
  }
  // The bone is searched at depth, the piece from the bone itself. Both must exist, as each result
  // is dereferenced.
  static engine::GameObject* Head(const game::CinematicScript& c, const std::string& name) {
    engine::Transform* head =
        game::TransformDeepChildExtension::FindDeepChild(c.player->GetTransform(), "mixamorig:Head");
    return &head->Find(name)->GetGameObject();
  }
  // A piece may carry either kind of renderer, so the plain one is tried first and the skinned one
  // next.
  static engine::Color Colour(engine::GameObject* piece) {
    engine::Renderer* r = piece->GetComponent<engine::MeshRenderer>();
    if (r == nullptr) r = piece->GetComponent<engine::SkinnedMeshRenderer>();
    return r->GetMaterial(0)->MainColor();
  }

  // Declaration order matters: the driver holds a reference to the engine, so it is built after it
  // and destroyed before it.
  engine::Engine engine;
  gametest::TempStores stores;
  engine::HeadlessDriver driver{engine};
};

// Both scenes dress the model from the save file: skin on the first material, gloves on the
// third, hair and beard shown in the table's colour.
TEST_F(CinematicScriptTest, BothScenesDressThePlayersFighter) {
  for (const char* scene : {game::CinematicScenes::CinematicsName, game::CinematicScenes::LockerRoomName}) {
    SCOPED_TRACE(scene);
    Save(FighterStats::HairColor::Red);
    game::CinematicScript* c = Load(scene);
    auto* skin = game::TransformDeepChildExtension::FindDeepChild(c->player->GetTransform(), "Mesh")
                     ->GetGameObject()
                     .GetComponent<engine::SkinnedMeshRenderer>();
    // Stops the test here on a missing texture, as the next line dereferences it.
    ASSERT_NE(skin->GetMaterial(0)->MainTexture(), nullptr);
    EXPECT_EQ(skin->GetMaterial(0)->MainTexture()->Name(), "Skin_Tan");
    EXPECT_EQ(skin->GetMaterial(2)->MainTexture()->Name(), "Gloves_Red");
    const engine::Color red(150.0f / 255.0f, 25.0f / 255.0f, 25.0f / 255.0f, 1.0f);
    EXPECT_EQ(c->currentFighter.HairColorSetup, red);
    EXPECT_TRUE(Head(*c, "Hair_Long")->ActiveSelf());
    EXPECT_EQ(Colour(Head(*c, "Hair_Long")), red);
    EXPECT_TRUE(Head(*c, "Beard 1")->ActiveSelf());
    EXPECT_EQ(Colour(Head(*c, "Beard 1")), red) << "the beard takes the hair colour";
  }
}

// The scenes' table has 15 colours: the record's Ginger and White (15 and 16) keep the
// record's default, all zero.
TEST_F(CinematicScriptTest, TheFifteenRowTableLeavesGingerAndWhiteAtTheDefault) {
  struct Case {
    FighterStats::HairColor hair;
    engine::Color expected;
  };
  // The Black row has alpha 1 while the default has alpha 0, so a colour left untouched cannot
  // pass for black.
  const Case cases[] = {{FighterStats::HairColor::Blond_Light, {1.0f, 233.0f / 255.0f, 169.0f / 255.0f, 1.0f}},
                        {FighterStats::HairColor::Black, {13.0f / 255.0f, 13.0f / 255.0f, 13.0f / 255.0f, 1.0f}},
                        {FighterStats::HairColor::Ginger, {0.0f, 0.0f, 0.0f, 0.0f}},
                        {FighterStats::HairColor::White, {0.0f, 0.0f, 0.0f, 0.0f}}};
  for (const Case& c : cases) {
    FighterStats f;
    f.haircolor = c.hair;
    // Runs before the copy, so the script starts from whatever the record's own switch left in
    // HairColorSetup.
    f.HairColorSwitch();
    game::CinematicScript script;
    script.currentFighter = f;
    script.ColorSwitchFunc();
    EXPECT_EQ(script.currentFighter.HairColorSetup, c.expected) << static_cast<int>(c.hair);
  }
  // A sixteenth row would give Ginger, value 15, a colour and break the expectation above.
  EXPECT_EQ(std::size(game::CinematicScript::HairColors), 15u);
}

// In a career the career fighter is shown; a hair name that matches nothing shows nothing.
TEST_F(CinematicScriptTest, ACareerShowsTheCareerFighterAndAnUnknownHairShowsNothing) {
  Save(FighterStats::HairColor::Black, "Hair_Nonexistent");
  // Must follow Save, which sets "Player1" to "Cine". No fighter "Someone" is saved, so "Cine" has
  // to come through the career preference.
  game::Stores::Prefs().SetString("Player1", "Someone");
  game::Stores::Prefs().SetString("Current_Career_Fighter", "Cine");
  game::GameModeFile::Write("Career");
  game::CinematicScript* c = Load(game::CinematicScenes::LockerRoomName);
  // This hair name exists in the saved record alone, so it proves which fighter was loaded.
  EXPECT_EQ(c->currentFighter.Hair_Name, "Hair_Nonexistent");
  for (engine::Transform* child :
       game::TransformDeepChildExtension::FindDeepChild(c->player->GetTransform(), "mixamorig:Head")->Children()) {
    if (child->GetGameObject().Name().starts_with("Hair")) {
      EXPECT_FALSE(child->GetGameObject().ActiveSelf());
    }
  }
}

}  // namespace
