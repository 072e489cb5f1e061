/*
 * Checks how a fighter record is turned into the look of a body model: textures by material slot,
 * blend shapes, and the hair, beard and shorts objects. The fixture builds one model and one
 * filled record, and a test alters the record, calls ChangeTextures and reads the renderers back.
 * The later tests pass the option sets of the different screens and compare what each one paints
 * or skips. The last test goes through a screen component on an older rig with other bone and
 * property names.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/stores/Stores.h"
#include "game/common/BodyModels.h"
#include "game/common/FighterLook.h"
#include "game/common/FighterStats.h"
#include "game/common/GameModeFile.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/roster/Show_PrefabFighterVisual.h"
#include "tests/game/support/GameContentFixture.h"

using engine::GameObject;
using game::FighterStats;

namespace {

std::string TextureName(engine::Renderer* renderer, int slot, const std::string& property) {
  auto texture = renderer->GetMaterial(slot)->GetTexture(property);
  return texture ? texture->Name() : std::string("<none>");
}

// Turns colour parts of 0 to 255 into the 0 to 1 range with full opacity, so 162 becomes about
// 0.635.
engine::Color RowColour(int r, int g, int b) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

class FighterLookTest : public ::testing::Test {
 protected:
  FighterLookTest() {
    model = GameObject::Create("Base");
    game::BodyModels::Build(*model, "Base");
    body = model->GetTransform().Find("Mesh")->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>();
    record.Name = "Dressed";
    record.Skin_Name = "Skin_Tan";
    record.NormalMap_Name = "Normal_Default";
    record.SpecularMap_Name = "Spec_Default";
    record.Eyes_Name = "Eyes_Blue";
    record.Gloves_Name = "Gloves_Red";
    record.Shorts_Name = "Shorts_Blue";
    record.Hair_Name = "Hair_Long";
    record.Beard_Name = "Beard_Goatee";
    record.haircolor = FighterStats::HairColor::Blue;
    // The five weights all differ and none is 0, so a value that lands on the wrong blend shape,
    // or is not applied, shows up in the checks.
    record.Fat = 20;
    record.Muscle = 70;
    record.Afrof = 30;
    record.Chinesef = 40;
    record.Slim = 10;
    record.PrisonerCloth = "Prison_Wraps";
    record.Shorts_Warzone = "Warzone_Wraps";
  }

  // Looks under the head bone and gives null when the model has no such child, so a test can
  // assert on it before use.
  GameObject* HeadChild(const std::string& name) {
    auto* t = game::TransformDeepChildExtension::FindDeepChild(model->GetTransform(), "mixamorig:Head/" + name);
    return t != nullptr ? &t->GetGameObject() : nullptr;
  }
  engine::Renderer* Shorts() {
    return model->GetTransform().Find("Shorts")->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>();
  }

  // Declared first so that it is constructed before the constructor body creates the model, which
  // needs the running engine and its content.
  gametest::GameContentFixture content;
  GameObject* model = nullptr;
  engine::SkinnedMeshRenderer* body = nullptr;
  FighterStats record;
};

}  // namespace

TEST_F(FighterLookTest, PaintsBodyEyesGlovesAndShapes) {
  game::FighterLook::ChangeTextures(body, record, model, false);
  // The body mesh has three material slots: 0 for the skin with its two maps, 1 for the eyes and 2
  // for the gloves.
  EXPECT_EQ(TextureName(body, 0, "_BaseMap"), "Skin_Tan");
  EXPECT_EQ(TextureName(body, 0, "_BumpMap"), "Normal_Default");
  EXPECT_EQ(TextureName(body, 0, "_SpecGlossMap"), "Spec_Default");
  EXPECT_EQ(TextureName(body, 1, "_BaseMap"), "Eyes_Blue");
  EXPECT_EQ(TextureName(body, 2, engine::Material::MainTextureProperty), "Gloves_Red");
  // The record's fields go to fixed shape numbers: Fat to 2, Muscle to 3, Afrof to 5, Chinesef to
  // 6 and Slim to 9. Shape 0 has no field here and stays at 0.
  EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(2), 20);
  EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(3), 70);
  EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(5), 30);
  EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(6), 40);
  EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(9), 10);
  EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(0), 0);
}

TEST_F(FighterLookTest, HairAndBeardAreShownAndColoured) {
  game::FighterLook::ChangeTextures(body, record, model, false);
  GameObject* hair = HeadChild("Hair_Long");
  GameObject* beard = HeadChild("Beard_Goatee");
  ASSERT_TRUE(hair && beard);
  EXPECT_TRUE(hair->ActiveSelf());
  EXPECT_TRUE(beard->ActiveSelf());
  EXPECT_FALSE(HeadChild("Hair_Short")->ActiveSelf()) << "other hair stays as the model has it";
  // Hair and beard share the one hair colour of the record, although the hair has a plain mesh
  // renderer and the beard a skinned one.
  EXPECT_EQ(hair->GetComponent<engine::MeshRenderer>()->GetMaterial(0)->MainColor(), RowColour(0, 0, 255));
  auto* beardRenderer = beard->GetComponent<engine::SkinnedMeshRenderer>();
  EXPECT_EQ(beardRenderer->GetMaterial(0)->MainColor(), RowColour(0, 0, 255));
  EXPECT_FLOAT_EQ(beardRenderer->GetBlendShapeWeight(1), 30) << "Afro";
  EXPECT_FLOAT_EQ(beardRenderer->GetBlendShapeWeight(2), 20) << "Fat";
}

TEST_F(FighterLookTest, SantaHatIsWhiteAndBeard2TakesFat) {
  record.Hair_Name = "Santa Hat";
  // This beard carries Fat on shape 1, where "Beard_Goatee" carries Afrof there and Fat on 2. The
  // shape numbers depend on the beard's name, so a new beard needs its own mapping checked.
  record.Beard_Name = "Beard 2";
  record.haircolor = FighterStats::HairColor::Ginger;
  game::FighterLook::ChangeTextures(body, record, model, false);
  // The hat counts as hair in the record but keeps its own colour, while the beard beside it still
  // turns ginger.
  EXPECT_EQ(HeadChild("Santa Hat")->GetComponent<engine::MeshRenderer>()->GetMaterial(0)->MainColor(),
            engine::Color::White());
  auto* beard = HeadChild("Beard 2")->GetComponent<engine::SkinnedMeshRenderer>();
  EXPECT_EQ(beard->GetMaterial(0)->MainColor(), RowColour(162, 73, 38));
  EXPECT_FLOAT_EQ(beard->GetBlendShapeWeight(1), 20) << "Fat";
  EXPECT_FLOAT_EQ(beard->GetBlendShapeWeight(2), 0);
}

TEST_F(FighterLookTest, AMaskIsShownButNotColoured) {
  record.Beard_Name = "Mask_Luchador";
  game::FighterLook::ChangeTextures(body, record, model, false);
  GameObject* mask = HeadChild("Mask_Luchador");
  EXPECT_TRUE(mask->ActiveSelf());
  // The record's hair colour is blue, so white shows that the tint was skipped for this beard
  // name.
  EXPECT_EQ(mask->GetComponent<engine::MeshRenderer>()->GetMaterial(0)->MainColor(), engine::Color::White());
}

TEST_F(FighterLookTest, ShortsOnlyWithoutPants) {
  record.PantsBool = false;
  game::FighterLook::ChangeTextures(body, record, model, false);
  EXPECT_EQ(TextureName(Shorts(), 0, engine::Material::MainTextureProperty), "Shorts_Blue");
  // Shorts returns the base type, but it fetched a skinned renderer, so this cast is valid. The
  // shorts use their own shape numbers, 0 for Fat and 1 for Muscle, unlike the body's 2 and 3.
  auto* shorts = static_cast<engine::SkinnedMeshRenderer*>(Shorts());
  EXPECT_FLOAT_EQ(shorts->GetBlendShapeWeight(0), 20);
  EXPECT_FLOAT_EQ(shorts->GetBlendShapeWeight(1), 70);

  // A second model is needed because the first already wears the blue shorts, which would hide
  // whether the painting was skipped.
  GameObject* other = GameObject::Create("Base");
  game::BodyModels::Build(*other, "Base");
  auto* otherBody = other->GetTransform().Find("Mesh")->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>();
  record.PantsBool = true;
  game::FighterLook::ChangeTextures(otherBody, record, other, false);
  auto* otherShorts = other->GetTransform().Find("Shorts")->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>();
  EXPECT_EQ(TextureName(otherShorts, 0, engine::Material::MainTextureProperty), "<none>");
}

TEST_F(FighterLookTest, MonstersTakeTheZombieFoldersAndKeepTheirEyes) {
  GameObject* zombie = GameObject::Create("ZombieBase");
  game::BodyModels::Build(*zombie, "ZombieBase");
  auto* zombieBody = zombie->GetTransform().Find("Mesh")->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>();
  // The record still names eyes and gloves, so the empty slots below come from the monster path
  // skipping those steps and not from missing names.
  record.monster = true;
  record.Prefab_MeshName = "ZombieBase";
  record.Skin_Name = "Zombie_Skin";
  record.NormalMap_Name = "Zombie_Normal";
  game::FighterLook::ChangeTextures(zombieBody, record, zombie, false);
  EXPECT_EQ(TextureName(zombieBody, 0, "_BaseMap"), "Zombie_Skin");
  EXPECT_EQ(TextureName(zombieBody, 0, "_BumpMap"), "Zombie_Normal");
  EXPECT_EQ(TextureName(zombieBody, 1, "_BaseMap"), "<none>");
  EXPECT_EQ(TextureName(zombieBody, 2, engine::Material::MainTextureProperty), "<none>") << "no glove step";
  EXPECT_FLOAT_EQ(zombieBody->GetBlendShapeWeight(2), 0) << "no body shapes";
}

TEST_F(FighterLookTest, MissingTexturesLeaveEmptySlotsAndGoOn) {
  // A texture that cannot be found clears its own slot, and the steps after it, eyes and hair
  // included, still run.
  record.Skin_Name = "NoSuchSkin";
  game::FighterLook::ChangeTextures(body, record, model, false);
  EXPECT_EQ(TextureName(body, 0, "_BaseMap"), "<none>");
  EXPECT_EQ(TextureName(body, 1, "_BaseMap"), "Eyes_Blue");
  EXPECT_TRUE(HeadChild("Hair_Long")->ActiveSelf());
}

TEST_F(FighterLookTest, PrisonerPantsBodyKeepsItsOwnKit) {
  record.Prefab_MeshName = "BasePants";
  // Together, this mesh name and the true flag skip the gloves and the hair objects, because this
  // body brings its own.
  game::FighterLook::ChangeTextures(body, record, model, true);
  EXPECT_EQ(TextureName(body, 2, engine::Material::MainTextureProperty), "<none>");
  EXPECT_FALSE(HeadChild("Hair_Long")->ActiveSelf());
  EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(3), 70) << "the body shapes still apply";
}

TEST_F(FighterLookTest, ChallengeGloveSlotsOnlyForThePlayer) {
  // The mode gloves apply when the record's name equals the stored player's, so the two must match
  // for the first two checks.
  engine::Stores::Prefs().SetString("Player1", "Dressed");
  game::GameModeFile::Write("Rumble_Challenge");
  game::FighterLook::ChangeTextures(body, record, model, false);
  // In this mode the gloves slot takes the texture named by Shorts_Warzone, and in the prison mode
  // below the one named by PrisonerCloth. Each call overwrites slot 2, so the same body can be
  // dressed again.
  EXPECT_EQ(TextureName(body, 2, engine::Material::MainTextureProperty), "Warzone_Wraps");

  game::GameModeFile::Write("Prison_Challenge");
  game::FighterLook::ChangeTextures(body, record, model, false);
  EXPECT_EQ(TextureName(body, 2, engine::Material::MainTextureProperty), "Prison_Wraps");

  // With a name other than the stored player's, the record's own gloves are used even though the
  // mode file still names a challenge.
  record.Name = "TheOpponent";
  game::FighterLook::ChangeTextures(body, record, model, false);
  EXPECT_EQ(TextureName(body, 2, engine::Material::MainTextureProperty), "Gloves_Red");
}

namespace {

// One screen's expected result. The flags hold what the finished model should show, so a screen
// that skips a step has false there.
struct Dressing {
  const char* member;
  game::FighterLook::Options options;
  const char* skin;
  bool slim;           // blend shape 9
  bool bodyShapes;     // blend shapes 2 and 5
  bool santaWhite;     // "Santa Hat" stays white
  bool maskTinted;     // a mask beard takes the hair colour
  bool skinnedTinted;  // a skinned beard takes it
};

}  // namespace

TEST_F(FighterLookTest, EachScreenDressesItsOwnWay) {
  using game::FighterLook;
  const engine::Color hair = RowColour(0, 0, 255);  // blue
  const Dressing rows[] = {
      {"selection", FighterLook::SelectionLook(), "Skin_Tan", true, true, true, false, true},
      {"preview", FighterLook::PreviewLook(), "Skin_Tan", false, true, true, false, true},
      {"multiplayer", FighterLook::MultiplayerPreviewLook(), "Skin_Tan", true, true, true, false, true},
      {"challenge", FighterLook::ChallengeLook(), "Skin_Dark", false, false, false, true, false},
      {"league", FighterLook::LeagueLook(), "Skin_Tan", true, true, false, false, true},
  };
  for (const Dressing& row : rows) {
    SCOPED_TRACE(row.member);
    GameObject* m = GameObject::Create("Base");
    game::BodyModels::Build(*m, "Base");
    auto* b = m->GetTransform().Find("Mesh")->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>();
    FighterStats r = record;
    // Screens that use the record's skin field still show "Skin_Tan", which tells the two sources
    // of the skin name apart.
    r.Name = "Skin_Dark";  // the challenge screen's skin is named by the fighter
    r.Hair_Name = "Santa Hat";
    // The same model is dressed twice so that one pass covers a beard with a plain mesh and one
    // with a skinned mesh. The colour of the first stays on its object and can be read after the
    // second.
    for (const char* beard : {"Mask_Luchador", "Beard 2"}) {
      r.Beard_Name = beard;
      FighterLook::ChangeTextures(b, r, m, row.options);
    }
    EXPECT_EQ(TextureName(b, 0, "_BaseMap"), row.skin);
    // The comparison is itself compared with the flag, so a false row demands that the weight
    // differs from the record's. A skipped shape stays at 0, while the record has 10, 20 and 30
    // here.
    EXPECT_EQ(b->GetBlendShapeWeight(9) == r.Slim, row.slim);
    EXPECT_EQ(b->GetBlendShapeWeight(2) == r.Fat, row.bodyShapes);
    EXPECT_EQ(b->GetBlendShapeWeight(5) == r.Afrof, row.bodyShapes);
    // The result is dereferenced at once, so this fits names the model is known to have.
    auto child = [m](const std::string& name) {
      return &game::TransformDeepChildExtension::FindDeepChild(m->GetTransform(), "mixamorig:Head/" + name)
                  ->GetGameObject();
    };
    auto colour = [](GameObject* o) {
      // The mask and the hat have a plain mesh renderer and the beard a skinned one, so the second
      // type is tried when the first is missing.
      engine::Renderer* renderer = o->GetComponent<engine::MeshRenderer>();
      if (renderer == nullptr) renderer = o->GetComponent<engine::SkinnedMeshRenderer>();
      return renderer->GetMaterial(0)->MainColor();
    };
    EXPECT_TRUE(child("Santa Hat")->ActiveSelf());
    // The record's colour is blue, so a hat that is not white was tinted like ordinary hair.
    EXPECT_EQ(colour(child("Santa Hat")) == engine::Color::White(), row.santaWhite);
    EXPECT_EQ(colour(child("Mask_Luchador")) == hair, row.maskTinted);
    EXPECT_EQ(colour(child("Beard 2")) == hair, row.skinnedTinted);
    auto* beard2 = child("Beard 2")->GetComponent<engine::SkinnedMeshRenderer>();
    EXPECT_FLOAT_EQ(beard2->GetBlendShapeWeight(1), r.Fat) << "every screen reshapes a skinned beard";
  }
}

// The league's player against the selection's dressing: the same but for the Santa Hat (above)
// and the mode gloves; neither paints shorts, both glove a "BasePants" body, and another mesh
// takes only its maps.
TEST_F(FighterLookTest, TheLeagueLookIsTheSelectionsWithoutModeGloves) {
  using game::FighterLook;
  // The player's name matches and a challenge mode is set, so the mode gloves would go on wherever
  // a screen allows them. A screen that ignores the mode shows the record's red gloves.
  engine::Stores::Prefs().SetString("Player1", "Dressed");
  game::GameModeFile::Write("Rumble_Challenge");
  const struct {
    const char* member;
    FighterLook::Options options;
    const char* rumbleGloves;  // on the dressable bodies
    const char* otherGloves;   // on another mesh
  } rows[] = {{"selection", FighterLook::SelectionLook(), "Warzone_Wraps", "Warzone_Wraps"},
              {"league", FighterLook::LeagueLook(), "Gloves_Red", "<none>"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.member);
    // The monster flag is left alone, so the mesh name decides how much is painted. "ZombieBase"
    // still takes its skin from the ordinary names.
    for (const char* mesh : {"Base", "BasePants", "ZombieBase"}) {
      SCOPED_TRACE(mesh);
      GameObject* m = GameObject::Create(mesh);
      game::BodyModels::Build(*m, mesh);
      auto* b = m->GetTransform().Find("Mesh")->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>();
      FighterStats r = record;
      r.Prefab_MeshName = mesh;
      FighterLook::ChangeTextures(b, r, m, row.options);
      EXPECT_EQ(TextureName(b, 0, "_BaseMap"), "Skin_Tan");
      EXPECT_EQ(TextureName(b, 0, "_Spec"), "Spec_Default");
      EXPECT_EQ(TextureName(b, 1, "_BaseMap"), "Eyes_Blue");
      const bool dressable = std::string(mesh) != "ZombieBase";
      // The mode gloves go on any body of the player; the league keeps its own.
      EXPECT_EQ(TextureName(b, 2, engine::Material::MainTextureProperty),
                dressable ? row.rumbleGloves : row.otherGloves);
      // The third mesh gets no body shapes, so the record's 20 is expected on two of the meshes
      // and 0 on the last.
      EXPECT_FLOAT_EQ(b->GetBlendShapeWeight(2), dressable ? r.Fat : 0.0f);
      if (dressable) {
        auto* shorts = m->GetTransform().Find("Shorts")->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>();
        EXPECT_EQ(TextureName(shorts, 0, engine::Material::MainTextureProperty), "<none>");
        EXPECT_TRUE(game::TransformDeepChildExtension::FindDeepChild(m->GetTransform(), "Hair_Long")
                        ->GetGameObject()
                        .ActiveSelf());
      }
    }
  }
}

TEST_F(FighterLookTest, TheChallengeScreenDropsOrClothesTheShorts) {
  // The three rows cover both reasons for keeping the shorts object. With PantsBool set it is
  // dropped from "Base" but stays unpainted on "BasePants", and with PantsBool clear it is kept
  // and painted.
  const struct {
    bool pants;
    const char* mesh;
    bool kept;
    const char* cloth;
  } rows[] = {{true, "Base", false, ""}, {true, "BasePants", true, "<none>"}, {false, "Base", true, "Shorts_Blue"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.mesh + std::string(row.pants ? " without shorts" : " with shorts"));
    // The object's name differs from the mesh name on purpose of the lookup: the body comes from
    // Build and the choice from Prefab_MeshName.
    GameObject* m = GameObject::Create("Body");
    game::BodyModels::Build(*m, row.mesh);
    auto* b = m->GetTransform().Find("Mesh")->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>();
    FighterStats r = record;
    r.Prefab_MeshName = row.mesh;
    r.PantsBool = row.pants;
    game::FighterLook::ChangeTextures(b, r, m, game::FighterLook::ChallengeLook());
    // The removal is not complete when ChangeTextures returns, so the engine takes one step before
    // the child is looked up.
    content.engine.Step(0.02f);
    engine::Transform* shorts = m->GetTransform().Find("Shorts");
    // The assertion stops the test on a mismatch, and the check below lets the row whose shorts
    // are gone pass without touching a null pointer.
    ASSERT_EQ(shorts != nullptr, row.kept);
    if (shorts != nullptr) {
      EXPECT_EQ(TextureName(shorts->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>(), 0,
                            engine::Material::MainTextureProperty),
                row.cloth);
    }
  }
}

TEST_F(FighterLookTest, TheOlderRigIsDressedOnItsOwnBonesAndSlots) {
  // A small older rig: "Mesh" with two slots, hair and two beards under "Bip001 Head", "Shorts".
  GameObject* rig = GameObject::Create("Older");
  auto child = [](GameObject* parent, const std::string& name) {
    GameObject* o = GameObject::Create(name);
    o->GetTransform().SetParent(&parent->GetTransform(), false);
    return o;
  };
  // Builds a material with the older property names. The body is painted through "_DiffuseBase",
  // "_NormalMap" and "_Overlay_copy" here instead of "_BaseMap" and "_BumpMap".
  auto lit = [](const char* name) {
    auto material = std::make_shared<engine::Material>(
        "Old", std::vector<std::string>{"_DiffuseBase", "_NormalMap", "_Spec", "_Overlay_copy",
                                        engine::Material::MainTextureProperty, engine::Material::MainColorProperty});
    material->SetName(name);
    return material;
  };
  // Gives an object a skinned mesh with four shapes, numbered 0 to 3, which is enough for the
  // highest one checked below, Muscle on 3.
  auto shaped = [](GameObject* o, std::shared_ptr<engine::Material> material) {
    auto mesh = std::make_shared<engine::Mesh>();
    for (const char* shape : {"A", "B", "C", "D"}) mesh->AddBlendShape(shape);
    auto* r = o->AddComponent<engine::SkinnedMeshRenderer>();
    r->SetSharedMesh(mesh);
    r->SetSharedMaterials({std::move(material)});
    return r;
  };
  GameObject* mesh = child(rig, "Mesh");
  auto* oldBody = shaped(mesh, lit("Body"));
  // Replaces the single material set by shaped, because this body needs a second slot for the
  // hands.
  oldBody->SetSharedMaterials({lit("Body"), lit("Hands")});
  GameObject* head = child(child(rig, "Bip001"), "Bip001 Head");
  GameObject* hairObject = child(head, "Hair_Long");
  hairObject->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({lit("Hair")});
  // Hair and beard start hidden, so finding them active later proves that the dressing switched
  // them on.
  hairObject->SetActive(false);
  GameObject* wood = child(head, "Beard Wood Short");
  auto* woodRenderer = shaped(wood, lit("Wood"));
  wood->SetActive(false);
  shaped(child(rig, "Shorts"), lit("Shorts"));

  FighterStats r = record;
  r.Hair_Name = "Hair_Long";
  r.Beard_Name = "Beard Wood Short";
  r.Tattoo_Name = "Tattoo 2";
  r.PantsBool = false;
  GameObject* screen = GameObject::Create("Visual");
  auto* visual = screen->AddComponent<game::Show_PrefabFighterVisual>();
  // The component works on the renderer and root object it is given, so both are set before
  // ShowFighter is called.
  visual->PlayerMesh = oldBody;
  visual->PlayerGO = rig;
  visual->ShowFighter(r);
  EXPECT_EQ(TextureName(oldBody, 0, "_DiffuseBase"), "Skin_Tan");
  EXPECT_EQ(TextureName(oldBody, 0, "_NormalMap"), "Normal_Default");
  EXPECT_EQ(TextureName(oldBody, 0, "_Spec"), "Spec_Default");
  // The tattoo has a texture property of its own, so it lies beside the skin instead of replacing
  // it.
  EXPECT_EQ(TextureName(oldBody, 0, "_Overlay_copy"), "Tattoo 2");
  // The hands are slot 1 on this rig, where the newer bodies have the eyes, and there is no slot
  // 2.
  EXPECT_EQ(TextureName(oldBody, 1, engine::Material::MainTextureProperty), "Gloves_Red");
  EXPECT_EQ(TextureName(oldBody, 0, engine::Material::MainTextureProperty), "Gloves_Red") << "the gloves go on last";
  EXPECT_FLOAT_EQ(oldBody->GetBlendShapeWeight(2), r.Fat);
  EXPECT_FLOAT_EQ(oldBody->GetBlendShapeWeight(3), r.Muscle);
  EXPECT_TRUE(hairObject->ActiveSelf());
  EXPECT_EQ(hairObject->GetComponent<engine::MeshRenderer>()->GetMaterial(0)->MainColor(), RowColour(0, 0, 255));
  EXPECT_TRUE(wood->ActiveSelf());
  // This beard takes Fat on shape 1, and the shorts below take it on shape 0.
  EXPECT_FLOAT_EQ(woodRenderer->GetBlendShapeWeight(1), r.Fat);
  auto* shorts = rig->GetTransform().Find("Shorts")->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>();
  EXPECT_EQ(TextureName(shorts, 0, engine::Material::MainTextureProperty), "Shorts_Blue");
  EXPECT_FLOAT_EQ(shorts->GetBlendShapeWeight(0), r.Fat);

  // The same rig is shown again with shorts turned off, so the object painted a moment ago has to
  // be removed. As on the challenge screen, it is gone after the next engine step.
  r.PantsBool = true;
  visual->ShowFighter(r);
  content.engine.Step(0.02f);
  EXPECT_EQ(rig->GetTransform().Find("Shorts"), nullptr) << "no shorts: the object goes";
}
