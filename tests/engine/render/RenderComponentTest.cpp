/*
 * Runs render components inside a live engine: material and mesh copies, blend shapes, particles,
 * cameras, screen and render settings, and images loaded from the content folder. Most tests use a
 * fixture that owns one Engine, create objects through GameObject, and then read state back from
 * the component or from static accessors such as Screen and RenderSettings. Those accessors answer
 * for the current engine, which the tests with two engines rely on. A recurring rule is that
 * renderers and mesh filters refer to a shared asset until their own is asked for, and then swap
 * in a private copy.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

// The engine is a member, so googletest builds a new one for each test and destroys it afterwards.
// Objects and settings from one test do not reach the next.
class RenderComponentTest : public ::testing::Test {
 protected:
  // Advances the engine by n steps of 0.1 s, so Frames(12) is 1.2 s of simulated time.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(0.1f);
  }
  Engine engine;
};

std::shared_ptr<Material> Named(const char* name) {
  auto m = std::make_shared<Material>("Lit");
  m->SetName(name);
  return m;
}

}  // namespace

TEST_F(RenderComponentTest, ARenderersOwnMaterialIsACopyMadeOnce) {
  auto shared = Named("Ring");
  shared->SetFloat("_Shininess", 0.2f);
  auto* a = GameObject::Create("RingA")->AddComponent<MeshRenderer>();
  auto* b = GameObject::Create("RingB")->AddComponent<MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);

  // The first request clones the shared material and puts the clone into the slot. Later requests
  // find the clone there and return it.
  std::shared_ptr<Material> own = a->GetMaterial();
  ASSERT_TRUE(own);
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->Name(), "Ring (Instance)");
  EXPECT_EQ(a->GetMaterial(), own);     // the same copy every time
  EXPECT_EQ(a->SharedMaterial(), own);  // the slot now holds the copy
  own->SetFloat("_Shininess", 0.9f);
  EXPECT_FLOAT_EQ(shared->GetFloat("_Shininess"), 0.2f);
  EXPECT_EQ(b->SharedMaterial(), shared);

  // Changing the shared material reaches every renderer still using it.
  shared->SetColor("_Color", Color::Red());
  EXPECT_EQ(b->SharedMaterial()->MainColor(), Color::Red());
  // The copy was taken before the shared material turned red, and nothing links the two
  // afterwards, so it stays white.
  EXPECT_EQ(a->GetMaterial()->MainColor(), Color::White());

  // Assigning a material makes the slot shared again, even though this renderer already made a
  // copy of the same one.
  a->SetSharedMaterial(shared);
  EXPECT_NE(a->GetMaterial(), own);  // a new copy of the newly assigned shared material
}

TEST_F(RenderComponentTest, MaterialSlotsByIndexAllowEmptySlots) {
  LogCapture log;
  auto* body = GameObject::Create("Body")->AddComponent<SkinnedMeshRenderer>();
  body->SetSharedMaterials({Named("Skin"), Named("Eyes"), nullptr});
  // Asking for all materials copies each filled slot and keeps an empty slot as null, so positions
  // still match the list that was assigned.
  auto owned = body->GetMaterials();
  ASSERT_EQ(owned.size(), 3u);
  EXPECT_EQ(owned[0]->Name(), "Skin (Instance)");
  EXPECT_EQ(owned[1]->Name(), "Eyes (Instance)");
  EXPECT_EQ(owned[2], nullptr);
  // Slot 1 already holds its own copy from the call above, so no second one is made.
  EXPECT_EQ(body->GetMaterial(1), owned[1]);
  EXPECT_EQ(body->GetMaterial(7), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no material slot 7"));
  auto gloves = std::make_shared<Texture2D>(2, 2);
  body->GetMaterial(1)->SetTexture("_BaseMap", gloves);
  // The shared list shows the private copy, because the copy took the slot. A change made through
  // one accessor is therefore visible through the other.
  EXPECT_EQ(body->SharedMaterials()[1]->GetTexture("_BaseMap"), gloves);
}

TEST_F(RenderComponentTest, BlendShapeWeightsByIndexAndByName) {
  LogCapture log;
  auto mesh = std::make_shared<Mesh>();
  for (const char* n : {"Fat", "Muscle", "Slim", "Eyes Closed"}) mesh->AddBlendShape(n);
  auto* body = GameObject::Create("Body")->AddComponent<SkinnedMeshRenderer>();
  body->SetSharedMesh(mesh);
  body->SetBlendShapeWeight(2, 40.0f);
  // Names resolve to the order in which shapes were added to the mesh: "Eyes Closed" was added
  // fourth, so its weight is read back at index 3.
  EXPECT_TRUE(body->SetBlendShapeWeight("Eyes Closed", 100.0f));
  EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(2), 40.0f);
  EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(3), 100.0f);
  EXPECT_EQ(body->GetBlendShapeIndex("Slim"), 2);
  body->SetBlendShapeWeight(9, 5.0f);
  EXPECT_FALSE(body->SetBlendShapeWeight("Horns", 5.0f));
  EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(9), 0.0f);
  // Three calls above use a shape that the mesh lacks, two writes and one read, but the total is
  // two errors.
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);

  // A headless model without a mesh keeps any weight it is given.
  auto* shorts = GameObject::Create("Shorts")->AddComponent<SkinnedMeshRenderer>();
  // With no mesh there is no shape count to check against, so the weight list grows to fit: index
  // 9 makes ten shapes.
  shorts->SetBlendShapeWeight(9, 60.0f);
  EXPECT_FLOAT_EQ(shorts->GetBlendShapeWeight(9), 60.0f);
  EXPECT_EQ(shorts->BlendShapeCount(), 10);
}

TEST_F(RenderComponentTest, MeshFilterCopiesItsMeshOnFirstOwnUse) {
  auto shared = std::make_shared<Mesh>();
  shared->SetName("Crowd");
  auto* filter = GameObject::Create("Crowd")->AddComponent<MeshFilter>();
  filter->SetSharedMesh(shared);
  // As with materials, asking for the filter's own mesh makes a copy and stores it. The shared
  // mesh must stay empty when the copy gets a vertex.
  auto own = filter->GetMesh();
  EXPECT_NE(own, shared);
  own->SetVertices({{1, 2, 3}});
  EXPECT_EQ(shared->VertexCount(), 0);
  EXPECT_EQ(filter->GetMesh(), own);
}

TEST_F(RenderComponentTest, ParticleSystemsPlayStopAndClearWithTheirChildren) {
  std::optional<Engine::BuildScope> building(std::in_place);  // awake and enable once set up
  GameObject* fire = GameObject::Create("Fire");
  auto* root = fire->AddComponent<ParticleSystem>();
  root->SetPlayOnAwake(false);
  GameObject* sparks = GameObject::Create("Sparks");
  // The parent link is what lets Play on the root reach this system later.
  sparks->GetTransform().SetParent(&fire->GetTransform(), false);
  auto* child = sparks->AddComponent<ParticleSystem>();
  child->SetPlayOnAwake(false);
  child->SetLoop(false);
  child->SetDuration(1.0f);
  child->SetStartLifetime(0.5f);
  // Ending the scope releases the wake-up that it held back, so both systems wake with
  // play-on-awake already off.
  building.reset();

  // Passing false starts this system alone. The call without an argument further down includes the
  // children.
  root->Play(false);
  EXPECT_TRUE(root->IsPlaying());
  EXPECT_FALSE(child->IsPlaying());
  root->Play();
  EXPECT_TRUE(child->IsPlaying());
  // The child emits for 1.0 s and a particle lives 0.5 s, so the last ones can survive until about
  // 1.5 s. At 1.2 s it still counts as playing; six more steps reach 1.8 s, when nothing is left.
  Frames(12);  // 1.2 s: done emitting, the last particles still live
  EXPECT_TRUE(child->IsPlaying());
  EXPECT_FALSE(child->IsEmitting());
  Frames(6);
  EXPECT_FALSE(child->IsPlaying());
  EXPECT_EQ(child->ParticleCount(), 0);
  EXPECT_TRUE(root->IsPlaying());  // looping

  root->Stop();
  EXPECT_TRUE(root->IsStopped());
  EXPECT_EQ(root->ParticleCount(), 1);  // stopped emitting, particles fade out
  // Clear removes the particles that Stop leaves to fade, with no further frame needed.
  root->Clear();
  EXPECT_EQ(root->ParticleCount(), 0);
}

TEST_F(RenderComponentTest, CameraRendersItsClearColourIntoItsTarget) {
  LogCapture log;
  GameObject* object = GameObject::Create("IconCamera");
  auto* camera = object->AddComponent<Camera>();
  // Without a target texture there is nothing to render into, so the call reports false.
  EXPECT_FALSE(camera->Render());
  auto target = std::make_shared<RenderTexture>(4, 4);
  camera->SetTargetTexture(target);
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0, 0, 0, 0));
  // The hook's pixel survives the render, so the clear comes before the hook. Pixel (0,0) shows
  // the clear colour and (1,1) what the hook drew.
  Camera::SetRenderHook([](Camera&, RenderTexture& rt) { rt.Pixels().Set(1, 1, Color::Red()); });
  EXPECT_TRUE(camera->Render());
  // The hook is set on the Camera class and not on this object, so it is removed as soon as the
  // render is done.
  Camera::SetRenderHook(nullptr);
  EXPECT_EQ(target->Pixels().Get(0, 0), Color(0, 0, 0, 0));
  EXPECT_EQ(target->Pixels().Get(1, 1), Color::Red());
  // With a target set, the aspect comes from its size: 4 / 4 = 1.
  EXPECT_FLOAT_EQ(camera->Aspect(), 1.0f);

  // ReadPixels has no source parameter; it reads whichever render texture is active, so the target
  // must be activated first and released afterwards.
  RenderTexture::SetActive(target);
  Texture2D icon(4, 4);
  EXPECT_TRUE(icon.ReadPixels(Rect(0, 0, 4, 4), 0, 0));
  RenderTexture::SetActive(nullptr);
  EXPECT_EQ(icon.GetPixel(1, 1), Color::Red());
}

TEST_F(RenderComponentTest, MainCameraIsTheFirstEnabledOneTaggedSo) {
  EXPECT_EQ(Camera::Main(), nullptr);
  GameObject* a = GameObject::Create("A");
  a->SetTag("MainCamera");
  auto* ca = a->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), ca);
  // Disabling the only tagged camera leaves no main camera at all. The tag alone is not enough.
  ca->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(RenderComponentTest, ViewportPointOfAPointInFrontOfTheCamera) {
  Screen::SetResolution(1000, 500);
  auto* camera = GameObject::Create("Cam")->AddComponent<Camera>();
  // Half of 90 degrees is 45, whose tangent is 1, so at depth 10 the view reaches 10 units up. The
  // point (0,10,10) therefore lies on the top edge, at viewport y = 1.
  camera->SetFieldOfView(90.0f);
  EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
  const Vector3 centre = camera->WorldToViewportPoint({0, 0, 10});
  EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
  EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
  // The third component is the depth in world units, not a fraction like x and y.
  EXPECT_NEAR(centre.z, 10.0f, 1e-5f);
  const Vector3 top = camera->WorldToViewportPoint({0, 10, 10});
  EXPECT_NEAR(top.y, 1.0f, 1e-4f);
}

TEST_F(RenderComponentTest, SceneSettingsStartFromDefaultsPerEngine) {
  RenderSettings::SetFog(true);
  RenderSettings::SetFogColor(Color(1, 1, 1, 25.0f / 255.0f));
  RenderSettings::SetFogEndDistance(80);
  RenderSettings::SetRenderScale(5.0f);
  // The scale is limited to 2, so the 5 set above is cut down rather than refused.
  EXPECT_FLOAT_EQ(RenderSettings::RenderScale(), 2.0f);
  Screen::SetResolution(800, 480);
  Screen::SetSafeArea(Rect(40, -10, 900, 480));
  // The area is clipped to the 800 x 480 screen. In x, 40 to 940 is cut at 800, leaving a width of
  // 760; in y, -10 to 470 starts at 0, leaving a height of 470.
  EXPECT_EQ(Screen::SafeArea(), Rect(40, 0, 760, 470));
  EXPECT_TRUE(RenderSettings::Fog());
}

// Two engines in one test: the second starts from the defaults although the first changed them,
// and the first keeps its own.
TEST(RenderSettingsTwoEnginesTest, EachEngineStartsWithDefaultScreenAndSettings) {
  Engine first;
  RenderSettings::SetFog(true);
  RenderSettings::SetRenderScale(1.5f);
  Screen::SetResolution(800, 480);
  {
    // While this engine lives, the static accessors answer for it. Its destruction at the end of
    // the block makes the first engine current again.
    Engine second;
    EXPECT_FALSE(RenderSettings::Fog());
    EXPECT_EQ(Screen::Width(), 1280);
    // The default safe area covers the whole default screen.
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1280, 720));
    EXPECT_FLOAT_EQ(RenderSettings::RenderScale(), 1.0f);
  }
  EXPECT_TRUE(RenderSettings::Fog());
  EXPECT_EQ(Screen::Width(), 800);
  EXPECT_FLOAT_EQ(RenderSettings::RenderScale(), 1.5f);
}

TEST_F(RenderComponentTest, DepthTextureIsOffOnOrAsThePipeline) {
  auto* camera = GameObject::Create("Cam")->AddComponent<Camera>();
  EXPECT_EQ(camera->DepthTexture(), CameraDepthTexture::AsPipeline);
  EXPECT_FALSE(camera->RequiresDepthTexture());
  RenderSettings::SetPipelineDepthTexture(true);
  EXPECT_TRUE(camera->RequiresDepthTexture()) << "following the pipeline";
  // The pipeline setting is still on here and is turned off before On is tried, so each explicit
  // choice is tested against the opposite pipeline value.
  camera->SetDepthTexture(CameraDepthTexture::Off);
  EXPECT_FALSE(camera->RequiresDepthTexture());
  RenderSettings::SetPipelineDepthTexture(false);
  camera->SetDepthTexture(CameraDepthTexture::On);
  EXPECT_TRUE(camera->RequiresDepthTexture());
}

TEST(ApplicationTest, TargetFrameRateIsRecordedPerEngine) {
  Engine first;
  EXPECT_EQ(Application::TargetFrameRate(), Application::kPlatformFrameRate);
  Application::SetTargetFrameRate(60);
  {
    Engine second;
    EXPECT_EQ(Application::TargetFrameRate(), Application::kPlatformFrameRate);
    // A rate of 30 is set first so that the following 0 has something to undo. Otherwise the check
    // would pass even if 0 were ignored.
    Application::SetTargetFrameRate(30);
    Application::SetTargetFrameRate(0);
    EXPECT_EQ(Application::TargetFrameRate(), Application::kPlatformFrameRate) << "0 is the platform's rate";
  }
  EXPECT_EQ(Application::TargetFrameRate(), 60);
}

TEST_F(RenderComponentTest, ContentImagesLoadAsTexturesAndSprites) {
  LogCapture log;
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "engine_render_content_test";
  std::filesystem::create_directories(root / "Flags");
  Texture2D image(4, 2);
  image.SetPixel(3, 1, Color::Green());
  const std::vector<std::uint8_t> png = image.EncodeToPNG();
  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // it is copied and loaded below.
  std::ofstream(root / "Flags" / "Italy.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  std::ofstream(root / "Flags" / "Broken.png") << "no image here";
  // Overwriting lets the test run again when an aborted run has left its folder behind, since
  // copy_file fails by default if the target exists.
  std::filesystem::copy_file(root / "Flags" / "Italy.png", root / "Flags" / "Albania.png",
                             std::filesystem::copy_options::overwrite_existing);
  // The earlier root is kept and put back at the end, before the folder is deleted, so the content
  // root does not point at a removed folder.
  const std::filesystem::path previous = Resources::ContentRoot();
  Resources::SetContentRoot(root);

  // The path is relative to the content root and carries no extension. The texture's name is the
  // last part of it.
  std::shared_ptr<Texture2D> texture = Texture2D::Load("Flags/Italy");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Name(), "Italy");
  EXPECT_EQ(texture->GetPixel(3, 1), Color::Green());
  EXPECT_EQ(Texture2D::Load("Flags/Italy"), texture);  // cached
  std::shared_ptr<Sprite> sprite = Sprite::Load("Flags/Italy");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->Name(), "Italy");
  EXPECT_EQ(sprite->GetRect(), Rect(0, 0, 4, 2));
  EXPECT_EQ(Texture2D::Load("Flags/Broken"), nullptr);
  EXPECT_EQ(Sprite::Load("Flags/Missing"), nullptr);
  const auto flags = Sprite::LoadAll("Flags");
  ASSERT_EQ(flags.size(), 2u);  // the broken file is left out
  // The results come in name order: Albania is first although its file was written last.
  EXPECT_EQ(flags[0]->Name(), "Albania");
  EXPECT_EQ(flags[1]->Name(), "Italy");

  Resources::SetContentRoot(previous);
  std::filesystem::remove_all(root);
}

// A long simulation of a looping effect lands in its cycle at once, however short the cycle.
TEST_F(RenderComponentTest, LongSimulationsOfLoopingEffectsWrapAtOnce) {
  GameObject* object = GameObject::Create("Smoke");
  auto* smoke = object->AddComponent<ParticleSystem>();
  smoke->SetLoop(true);
  smoke->SetDuration(0.05f);
  // Ten million seconds are 200 million cycles of 0.05 s, so stepping through them one by one
  // would take very long. Only the position inside the cycle matters, and it must lie from 0 up to
  // but not including 0.05.
  smoke->Simulate(1.0e7f);
  EXPECT_GE(smoke->Time(), 0.0f);
  EXPECT_LT(smoke->Time(), 0.05f);
}

// A copied object's renderer starts from the original's material as its shared one: its own
// copy, when asked for, is new, so tinting one fighter never tints the other.
TEST_F(RenderComponentTest, ACopiedRendererMakesItsOwnMaterialCopy) {
  GameObject* original = GameObject::Create("Fighter");
  auto* renderer = original->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterials({Named("Skin"), Named("Shorts")});
  // This call copies both slots but tints only the first, so the original ends up owning a red
  // material and a white one.
  renderer->GetMaterials()[0]->SetMainColor(Color::Red());
  const std::shared_ptr<Material> originalOwn = renderer->GetMaterial(0);

  GameObject* copy = Object::Instantiate(original);
  auto* copied = copy->GetComponent<MeshRenderer>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->SharedMaterial(), originalOwn);  // shares until it asks for its own
  const std::shared_ptr<Material> copyOwn = copied->GetMaterial(0);
  EXPECT_NE(copyOwn, originalOwn);
  // The new copy is taken from the original's own red material, not from the untinted one assigned
  // at the start.
  EXPECT_EQ(copyOwn->MainColor(), Color::Red());
  copyOwn->SetMainColor(Color::Blue());
  // The second slot is tinted without a separate look at its shared state, and the original's must
  // still be white below.
  copied->GetMaterial(1)->SetMainColor(Color::Blue());
  EXPECT_EQ(renderer->GetMaterial(0)->MainColor(), Color::Red());
  EXPECT_EQ(renderer->GetMaterial(1)->MainColor(), Color::White());
}

TEST_F(RenderComponentTest, ACopiedMeshFilterMakesItsOwnMeshCopy) {
  GameObject* original = GameObject::Create("Glove");
  auto* filter = original->AddComponent<MeshFilter>();
  filter->SetSharedMesh(std::make_shared<Mesh>());
  const std::shared_ptr<Mesh> originalOwn = filter->GetMesh();
  originalOwn->SetVertices({{1, 2, 3}});

  auto* copied = Object::Instantiate(original)->GetComponent<MeshFilter>();
  ASSERT_NE(copied, nullptr);
  // The copied filter starts out with the original's private mesh as its shared one, and makes its
  // own only when GetMesh is called.
  EXPECT_EQ(copied->SharedMesh(), originalOwn);
  const std::shared_ptr<Mesh> copyOwn = copied->GetMesh();
  EXPECT_NE(copyOwn, originalOwn);
  copyOwn->SetVertices({{4, 5, 6}, {7, 8, 9}});
  EXPECT_EQ(filter->GetMesh()->VertexCount(), 1);
}
