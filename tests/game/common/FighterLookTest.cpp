#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/stores/Stores.h"
#include "game/common/BodyModels.h"
#include "game/common/FighterLook.h"
#include "game/common/FighterStats.h"
#include "game/common/GameModeFile.h"
#include "game/common/TransformDeepChildExtension.h"
#include "tests/game/support/GameContentFixture.h"

using engine::GameObject;
using game::FighterStats;

namespace {

std::string TextureName(engine::Renderer* renderer, int slot, const std::string& property) {
  auto texture = renderer->GetMaterial(slot)->GetTexture(property);
  return texture ? texture->Name() : std::string("<none>");
}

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
    record.Fat = 20;
    record.Muscle = 70;
    record.Afrof = 30;
    record.Chinesef = 40;
    record.Slim = 10;
    record.PrisonerCloth = "Prison_Wraps";
    record.Shorts_Warzone = "Warzone_Wraps";
  }

  GameObject* HeadChild(const std::string& name) {
    auto* t = game::TransformDeepChildExtension::FindDeepChild(model->GetTransform(), "mixamorig:Head/" + name);
    return t != nullptr ? &t->GetGameObject() : nullptr;
  }
  engine::Renderer* Shorts() {
    return model->GetTransform().Find("Shorts")->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>();
  }

  gametest::GameContentFixture content;
  GameObject* model = nullptr;
  engine::SkinnedMeshRenderer* body = nullptr;
  FighterStats record;
};

}  // namespace

TEST_F(FighterLookTest, PaintsBodyEyesGlovesAndShapes) {
  game::FighterLook::ChangeTextures(body, record, model, false);
  EXPECT_EQ(TextureName(body, 0, "_BaseMap"), "Skin_Tan");
  EXPECT_EQ(TextureName(body, 0, "_BumpMap"), "Normal_Default");
  EXPECT_EQ(TextureName(body, 0, "_SpecGlossMap"), "Spec_Default");
  EXPECT_EQ(TextureName(body, 1, "_BaseMap"), "Eyes_Blue");
  EXPECT_EQ(TextureName(body, 2, engine::Material::MainTextureProperty), "Gloves_Red");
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
  EXPECT_EQ(hair->GetComponent<engine::MeshRenderer>()->GetMaterial(0)->MainColor(), RowColour(0, 0, 255));
  auto* beardRenderer = beard->GetComponent<engine::SkinnedMeshRenderer>();
  EXPECT_EQ(beardRenderer->GetMaterial(0)->MainColor(), RowColour(0, 0, 255));
  EXPECT_FLOAT_EQ(beardRenderer->GetBlendShapeWeight(1), 30) << "Afro";
  EXPECT_FLOAT_EQ(beardRenderer->GetBlendShapeWeight(2), 20) << "Fat";
}

TEST_F(FighterLookTest, SantaHatIsWhiteAndBeard2TakesFat) {
  record.Hair_Name = "Santa Hat";
  record.Beard_Name = "Beard 2";
  record.haircolor = FighterStats::HairColor::Ginger;
  game::FighterLook::ChangeTextures(body, record, model, false);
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
  EXPECT_EQ(mask->GetComponent<engine::MeshRenderer>()->GetMaterial(0)->MainColor(), engine::Color::White());
}

TEST_F(FighterLookTest, ShortsOnlyWithoutPants) {
  record.PantsBool = false;
  game::FighterLook::ChangeTextures(body, record, model, false);
  EXPECT_EQ(TextureName(Shorts(), 0, engine::Material::MainTextureProperty), "Shorts_Blue");
  auto* shorts = static_cast<engine::SkinnedMeshRenderer*>(Shorts());
  EXPECT_FLOAT_EQ(shorts->GetBlendShapeWeight(0), 20);
  EXPECT_FLOAT_EQ(shorts->GetBlendShapeWeight(1), 70);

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
  record.Skin_Name = "NoSuchSkin";
  game::FighterLook::ChangeTextures(body, record, model, false);
  EXPECT_EQ(TextureName(body, 0, "_BaseMap"), "<none>");
  EXPECT_EQ(TextureName(body, 1, "_BaseMap"), "Eyes_Blue");
  EXPECT_TRUE(HeadChild("Hair_Long")->ActiveSelf());
}

TEST_F(FighterLookTest, PrisonerPantsBodyKeepsItsOwnKit) {
  record.Prefab_MeshName = "BasePants";
  game::FighterLook::ChangeTextures(body, record, model, true);
  EXPECT_EQ(TextureName(body, 2, engine::Material::MainTextureProperty), "<none>");
  EXPECT_FALSE(HeadChild("Hair_Long")->ActiveSelf());
  EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(3), 70) << "the body shapes still apply";
}

TEST_F(FighterLookTest, ChallengeGloveSlotsOnlyForThePlayer) {
  engine::Stores::Prefs().SetString("Player1", "Dressed");
  game::GameModeFile::Write("Rumble_Challenge");
  game::FighterLook::ChangeTextures(body, record, model, false);
  EXPECT_EQ(TextureName(body, 2, engine::Material::MainTextureProperty), "Warzone_Wraps");

  game::GameModeFile::Write("Prison_Challenge");
  game::FighterLook::ChangeTextures(body, record, model, false);
  EXPECT_EQ(TextureName(body, 2, engine::Material::MainTextureProperty), "Prison_Wraps");

  record.Name = "TheOpponent";
  game::FighterLook::ChangeTextures(body, record, model, false);
  EXPECT_EQ(TextureName(body, 2, engine::Material::MainTextureProperty), "Gloves_Red");
}
