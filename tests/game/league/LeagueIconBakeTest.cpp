/*
 * Checks the baking of the player's league icon, from the pure colour arithmetic up to the whole
 * run inside the loaded scene. The arithmetic test feeds RecoverAlpha single pixels; the scene
 * tests replace the camera's output through a global render hook and step frames by hand. A bake
 * sets up a temporary rig in one frame and renders it in the next, so the tests look at the scene
 * between those two steps and again afterwards. The hook, the active render texture and the scene
 * light's mask are shared state, and whatever a bake changes there has to be put back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/league/League.h"
#include "game/league/LeagueIconBake.h"
#include "tests/game/league/LeagueSceneFixture.h"

using engine::Color;
using engine::GameObject;
using game::League;
using game::LeagueIconBake;

namespace {

TEST(LeagueIconAlphaTest, TheTwoRendersGiveBackColourAndCoverage) {
  // One step of an 8-bit channel, the tolerance for the recovered values.
  const float step = 1.0f / 255.0f;
  // Coverage comes from the red channel: 1 - (white - black). In the half coverage case that is 1
  // - (0.9 - 0.4) = 0.5, and the colour is black / coverage, 0.4 / 0.5 = 0.8. The division uses
  // the coverage before clamping: in the "clamped" case it is 1 - (0.2 - 0.5) = 1.3, so red
  // becomes 0.5 / 1.3 = 0.3846 while alpha is cut to 1.
  const struct {
    const char* name;
    Color onBlack, onWhite, expected;
  } cases[] = {
      {"both agree: opaque, the black render's colour",
       {0.2f, 0.4f, 0.6f, 1},
       {0.2f, 0.4f, 0.6f, 1},
       {0.2f, 0.4f, 0.6f, 1}},
      {"empty background: clear", {0, 0, 0, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}},
      {"half coverage of (0.8, 0.4, 0.2)", {0.4f, 0.2f, 0.1f, 1}, {0.9f, 0.7f, 0.6f, 1}, {0.8f, 0.4f, 0.2f, 0.5f}},
      {"at most 0.001: clear", {0.0005f, 0.3f, 0.3f, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}},
      {"clamped to 0..1", {0.5f, 0.9f, 0.1f, 1}, {0.2f, 0.2f, 0.2f, 1}, {0.384615f, 0.692308f, 0.076923f, 1}},
      {"a colour above coverage clamps to 1", {0.3f, 0.6f, 0, 1}, {0.8f, 0.8f, 0.8f, 1}, {0.6f, 1, 0, 0.5f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Color> black{c.onBlack};
    const std::vector<Color> white{c.onWhite};
    const std::vector<Color> out = LeagueIconBake::RecoverAlpha(black, white);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out[0].r, c.expected.r, step);
    EXPECT_NEAR(out[0].g, c.expected.g, step);
    EXPECT_NEAR(out[0].b, c.expected.b, step);
    EXPECT_NEAR(out[0].a, c.expected.a, step);
  }
  // With inputs of unequal length the result has the shorter one's length, so neither is read past
  // its end.
  EXPECT_EQ(LeagueIconBake::RecoverAlpha(std::vector<Color>(3), std::vector<Color>(2)).size(), 2u);
}

// The shipped screen's bake, its renders painted by a hook: a block in the middle wherever the
// copied fighter was drawn.
class LeagueIconBakeTest : public gametest::LeagueSceneFixture {
 protected:
  // The channels differ from one another, so a swap of two of them would fail the centre pixel
  // check.
  static constexpr Color kBlock{0.5f, 0.25f, 0.75f, 1.0f};
  LeagueIconBakeTest() {
    // The hook sees both passes and paints the same block in each, so inside it black and white
    // agree and coverage is 1. Pixels outside keep the background, which differs between the
    // passes and gives coverage 0. Without the fighter in the draw list nothing is painted, so a
    // bake that missed it would yield an empty icon.
    engine::Camera::SetRenderHook([](engine::Camera&, engine::RenderTexture& target) {
      const auto& drawn = target.LastRender()->renderers;
      bool fighter = false;
      for (const std::string& path : drawn) fighter = fighter || path.find("/IconFighter") != std::string::npos;
      if (!fighter) return;
      for (int y = 192; y < 320; ++y) {
        for (int x = 192; x < 320; ++x) target.Pixels().Set(x, y, kBlock);
      }
    });
  }
  // The hook is static and outlives the fixture; left set, it would paint into the renders of
  // later tests.
  ~LeagueIconBakeTest() override { engine::Camera::SetRenderHook(nullptr); }

  // Loads the scene without stepping a frame, unlike Open, so a test can change the scene before
  // the bake starts and then stop in the middle of it.
  League* Load() {
    engine::SceneManager::LoadScene(game::LeagueScene::Name);
    GameObject* object = GameObject::Find(game::LeagueScene::LeagueObject);
    return object != nullptr ? object->GetComponent<League>() : nullptr;
  }
  // Null when there is no rig, which the tests take as the sign that a bake has cleaned up or
  // never began.
  static GameObject* Rig() { return GameObject::Find(LeagueIconBake::RigName); }
  static engine::Light* SceneLight() { return GameObject::Find("Directional Light")->GetComponent<engine::Light>(); }
  // Needs the icon object to exist, as the lookup is not checked; the sprite itself may be null.
  static std::shared_ptr<engine::Sprite> Icon() {
    return GameObject::Find(LeagueIconBake::IconObject)->GetComponent<engine::Image>()->GetSprite();
  }
  // Every object of a subtree on the layer.
  static bool OnLayer(const GameObject& object, int layer) {
    if (object.Layer() != layer) return false;
    for (const engine::Transform* child : object.GetTransform().Children()) {
      if (!OnLayer(child->GetGameObject(), layer)) return false;
    }
    return true;
  }
};

constexpr Color LeagueIconBakeTest::kBlock;

}  // namespace

TEST_F(LeagueIconBakeTest, TheBakeSpansTwoFramesAndLeavesAnIconAndACleanScene) {
  engine::LogCapture log;
  League* league = Load();
  ASSERT_NE(league, nullptr);
  // The screen's model with an animator on its body, which the copy switches off.
  league->playerFighter->GetTransform().Find("Mesh")->GetGameObject().AddComponent<engine::Animator>();
  // A target of the test's own, so that putting back the previous one can be told from merely
  // clearing it to null.
  auto before = std::make_shared<engine::RenderTexture>(4, 4);
  engine::RenderTexture::SetActive(before);

  // The first frame makes the copy and the rig, then waits. The animator above has to be added
  // before this step, or the copy would not carry it.
  driver.StepFrame();
  GameObject* rig = Rig();
  ASSERT_NE(rig, nullptr) << "the set-up waits a frame";
  // Bit 8 is the studio layer. Taking it out of the scene light's mask keeps that light off the
  // copy; the light list of the finished icon below confirms it.
  EXPECT_EQ(SceneLight()->CullingMask() & (1 << 8), 0) << "the scene light stays off the studio layer";
  EXPECT_FLOAT_EQ(rig->GetTransform().Position().y, -5000.0f);
  engine::Transform* copyTransform = rig->GetTransform().Find("FighterAnchor/IconFighter");
  ASSERT_NE(copyTransform, nullptr);
  GameObject& copy = copyTransform->GetGameObject();
  EXPECT_TRUE(OnLayer(copy, 8));
  // The copy's root animator holds the pose, and root motion is off so that the animation cannot
  // move the copy away from its anchor. A second animator still running on the body could disturb
  // that pose.
  const auto* pose = copy.GetComponent<engine::Animator>();
  ASSERT_NE(pose, nullptr);
  ASSERT_NE(pose->Controller(), nullptr);
  EXPECT_EQ(pose->Controller()->name, "PoseAnimator Freeze");
  EXPECT_FALSE(pose->ApplyRootMotion());
  EXPECT_FALSE(copy.GetTransform().Find("Mesh")->GetGameObject().GetComponent<engine::Animator>()->Enabled());
  // The camera is disabled during the wait, and still the finished picture names it as its source.
  const auto* camera = rig->GetComponentInChildren<engine::Camera>(true);
  ASSERT_NE(camera, nullptr);
  EXPECT_FALSE(camera->Enabled());
  EXPECT_EQ(camera->CullingMask(), 1 << 8);
  for (const auto* light : rig->GetComponentsInChildren<engine::Light>(true)) EXPECT_EQ(light->CullingMask(), 1 << 8);
  EXPECT_EQ(Icon(), nullptr) << "no icon yet";

  // The second frame renders both passes, builds the sprite and removes the rig.
  driver.StepFrame();
  std::shared_ptr<engine::Sprite> icon = Icon();
  ASSERT_NE(icon, nullptr);
  const auto& texture = icon->GetTexture();
  EXPECT_EQ(texture->Width(), 512);
  EXPECT_EQ(texture->Height(), 512);
  EXPECT_EQ(icon->Pivot(), engine::Vector2(0.5f, 0.5f));
  EXPECT_FLOAT_EQ(icon->PixelsPerUnit(), 100.0f);
  // Pixel (256, 256) lies in the painted block, which spans 192 to 319 on both axes. Both passes
  // hold kBlock there, so coverage is 1 - 0 = 1 and the colour is unchanged. At (0, 0) red is 0 on
  // black and 1 on white, so coverage is 0.
  const Color centre = texture->GetPixel(256, 256);
  EXPECT_NEAR(centre.r, kBlock.r, 1.0f / 255);
  EXPECT_NEAR(centre.g, kBlock.g, 1.0f / 255);
  EXPECT_NEAR(centre.b, kBlock.b, 1.0f / 255);
  EXPECT_FLOAT_EQ(centre.a, 1.0f);
  EXPECT_FLOAT_EQ(texture->GetPixel(0, 0).a, 0.0f);
  ASSERT_TRUE(texture->Source().has_value());
  const engine::RenderRecord& source = *texture->Source();
  EXPECT_EQ(source.camera, "PlayerIconCaptureRig/IconCamera");
  EXPECT_EQ(source.background, Color(1, 1, 1, 1)) << "the white pass is the one kept";
  EXPECT_NE(std::find(source.renderers.begin(), source.renderers.end(),
                      "PlayerIconCaptureRig/FighterAnchor/IconFighter/Mesh"),
            source.renderers.end());
  // rfind with position 0 can match only at the start, so this is a prefix test: nothing outside
  // the rig was drawn.
  for (const std::string& path : source.renderers) EXPECT_EQ(path.rfind("PlayerIconCaptureRig/", 0), 0u) << path;
  EXPECT_EQ(source.lights,
            (std::vector<std::string>{"PlayerIconCaptureRig/Key Light", "PlayerIconCaptureRig/Fill Light"}));
  // -1 has every bit set, so the light reaches layer 8 again.
  EXPECT_EQ(SceneLight()->CullingMask(), -1);
  EXPECT_EQ(Rig(), nullptr);
  EXPECT_EQ(engine::RenderTexture::Active(), before);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  // The active target is static too; cleared here so that it does not reach the next test.
  engine::RenderTexture::SetActive(nullptr);
}

TEST_F(LeagueIconBakeTest, WithoutAnIconOrAFighterNothingIsTouched) {
  League* league = Open();
  ASSERT_NE(league, nullptr);
  // Taken while the icon object still exists, since the second pass destroys it. The check at the
  // end shows that the opening had baked a picture.
  const auto shown = Icon();
  for (int missing = 0; missing < 2; ++missing) {
    SCOPED_TRACE(missing == 0 ? "no fighter" : "no icon");
    if (missing == 0) league->playerFighter = nullptr;
    if (missing == 1) {
      league->playerIcon = nullptr;
      engine::Object::DestroyImmediate(GameObject::Find(LeagueIconBake::IconObject));
    }
    // 0x7 differs from the usual -1, so a bake that reset the mask to a fixed value instead of
    // leaving it alone would show.
    SceneLight()->SetCullingMask(0x7);
    league->StartRoutine(league->BakePlayerIcon());
    // One frame more than a full bake takes.
    driver.StepFrames(3);
    EXPECT_EQ(Rig(), nullptr);
    EXPECT_EQ(SceneLight()->CullingMask(), 0x7);
  }
  EXPECT_NE(shown, nullptr);
}

// A studio without a camera, a scene light gone during the wait and a render that throws: the
// scene comes back each time, the error is logged, the icon keeps its picture.
TEST_F(LeagueIconBakeTest, FailuresPutTheSceneBack) {
  League* league = Open();
  ASSERT_NE(league, nullptr);
  engine::Image* image = GameObject::Find(LeagueIconBake::IconObject)->GetComponent<engine::Image>();
  // Opening the screen has already baked an icon. It is cleared so that a sprite seen later must
  // come from the bake under test.
  image->SetSprite(nullptr);
  {
    // A capture for each case, so the error expected here is not counted in the next case, which
    // expects none.
    engine::LogCapture log;
    GameObject* studio = GameObject::Create("Bare Studio");
    // The anchor is present, so the camera is what this studio lacks.
    GameObject::Create(LeagueIconBake::AnchorName)->GetTransform().SetParent(&studio->GetTransform(), false);
    league->playerIconStudio = studio;
    league->StartRoutine(league->BakePlayerIcon());
    driver.StepFrames(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no camera"));
    EXPECT_EQ(Rig(), nullptr);
    EXPECT_EQ(SceneLight()->CullingMask(), -1);
    EXPECT_EQ(image->GetSprite(), nullptr);
    // Left set, it would stop the following bakes at the missing camera as well.
    league->playerIconStudio = nullptr;
  }
  {
    engine::LogCapture log;
    auto* lamp = GameObject::Create("Lamp")->AddComponent<engine::Light>();
    league->StartRoutine(league->BakePlayerIcon());
    driver.StepFrame();
    // The lamp dies between set-up and clean-up, so putting the light masks back has to pass over
    // it and still restore the scene light.
    engine::Object::DestroyImmediate(&lamp->GetGameObject());
    driver.StepFrame();
    EXPECT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(SceneLight()->CullingMask(), -1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  }
  {
    engine::LogCapture log;
    image->SetSprite(nullptr);
    // Replaces the fixture's hook; the destructor clears whichever one is set. The exception must
    // end in the log rather than leave StepFrames, and the clean-up must still run.
    engine::Camera::SetRenderHook([](engine::Camera&, engine::RenderTexture&) { throw std::runtime_error("no GPU"); });
    league->StartRoutine(league->BakePlayerIcon());
    driver.StepFrames(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no GPU"));
    EXPECT_EQ(Rig(), nullptr);
    EXPECT_EQ(SceneLight()->CullingMask(), -1);
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_EQ(engine::RenderTexture::Active(), nullptr);
  }
}

// Leaving the screen during the wait takes the rig along, with no error.
TEST_F(LeagueIconBakeTest, LeavingTheScreenDuringTheWaitIsQuiet) {
  engine::LogCapture log;
  Load();
  driver.StepFrame();
  ASSERT_NE(Rig(), nullptr);
  engine::SceneManager::LoadScene("MainMenu");
  // Enough frames for a bake that survived the scene change to resume and log an error.
  driver.StepFrames(3);
  EXPECT_EQ(Rig(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}
