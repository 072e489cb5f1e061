/*
 * Drives the preview rig, which shows one fighter or model through a camera into a texture, inside
 * a headless engine whose frames the tests step by hand. The tests create rigs from a shared
 * render profile, hand them a size or a character reference, and read back the place, texture,
 * camera, character or error. An active rig builds a requested character in a later frame, so such
 * a test steps the driver before it looks. A rig whose object is inactive builds inside the call,
 * which lets the height and failure tests check the result at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/common/FighterStats.h"
#include "game/story/JourneyFighterPreviewRig.h"
#include "game/story/JourneyFighterRenderProfile.h"
#include "tests/game/support/GameContentFixture.h"

namespace {

using namespace game;
using Rig = JourneyFighterPreviewRig;

// A script that needs another on its object, and the one it needs.
class Needed : public engine::Component {};
// The alias is what ties the two together: it makes CanRemove refuse Needed while this component
// sits on the same object.
class Needing : public engine::Component {
 public:
  using RequiredComponents = engine::RequireComponents<Needed>;
};
// A component whose copy fails, so an instance of its template cannot be built.
class Unbuildable : public engine::Component {
 public:
  // Declaring a copy constructor suppresses the implicit default one, which AddComponent without
  // arguments needs.
  Unbuildable() = default;
  // Only copying throws, so the template itself can be set up as usual and the failure comes when
  // the rig builds an instance of it. The text turns up again in LastError.
  Unbuildable(const Unbuildable&) : engine::Component() { throw std::runtime_error("broken part"); }
};

class JourneyFighterPreviewRigTest : public ::testing::Test {
 protected:
  JourneyFighterPreviewRigTest() { profile = std::make_shared<JourneyFighterRenderProfile>(); }
  // The reference points at the stats component itself, so a test can still change the record
  // after this returns, as the missing-body case does with the mesh name.
  JourneyCharacterRef Fighter(const std::string& name, int height = 170) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    auto* stats = object->AddComponent<FighterStats>();
    stats->Prefab_MeshName = "Base";
    stats->Height = height;
    JourneyCharacterRef ref;
    ref.source = JourneyCharacterSource::Fighter;
    ref.fighter = stats;
    return ref;
  }

  // Members are built in the order declared, and the driver takes this fixture's engine, so
  // content has to stand above it.
  gametest::GameContentFixture content{"JourneyScene"};
  engine::HeadlessDriver driver{content.engine};
  std::shared_ptr<JourneyFighterRenderProfile> profile;
};

// Sixteen places in a 4 by 4 square around the origin; a place a live rig holds is skipped.
TEST_F(JourneyFighterPreviewRigTest, RigsTakeTheirPlacesAndSkipAHeldOne) {
  std::vector<Rig*> rigs;
  for (int i = 0; i < 16; ++i) rigs.push_back(Rig::Create("R" + std::to_string(i), profile));
  auto at = [](Rig* r) { return r->GetTransform().Position(); };
  // Places lie 25 units apart, from -37.5 to 37.5 on x and z, and the index runs along x first:
  // place 1 moves x to -12.5, while place 4 starts the next row with z at -12.5.
  EXPECT_EQ(at(rigs[0]), engine::Vector3(-37.5f, -40, -37.5f));
  EXPECT_EQ(at(rigs[1]), engine::Vector3(-12.5f, -40, -37.5f));
  EXPECT_EQ(at(rigs[4]), engine::Vector3(-37.5f, -40, -12.5f));
  EXPECT_EQ(rigs[0]->GetGameObject().Name(), "JRNY_PreviewRig (R0)");
  // Sixteen live rigs fill the square. Once this one is gone, the 17th finds places 0 and 1 held
  // and settles in 2.
  rigs[2]->Dispose();
  driver.StepFrame();
  Rig* seventeenth = Rig::Create("R16", profile);
  EXPECT_EQ(seventeenth->Slot(), 2) << "the first place is held: the next free one";
  // Places 1 and 3 to 15 are still held and 2 was just taken again, so 0 is the one place left.
  rigs[0]->Dispose();
  driver.StepFrame();
  EXPECT_EQ(Rig::Create("R17", profile)->Slot(), 0) << "the place given for the 18th is free";
}

TEST_F(JourneyFighterPreviewRigTest, TheTextureFollowsTheSizeWithinEightPixelsAndTheSamples) {
  Rig* rig = Rig::Create("Size", profile);
  int made = 0;
  rig->TextureChanged.AddListener([&made](std::shared_ptr<engine::RenderTexture>) { ++made; });
  // A side below 16 is raised to 16. A size too large is scaled as a whole until its longer side
  // is 1280: 1000 by 2000 times 0.64 gives 640 by 1280, so the proportions stay. Sizes between the
  // limits pass unchanged.
  const struct { int w, h, outW, outH; } sizes[] = {{10, 10, 16, 16}, {1000, 2000, 640, 1280}, {300, 700, 300, 700}};
  for (const auto& s : sizes) {
    rig->SetTargetSize(s.w, s.h);
    ASSERT_NE(rig->Texture(), nullptr);
    EXPECT_EQ(rig->Texture()->Width(), s.outW) << s.w;
    EXPECT_EQ(rig->Texture()->Height(), s.outH) << s.h;
  }
  EXPECT_EQ(made, 3);
  EXPECT_EQ(rig->Texture()->Name(), "JRNY_PreviewRT_JRNY_PreviewRig (Size)");
  EXPECT_TRUE(rig->Texture()->Memoryless());
  EXPECT_EQ(rig->PreviewCamera()->TargetTexture(), rig->Texture());
  EXPECT_FLOAT_EQ(rig->PreviewCamera()->Aspect(), 300.0f / 700.0f);
  // Each side is compared with the texture in use, 300 by 700, and not with the last request: 309
  // is only 1 more than the 308 asked before, yet it is 9 more than 300 and so makes a new
  // texture.
  rig->SetTargetSize(308, 692);
  EXPECT_EQ(made, 3) << "8 pixels keep the texture";
  rig->SetTargetSize(309, 700);
  EXPECT_EQ(made, 4) << "9 pixels make a new one";
  // The sample count is rounded down to a power of two and held between 1 and 8: 3 becomes 2, 5
  // becomes 4, 16 becomes 8 and 0 becomes 1.
  const std::pair<int, int> samples[] = {{0, 1}, {3, 2}, {5, 4}, {16, 8}};
  for (const auto& [asked, got] : samples) {
    auto other = std::make_shared<JourneyFighterRenderProfile>();
    other->msaaSamples = asked;
    rig->UseProfile(other);
    EXPECT_EQ(rig->Texture()->AntiAliasing(), got) << asked;
  }
}

// Without a profile the camera stays at the rig's origin, one sample, and draws every frame;
// with every third frame it draws in frames 0, 3, 6 only.
TEST_F(JourneyFighterPreviewRigTest, DrawingWithoutAProfileAndEveryNthFrame) {
  Rig* bare = Rig::Create("Bare", nullptr);
  EXPECT_FALSE(bare->PreviewCamera()->Enabled()) << "no texture yet";
  bare->SetTargetSize(2000, 2000);
  EXPECT_EQ(bare->Texture()->Width(), 1280);
  EXPECT_EQ(bare->Texture()->AntiAliasing(), 1);
  EXPECT_EQ(bare->PreviewCamera()->GetTransform().Position(), bare->GetTransform().Position());
  profile->renderEveryNthFrame = 3;
  Rig* third = Rig::Create("Third", profile);
  third->SetTargetSize(100, 100);
  std::vector<bool> on;
  for (int i = 0; i < 7; ++i) {
    driver.StepFrame();
    // Stores whether the camera agrees with the rule, not whether it is on, so all seven entries
    // must be true whatever frame count the loop starts from.
    on.push_back(third->PreviewCamera()->Enabled() == (engine::Time::FrameCount() % 3 == 0));
    EXPECT_TRUE(bare->PreviewCamera()->Enabled());
  }
  EXPECT_EQ(on, std::vector<bool>(7, true));
}

// Two requests in one frame build only the second; a request and a dispose build nothing.
TEST_F(JourneyFighterPreviewRigTest, ANewerRequestWinsAndADisposeDropsThePendingOne) {
  Rig* rig = Rig::Create("Show", profile);
  std::vector<bool> ready;
  rig->CharacterReady.AddListener([&ready](bool ok) { ready.push_back(ok); });
  JourneyCharacterRef first = Fighter("First");
  JourneyCharacterRef second = Fighter("Second", 230);
  // Nothing is built inside the call on an active rig, which is why the second request can still
  // replace the first and only one ready event arrives.
  rig->Show(&first);
  rig->Show(&second);
  EXPECT_TRUE(rig->IsLoading());
  EXPECT_EQ(rig->RequestedWidth(), 512) << "a texture at the default size";
  ASSERT_NE(rig->Texture(), nullptr);
  driver.StepFrames(3);
  EXPECT_EQ(ready, std::vector<bool>{true});
  ASSERT_TRUE(rig->HasCharacter());
  EXPECT_EQ(rig->CharacterInstance()->Name(), "JRNY_Character (Base)");
  EXPECT_EQ(rig->CharacterInstance()->GetTransform().Parent()->GetGameObject().Name(), "Pivot");
  // The instance is named after the mesh, "Base" for both fighters, so the scale is what proves
  // the second was built: 230 / 182.5 is about 1.26 and is capped at 1.2, while the first would
  // give about 0.93.
  EXPECT_FLOAT_EQ(rig->CharacterHeightScale(), 1.2f);
  EXPECT_FALSE(rig->OwnedMaterials().empty()) << "the look is dressed on copies";

  Rig* other = Rig::Create("Gone", profile);
  int raised = 0;
  other->CharacterReady.AddListener([&raised](bool) { ++raised; });
  other->Show(&first);
  other->Dispose();
  driver.StepFrames(3);
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(engine::GameObject::Find("JRNY_PreviewRig (Gone)"), nullptr);
}

TEST_F(JourneyFighterPreviewRigTest, TheHeightScaleFollowsTheRecordUnlessTheProfileSaysNo) {
  const struct {
    int height;
    bool apply;
    float scale;
  } cases[] = {{170, true, 170 / 182.5f}, {140, true, 0.8f}, {230, true, 1.2f}, {230, false, 1.0f}};
  for (const auto& c : cases) {
    profile->applyFighterHeight = c.apply;
    Rig* rig = Rig::Create("H", profile);
    rig->GetGameObject().SetActive(false);  // an inactive rig builds at once
    JourneyCharacterRef ref = Fighter("F", c.height);
    rig->Show(&ref);
    ASSERT_TRUE(rig->HasCharacter()) << rig->LastError().value_or("");
    EXPECT_NEAR(rig->CharacterHeightScale(), c.scale, 1e-4f) << c.height;
    EXPECT_NEAR(rig->CharacterInstance()->GetTransform().LocalScale().x, c.scale, 1e-4f);
  }
}

// Scripts go first, one that another requires in a later pass; then the physics and sound.
TEST_F(JourneyFighterPreviewRigTest, StrippingRemovesWhatCouldPlayCollideOrSound) {
  engine::GameObject* model = engine::GameObject::Create("Model");
  model->SetActive(false);
  model->AddComponent<Needed>();
  model->AddComponent<Needing>();
  model->AddComponent<engine::BoxCollider>();
  model->AddComponent<engine::Animator>();
  EXPECT_FALSE(Rig::CanRemove(*model->GetComponent<Needed>()));
  EXPECT_TRUE(Rig::CanRemove(*model->GetComponent<Needing>()));
  // Needed cannot go while Needing is present, so a single pass in the order of adding would leave
  // it behind; the first removal frees it for the next pass.
  Rig::StripGameplayComponents(*model);
  EXPECT_EQ(model->GetComponent<Needed>(), nullptr);
  EXPECT_EQ(model->GetComponent<Needing>(), nullptr);
  EXPECT_EQ(model->GetComponent<engine::BoxCollider>(), nullptr);
  EXPECT_NE(model->GetComponent<engine::Animator>(), nullptr) << "engine parts other than physics and sound stay";
}

// Errors: no model; a missing template; a build that fails keeps the character shown before.
TEST_F(JourneyFighterPreviewRigTest, FailuresReportThroughLastErrorAndCharacterReady) {
  Rig* rig = Rig::Create("Fail", profile);
  rig->GetGameObject().SetActive(false);
  std::vector<bool> ready;
  rig->CharacterReady.AddListener([&ready](bool ok) { ready.push_back(ok); });
  rig->Show(nullptr);
  EXPECT_EQ(rig->LastError().value_or(""), "No 3D model assigned.");
  JourneyCharacterRef good = Fighter("Good");
  rig->Show(&good);
  ASSERT_TRUE(rig->HasCharacter());
  engine::GameObject* shown = rig->CharacterInstance();
  engine::GameObject* broken = engine::GameObject::Create("Broken");
  broken->SetActive(false);
  broken->AddComponent<Unbuildable>();
  JourneyCharacterRef model;
  model.source = JourneyCharacterSource::ModelPrefab;
  model.modelPrefab = broken;
  rig->Show(&model);
  EXPECT_EQ(rig->LastError().value_or(""), "Could not build the preview: broken part");
  EXPECT_EQ(rig->CharacterInstance(), shown) << "the character shown before stays";
  EXPECT_FALSE(rig->OwnedMaterials().empty());
  JourneyCharacterRef missing = Fighter("Missing");
  // Unlike a build that fails, a template that cannot be found clears the character, so the rig
  // ends up empty.
  missing.fighter->Prefab_MeshName = "NoSuchBody";
  rig->Show(&missing);
  EXPECT_EQ(rig->LastError().value_or(""), "Model 'Resources/PrefabMeshes/NoSuchBody' not found.");
  EXPECT_FALSE(rig->HasCharacter());
  // One entry for each of the four Show calls: null, good, broken, missing. Failures are reported
  // too, so a listener waiting for an answer gets one either way.
  EXPECT_EQ(ready, (std::vector<bool>{false, true, false, false}));
}

}  // namespace
