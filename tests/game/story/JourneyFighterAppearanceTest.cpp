/*
 * Checks how a fighter's record is turned into the look of a body model: textures on copied
 * materials, blend shape weights, and hair and beard items switched on by name. The fixture
 * registers tiny textures under the look folders and fills one template record, and a Model builds
 * the object tree that the dressing searches. Tests change the record, apply it to a new model and
 * read the renderers back. The list of owned materials passed to each dressing holds the copies,
 * which is how a second dressing can reuse them and how the shared originals stay as they were.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/common/FighterStats.h"
#include "game/story/JourneyFighterAppearance.h"

namespace {

using namespace game;
using Look = JourneyFighterAppearance;

// Body, eye, glove and shorts materials all declare the same properties, so a texture can be
// looked for under any of them and its absence is a result of the dressing, not of the material.
const std::vector<std::string> kProperties = {"_BaseMap", "_BumpMap", "_SpecGlossMap", "_MainTex", "_Color"};

// Only the number of blend shapes matters, because the weights are set and read by index.
std::shared_ptr<engine::Mesh> MeshWith(int blendShapes) {
  auto mesh = std::make_shared<engine::Mesh>();
  for (int i = 0; i < blendShapes; ++i) mesh->AddBlendShape("shape " + std::to_string(i));
  return mesh;
}

// Creates a separate material for each slot and numbers its name from 0, which lets a test follow
// one slot from the original to its copy.
std::vector<std::shared_ptr<engine::Material>> Materials(int count, const std::string& name) {
  std::vector<std::shared_ptr<engine::Material>> materials;
  for (int i = 0; i < count; ++i) {
    auto m = std::make_shared<engine::Material>("Lit", kProperties);
    m->SetName(name + " " + std::to_string(i));
    materials.push_back(m);
  }
  return materials;
}

// A null parent leaves the new object as a root.
engine::GameObject* Node(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* object = engine::GameObject::Create(name);
  if (parent != nullptr) object->GetTransform().SetParent(&parent->GetTransform(), false);
  return object;
}

// A model as the body templates hold it: "Mesh" (body, `bodySlots` materials, ten blend shapes),
// "Shorts" (one material, two blend shapes) and the head bone with hair and beard items, all off.
struct Model {
  explicit Model(int bodySlots) {
    root = Node("Model", nullptr);
    engine::GameObject* hips = Node("mixamorig:Hips", root);
    body = Node("Mesh", root)->AddComponent<engine::SkinnedMeshRenderer>();
    body->SetSharedMesh(MeshWith(10));
    body->SetSharedMaterials(Materials(bodySlots, "Body"));
    shorts = Node("Shorts", root)->AddComponent<engine::SkinnedMeshRenderer>();
    shorts->SetSharedMesh(MeshWith(2));
    shorts->SetSharedMaterials(Materials(1, "Shorts"));
    // The head sits below the spine and the hips, so items on it are found only by a search
    // through the whole tree, not among the direct children.
    engine::GameObject* head = Node("mixamorig:Head", Node("mixamorig:Spine", hips));
    for (const char* name : {"Hair 1", "Santa Hat"}) {
      engine::GameObject* item = Node(name, head);
      item->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(Materials(1, name));
      // Items start switched off, so an active one afterwards was switched on by the dressing.
      item->SetActive(false);
    }
    for (const char* name : {"Beard 1", "Beard 2", "Mask Beard"}) {
      engine::GameObject* item = Node(name, head);
      auto* skinned = item->AddComponent<engine::SkinnedMeshRenderer>();
      skinned->SetSharedMesh(MeshWith(3));
      skinned->SetSharedMaterials(Materials(1, name));
      item->SetActive(false);
    }
    // These shared pointers are taken before the dressing replaces the materials on the renderers;
    // they keep the originals alive and reachable for comparison.
    originals = body->SharedMaterials();
    shortsOriginal = shorts->SharedMaterials()[0];
  }
  // The result of the search is dereferenced at once, so the name has to exist in the model.
  engine::GameObject* Item(const std::string& name) const {
    return &Look::FindDeep(&root->GetTransform(), name)->GetGameObject();
  }
  engine::Material* Body(int slot) const { return body->SharedMaterials()[static_cast<std::size_t>(slot)].get(); }
  // Hair items carry a plain mesh renderer and beard items a skinned one, so both kinds are tried.
  // The item has to have one of them and at least one material.
  engine::Material* First(const std::string& item) const {
    engine::GameObject* object = Item(item);
    engine::Renderer* r = object->GetComponent<engine::MeshRenderer>();
    if (r == nullptr) r = object->GetComponent<engine::SkinnedMeshRenderer>();
    return r->SharedMaterials()[0].get();
  }
  engine::GameObject* root = nullptr;
  engine::SkinnedMeshRenderer* body = nullptr;
  engine::SkinnedMeshRenderer* shorts = nullptr;
  std::vector<std::shared_ptr<engine::Material>> originals;
  std::shared_ptr<engine::Material> shortsOriginal;
};

// The width tells which texture was set: 2 for a plain one, 3 for a monster one. A missing
// material or an unset texture gives 0, so absence can stand in the same table column.
int Side(const engine::Material* m, const std::string& property) {
  auto t = m != nullptr ? m->GetTexture(property) : nullptr;
  return t ? t->Width() : 0;
}

class JourneyFighterAppearanceTest : public ::testing::Test {
 protected:
  JourneyFighterAppearanceTest() {
    // Every look texture under its folder: plain ones 2 pixels wide, the monster ones 3.
    const struct {
      const char* path;
      int side;
    } textures[] = {{"Skins/Tan", 2},       {"Normalmap/N1", 2},     {"SpecularMap/P1", 2},
                    {"Eyes/Brown", 2},      {"Gloves/Red", 2},       {"Shorts/Blue", 2},
                    {"ZombieSkins/Tan", 3}, {"ZombieNormals/N1", 3}, {"SpecularMap/Zombie", 3}};
    for (const auto& t : textures) {
      // The width is copied into a local so that the factory captures it by value; the table is
      // gone once the constructor ends, while the factory may run later.
      const int side = t.side;
      engine::Resources::RegisterAsset<engine::Texture2D>(
          t.path, [side] { return std::make_unique<engine::Texture2D>(side, side); });
    }
    templateObject = engine::GameObject::Create("Tomas");
    // The template is switched off, since it only supplies the record and is never the model being
    // dressed.
    templateObject->SetActive(false);
    stats = templateObject->AddComponent<FighterStats>();
    stats->Prefab_MeshName = "Base";
    stats->Skin_Name = "Tan";
    stats->NormalMap_Name = "N1";
    stats->SpecularMap_Name = "P1";
    stats->Eyes_Name = "Brown";
    stats->Gloves_Name = "Red";
    stats->Shorts_Name = "Blue";
    stats->Hair_Name = "Hair 1";
    stats->Beard_Name = "Beard 1";
    stats->haircolor = FighterStats::HairColor::Medium_Blond;
    // The five shape values all differ, so a weight that lands on the wrong blend shape shows up
    // as a wrong number.
    stats->Fat = 20;
    stats->Muscle = 30;
    stats->Afrof = 40;
    stats->Chinesef = 50;
    stats->Slim = 60;
  }
  // Works out the expected colour on a separate record, so the template's own colour fields stay
  // untouched. The hair colour choice has to be set first, then the two switches run in this order
  // before the result is read.
  engine::Color HairColour() const {
    FighterStats probe;
    probe.haircolor = stats->haircolor;
    probe.HairColorSwitch();
    probe.ColorSwitchFunc();
    return probe.HairColorSetup;
  }

  // Members are built in this order and destroyed in reverse, so the engine exists before the
  // driver that refers to it and outlives it.
  engine::Engine engine;
  engine::HeadlessDriver driver{engine};
  engine::GameObject* templateObject = nullptr;
  FighterStats* stats = nullptr;
};

// One table over mesh names, trousers, monsters and body slots: what each dressing sets.
TEST_F(JourneyFighterAppearanceTest, TheDressingFollowsMeshNameTrousersMonsterAndSlots) {
  struct Case {
    const char* name;
    std::string mesh;
    bool pants, monster;
    int slots;
    // expected: skin side, specular side, eyes, gloves, body shape, hair and beard, shorts texture and shape
    int skin, spec;
    bool eyes, gloves, bodyShape, hairBeard, shorts, shortsShape;
  };
  // Trousers leave the shorts without texture and shape, but not the hair. An empty mesh name
  // still textures the shorts and sets no body shape. Another mesh gets only skin and eyes. A
  // monster takes the 3 wide skin and normal map and has neither specular nor eye texture. With
  // fewer body slots the gloves drop out first, then the eyes.
  const Case cases[] = {
      {"Base", "Base", false, false, 3, 2, 2, true, true, true, true, true, true},
      {"BasePants", "BasePants", false, false, 3, 2, 2, true, true, true, true, true, true},
      {"Base with trousers", "Base", true, false, 3, 2, 2, true, true, true, true, false, false},
      {"BasePants with trousers", "BasePants", true, false, 3, 2, 2, true, true, true, true, false, false},
      {"empty mesh name", "", false, false, 3, 2, 2, true, true, false, true, true, false},
      {"another mesh", "Zombie1", false, false, 3, 2, 2, true, false, false, false, false, false},
      {"monster", "Base", false, true, 3, 3, 0, false, true, true, true, true, true},
      {"one body slot", "Base", false, false, 1, 2, 2, false, false, true, true, true, true},
      {"two body slots", "Base", false, false, 2, 2, 2, true, false, true, true, true, true},
  };
  const engine::Color hair = HairColour();
  for (const Case& c : cases) {
    stats->Prefab_MeshName = c.mesh;
    stats->PantsBool = c.pants;
    stats->monster = c.monster;
    // Each row needs a new model and a new list of copies, or the weights and materials of the row
    // before would still be on it.
    Model model(c.slots);
    Look::Materials owned;
    // The old text has to be cleared by a successful dressing; an untouched warning would fail the
    // check below.
    std::optional<std::string> warning = "old";
    ASSERT_TRUE(Look::Apply(model.root, stats, owned, warning)) << c.name;
    EXPECT_FALSE(warning.has_value()) << c.name;
    EXPECT_EQ(Side(model.Body(0), "_BaseMap"), c.skin) << c.name;
    EXPECT_EQ(Side(model.Body(0), "_BumpMap"), c.skin) << c.name;
    EXPECT_EQ(Side(model.Body(0), "_SpecGlossMap"), c.spec) << c.name;
    // The higher slots exist only in some rows, and reading a slot past the end would be
    // undefined.
    if (c.slots >= 2) {
      EXPECT_EQ(Side(model.Body(1), "_BaseMap"), c.eyes ? 2 : 0) << c.name;
    }
    if (c.slots >= 3) {
      // Gloves are read from a different property than skin and eyes, because that is where the
      // dressing sets them.
      EXPECT_EQ(Side(model.Body(2), "_MainTex"), c.gloves ? 2 : 0) << c.name;
    }
    // Blend shapes 2, 3, 5, 6 and 9 of the body take Fat, Muscle, Afrof, Chinesef and Slim in that
    // order, so the fixture's record gives 20, 30, 40, 50 and 60.
    const std::vector<float> shape = {model.body->GetBlendShapeWeight(2), model.body->GetBlendShapeWeight(3),
                                      model.body->GetBlendShapeWeight(5), model.body->GetBlendShapeWeight(6),
                                      model.body->GetBlendShapeWeight(9)};
    const std::vector<float> none(5, 0.0f);
    const std::vector<float> set = {20, 30, 40, 50, 60};
    EXPECT_EQ(shape, c.bodyShape ? set : none) << c.name;
    EXPECT_EQ(model.Item("Hair 1")->ActiveSelf(), c.hairBeard) << c.name;
    EXPECT_EQ(model.Item("Beard 1")->ActiveSelf(), c.hairBeard) << c.name;
    if (c.hairBeard) {
      EXPECT_EQ(model.First("Hair 1")->MainColor(), hair) << c.name;
      EXPECT_EQ(model.First("Beard 1")->MainColor(), hair) << c.name;
      auto* beard = model.Item("Beard 1")->GetComponent<engine::SkinnedMeshRenderer>();
      EXPECT_FLOAT_EQ(beard->GetBlendShapeWeight(1), 40) << c.name << ": afro";
      EXPECT_FLOAT_EQ(beard->GetBlendShapeWeight(2), 20) << c.name << ": fat";
    }
    EXPECT_FALSE(model.Item("Santa Hat")->ActiveSelf()) << "another item stays as the model has it";
    // A different pointer means that the renderer now holds a copy; where the shorts are not
    // dressed, the original material has to be still in place.
    EXPECT_EQ(model.shorts->SharedMaterials()[0] != model.shortsOriginal, c.shorts) << c.name;
    EXPECT_EQ(Side(model.shorts->SharedMaterials()[0].get(), "_MainTex"), c.shorts ? 2 : 0) << c.name;
    // The shorts have two blend shapes of their own: 0 takes Fat and 1 takes Muscle.
    EXPECT_FLOAT_EQ(model.shorts->GetBlendShapeWeight(0), c.shortsShape ? 20 : 0) << c.name;
    EXPECT_FLOAT_EQ(model.shorts->GetBlendShapeWeight(1), c.shortsShape ? 30 : 0) << c.name;
    // The original has no base texture even though its slot was dressed, and the material in the
    // slot carries the name of that original with the copy suffix, so slot 1 reads "Body 1
    // (JOURNEY copy)".
    for (std::size_t i = 0; i < model.originals.size(); ++i) {
      EXPECT_EQ(model.originals[i]->GetTexture("_BaseMap"), nullptr) << c.name << ": shared materials stay";
      EXPECT_EQ(model.Body(static_cast<int>(i))->Name(), "Body " + std::to_string(i) + " (JOURNEY copy)");
    }
  }
}

// The hat is white whatever the hair colour; a mask keeps its colour and shape; "Beard 2" takes
// fat on its blend shape 1.
TEST_F(JourneyFighterAppearanceTest, HatMaskAndTheSecondBeardHaveTheirOwnRules) {
  const struct {
    const char* hair;
    const char* beard;
  } cases[] = {{"Santa Hat", "Mask Beard"}, {"", "Beard 2"}};
  for (const auto& c : cases) {
    stats->Hair_Name = c.hair;
    stats->Beard_Name = c.beard;
    Model model(3);
    // The colour is read before the dressing, as it could not be told afterwards whether a tint
    // had been applied.
    const engine::Color maskColour = model.First("Mask Beard")->MainColor();
    Look::Materials owned;
    std::optional<std::string> warning;
    ASSERT_TRUE(Look::Apply(model.root, stats, owned, warning));
    EXPECT_TRUE(model.Item(c.beard)->ActiveSelf());
    EXPECT_FALSE(model.Item("Hair 1")->ActiveSelf()) << "an empty or other hair name switches nothing on";
    if (std::string(c.hair) == "Santa Hat") {
      EXPECT_TRUE(model.Item("Santa Hat")->ActiveSelf());
      EXPECT_EQ(model.First("Santa Hat")->MainColor(), engine::Color(1, 1, 1, 1));
      EXPECT_EQ(model.First("Mask Beard")->MainColor(), maskColour) << "a mask is not tinted";
      auto* mask = model.Item("Mask Beard")->GetComponent<engine::SkinnedMeshRenderer>();
      EXPECT_FLOAT_EQ(mask->GetBlendShapeWeight(1), 0) << "nor shaped";
    } else {
      auto* beard = model.Item("Beard 2")->GetComponent<engine::SkinnedMeshRenderer>();
      // The first beard takes fat on shape 2 and Afrof on shape 1. Here fat goes to shape 1 and
      // shape 2 stays at 0, so the two beards cannot share one mapping.
      EXPECT_FLOAT_EQ(beard->GetBlendShapeWeight(1), 20) << "fat";
      EXPECT_FLOAT_EQ(beard->GetBlendShapeWeight(2), 0);
    }
  }
}

// A second dressing with the same list reuses the copies; the template's record keeps its
// values (the hair colour is read from a copy of it, which is gone afterwards).
TEST_F(JourneyFighterAppearanceTest, ASecondDressingReusesTheCopiesAndTheRecordIsUnchanged) {
  Model model(3);
  Look::Materials owned;
  std::optional<std::string> warning;
  ASSERT_TRUE(Look::Apply(model.root, stats, owned, warning));
  const std::size_t copies = owned.size();
  EXPECT_EQ(copies, 6u) << "three body slots, the shorts, the hair and the beard";
  // A copy of the shared pointers; the comparison after the second dressing is by identity, so new
  // copies that merely look alike would fail it.
  const auto firstBody = model.body->SharedMaterials();
  ASSERT_TRUE(Look::Apply(model.root, stats, owned, warning));
  EXPECT_EQ(owned.size(), copies);
  EXPECT_EQ(model.body->SharedMaterials(), firstBody);
  EXPECT_EQ(stats->HairColorSetup, engine::Color(0, 0, 0, 0)) << "the template's record is never changed";
  EXPECT_EQ(stats->ColorSwitchInt, FighterStats().ColorSwitchInt);
  // A frame has to pass before the search, which gives an object marked for destruction the time
  // to go.
  driver.StepFrame();
  EXPECT_EQ(engine::GameObject::Find("JRNY_FighterDataClone"), nullptr);
  // Without a record the hair colour is plain white.
  EXPECT_EQ(Look::ResolveHairColor(nullptr), engine::Color(1, 1, 1, 1));
}

TEST_F(JourneyFighterAppearanceTest, WithoutInstanceRecordOrBodyNothingChanges) {
  Look::Materials owned;
  std::optional<std::string> warning;
  EXPECT_FALSE(Look::Apply(nullptr, stats, owned, warning));
  EXPECT_EQ(warning.value_or(""), "No instance or fighter data.");
  Model model(3);
  // The model is valid here, so the missing record alone makes the dressing refuse.
  EXPECT_FALSE(Look::Apply(model.root, nullptr, owned, warning));
  // The body is destroyed at once rather than at the end of a frame, so the next call already sees
  // a model without it. The model's body pointer must not be used from here on.
  engine::Object::DestroyImmediate(&model.body->GetGameObject());
  EXPECT_FALSE(Look::Apply(model.root, stats, owned, warning));
  EXPECT_EQ(warning.value_or(""),
            "Model has no 'Mesh' SkinnedMeshRenderer; the fighter is shown with its default look.");
  // The refusal comes before anything is copied: the list is still empty after all three attempts
  // and the shorts hold their original material.
  EXPECT_TRUE(owned.empty());
  EXPECT_EQ(model.shorts->SharedMaterials()[0], model.shortsOriginal);
}

TEST_F(JourneyFighterAppearanceTest, TheModelPathAndTheStandardBody) {
  // A missing record and an empty mesh name both lead to the base model, so there is a path to
  // load in either case.
  EXPECT_EQ(Look::MeshResourcesPath(nullptr), "PrefabMeshes/Base");
  stats->Prefab_MeshName = "";
  EXPECT_EQ(Look::MeshResourcesPath(stats), "PrefabMeshes/Base");
  EXPECT_TRUE(Look::UsesBaseBody(stats));
  stats->Prefab_MeshName = "BasePants";
  EXPECT_EQ(Look::MeshResourcesPath(stats), "PrefabMeshes/BasePants");
  EXPECT_TRUE(Look::UsesBaseBody(stats));
  // Another mesh name does not count as the base body, and neither does a missing record, although
  // the path for a missing record is the base model's.
  stats->Prefab_MeshName = "Zombie1";
  EXPECT_FALSE(Look::UsesBaseBody(stats));
  EXPECT_FALSE(Look::UsesBaseBody(nullptr));
}

}  // namespace
