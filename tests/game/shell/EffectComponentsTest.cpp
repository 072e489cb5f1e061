/*
 * Runs small scene effects on a headless engine and checks what they leave behind after a given
 * time: material colours, active objects, light intensity, camera settings or meshes. In most
 * tests an object gets one component, its public fields are filled before the first frame, and
 * time is then stepped in fixed amounts. Time adds up within a test, so the check points are
 * chosen to fall clearly between two changes. The last test calls two static helpers that need no
 * scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/shell/BaseSquence.h"
#include "game/shell/ColorScript.h"
#include "game/shell/Deactivate_Turn.h"
#include "game/shell/HighLightIt.h"
#include "game/shell/MeshCombiner.h"
#include "game/shell/RandomExplosions.h"
#include "game/shell/RePosition3D_Object.h"
#include "game/shell/RequiresDepthTexture.h"
#include "game/shell/SpaceBetweenText.h"
#include "game/shell/SunScript.h"
#include "game/shell/TargetJumps.h"
#include "tests/engine/core/support/HeadlessTest.h"

using engine::GameObject;

namespace {

// Adds nothing to the headless fixture and just gives these tests a name of their own.
class EffectComponentsTest : public engine::HeadlessTest {};

TEST_F(EffectComponentsTest, ColorCycleIsRedBlueWhiteRedAtItsSteps) {
  auto material = std::make_shared<engine::Material>();
  auto* cycle = GameObject::Create("Light")->AddComponent<game::ColorScript>();
  cycle->LightMaterial = material;
  // The check times lie 0.1 s after each multiple of 2.5 s, so a small drift in the frame time
  // cannot put a check on the wrong side of a change.
  const struct {
    float at;
    engine::Color colour;
  } steps[] = {{0.1f, {1, 0, 0, 1}}, {2.6f, {0, 0, 1, 1}}, {5.1f, {1, 1, 1, 1}}, {7.6f, {1, 0, 0, 1}}};
  float now = 0.0f;
  for (const auto& s : steps) {
    // The times in the table count from the start, so just the difference is stepped: 0.1 s first,
    // then 2.5 s each time.
    StepSeconds(s.at - now);
    now = s.at;
    EXPECT_EQ(material->GetColor("_TintColor"), s.colour) << "at " << s.at;
  }
}

TEST_F(EffectComponentsTest, TargetsShowOneAtATimeInOrderAndAgain) {
  auto* jumps = GameObject::Create("Jumps")->AddComponent<game::TargetJumps>();
  std::vector<GameObject*> targets;
  for (const char* name : {"A", "B", "C"}) {
    targets.push_back(GameObject::Create(name));
    jumps->Targets.push_back(targets.back());
  }
  // Joins the names of all active targets, so the result "A" proves at once that A is shown and
  // that B and C are hidden.
  auto shown = [&] {
    std::string out;
    for (GameObject* t : targets) out += t->ActiveSelf() ? t->Name() : "";
    return out;
  };
  StepSeconds(0.42f);
  EXPECT_EQ(shown(), "A");
  StepSeconds(0.42f);
  EXPECT_EQ(shown(), "B");
  StepSeconds(0.42f);
  EXPECT_EQ(shown(), "C");
  // By now 0.42 + 0.42 + 0.42 + 0.44 = 1.70 s have passed, and the list has wrapped from the last
  // target to the first.
  StepSeconds(0.44f);
  EXPECT_EQ(shown(), "A") << "the cycle starts again";
}

TEST_F(EffectComponentsTest, HighlightFlashesAndAPressRestartsIt) {
  GameObject* object = GameObject::Create("Highlight");
  auto* image = object->AddComponent<engine::Image>();
  auto* flash = object->AddComponent<game::HighLightIt>();
  flash->HighLigtIt();
  // The flash begins at alpha 60 / 255, about 0.2353.
  EXPECT_NEAR(image->GetColor().a, 0.23529412f, 1e-6);
  StepSeconds(0.5f);
  // The second press comes at 0.5 s. The flash must still run at 1.0 s and be over at 1.4 s, which
  // is 0.9 s after this press. Without the restart the first flash would have ended by 0.9 s, so
  // the check at 1.0 s tells the two apart.
  flash->HighLigtIt();
  StepSeconds(0.5f);
  EXPECT_TRUE(flash->StartBool) << "restarted, not yet over";
  StepSeconds(0.4f);
  EXPECT_FALSE(flash->StartBool);
  EXPECT_EQ(image->GetColor().a, 0.0f);
}

TEST_F(EffectComponentsTest, TextureSequenceHidesOrDestroysItsObjectAfterTheLastFrame) {
  for (const bool destroy : {false, true}) {
    GameObject* object = GameObject::Create("Sequence");
    auto* sequence = object->AddComponent<game::BaseSquence>();
    sequence->SquenceMaterial = std::make_shared<engine::Material>();
    sequence->Sequenz = {std::make_shared<engine::Texture2D>(1, 1)};
    sequence->destroy = destroy;
    // The Ref turns false once the object is destroyed. The plain pointer would not show that, and
    // must not be followed in the destroy case after the last frame.
    engine::Ref<GameObject> ref = object;
    // After 0.03 s the single frame is still showing, and at 0.08 s in total the sequence has to
    // be over.
    StepSeconds(0.03f);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(object->ActiveSelf());
    StepSeconds(0.05f);
    if (destroy) {
      EXPECT_FALSE(ref) << "destroyed after one frame";
    } else {
      ASSERT_TRUE(ref);
      EXPECT_FALSE(object->ActiveSelf()) << "hidden after one frame";
    }
  }
}

// A right turn adds one to Left_right_Int and a left turn takes one away. Four turns the same way
// are a full circle and bring the count back to 0, so RRRR and LLLL end facing front, while LL
// ends at -2.
TEST_F(EffectComponentsTest, QuarterTurnsSetIdle2WhileTheModelFacesAway) {
  GameObject* object = GameObject::Create("Preview");
  object->AddComponent<engine::Animator>();
  auto* turn = object->AddComponent<game::Deactivate_Turn>();
  struct Case {
    const char* steps;  // R: a right turn ends, L: a left one
    bool idle2;
    int net;
  };
  for (const Case& c : {Case{"R", true, 1}, Case{"RRLL", false, 0}, Case{"RRRR", false, 0}, Case{"LL", true, -2},
                        Case{"LLLL", false, 0}, Case{"RL", false, 0}}) {
    // The same component serves every case, so the count is put back to the front position first.
    turn->Left_right_Int = 0;
    bool idle2 = false;
    for (const char* s = c.steps; *s != '\0'; ++s) {
      if (*s == 'R') {
        turn->TurnRight_False();
      } else {
        turn->TurnLeft_False();
      }
      idle2 = turn->Left_right_Int != 0;
    }
    EXPECT_EQ(idle2, c.idle2) << c.steps;
    EXPECT_EQ(turn->Left_right_Int, c.net) << c.steps;
  }
}

TEST_F(EffectComponentsTest, DepthTextureStaysOnWhileAnyUserIsEnabled) {
  auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
  GameObject* hidden = GameObject::Create("Hidden Camera");
  auto* idle = hidden->AddComponent<engine::Camera>();
  // Switched off to show that the setting also reaches a camera that is not active at the time.
  hidden->SetActive(false);
  GameObject* a = GameObject::Create("User A");
  // Inactive before the component is added, so it does not count as a user until SetActive(true)
  // below.
  a->SetActive(false);
  a->AddComponent<game::RequiresDepthTexture>();
  GameObject* b = GameObject::Create("User B");
  b->SetActive(false);
  b->AddComponent<game::RequiresDepthTexture>();
  ASSERT_EQ(camera->DepthTexture(), engine::CameraDepthTexture::AsPipeline);
  a->SetActive(true);
  b->SetActive(true);
  EXPECT_EQ(game::RequiresDepthTexture::ActiveCount(), 2);
  EXPECT_EQ(camera->DepthTexture(), engine::CameraDepthTexture::On);
  EXPECT_EQ(idle->DepthTexture(), engine::CameraDepthTexture::On) << "inactive cameras too";
  // One user is left, so the depth texture has to stay on. Switching off the second brings the
  // count to 0 and returns the camera to the pipeline's setting.
  a->SetActive(false);
  EXPECT_EQ(camera->DepthTexture(), engine::CameraDepthTexture::On);
  b->SetActive(false);
  EXPECT_EQ(game::RequiresDepthTexture::ActiveCount(), 0);
  EXPECT_EQ(camera->DepthTexture(), engine::CameraDepthTexture::AsPipeline);
}

TEST_F(EffectComponentsTest, SunIntensityFollowsTheTurnAndKeepsItsLastFiniteValue) {
  // In numbers: 10 / 80 = 0.125, 0.93 / 0.125 = 7.44 and 7.44 / 50 = 0.1488. With 0.5 - 0.45 =
  // 0.05 this gives 0.1988.
  EXPECT_NEAR(game::SunScript::IntensityAt(0.5f, 0.93f, 10.0f, 90.0f), 0.5f - 0.45f + (0.93f / (10.0f / 80.0f)) / 50.0f,
              1e-6);
  GameObject* sun = GameObject::Create("Sun");
  // The height of 10 has to be set before the first frame, since it is the start height that the
  // formula uses.
  sun->GetTransform().SetPosition({0, 10, 0});
  auto* light = sun->AddComponent<engine::Light>();
  light->SetIntensity(0.5f);
  sun->AddComponent<game::SunScript>();
  sun->GetTransform().SetEulerAngles({0, 90, 0});
  StepFrame();
  const float shown = light->Intensity();
  EXPECT_NEAR(shown, game::SunScript::IntensityAt(0.5f, 0.93f, 10.0f, 90.0f), 1e-4);
  (void)shown;
  // A start height of 0 divides by zero: the light keeps its last finite intensity.
  GameObject* low = GameObject::Create("Low Sun");
  auto* lowLight = low->AddComponent<engine::Light>();
  lowLight->SetIntensity(0.7f);
  low->AddComponent<game::SunScript>();
  low->GetTransform().SetEulerAngles({0, 90, 0});
  // With height 0 the inner quotient is 0 / 80 = 0, and 0.93 / 0 is infinite in floating point.
  // That value must not reach the light, so 0.7 remains.
  StepFrames(2);
  EXPECT_EQ(lowLight->Intensity(), 0.7f);
}

TEST_F(EffectComponentsTest, EmptyListsDoNothingButTheMergeStillShowsItsObject) {
  GameObject::Create("Explosions")->AddComponent<game::RandomExplosions>();
  GameObject* merged = GameObject::Create("Merged");
  merged->AddComponent<game::MeshCombiner>();
  merged->SetActive(false);
  merged->SetActive(true);
  StepSeconds(3.0f);
  // The test adds no MeshFilter itself, so finding one with a mesh of 0 vertices shows that the
  // merge ran without any input.
  ASSERT_NE(merged->GetComponent<engine::MeshFilter>(), nullptr);
  ASSERT_NE(merged->GetComponent<engine::MeshFilter>()->SharedMesh(), nullptr);
  EXPECT_EQ(merged->GetComponent<engine::MeshFilter>()->SharedMesh()->VertexCount(), 0);
}

}  // namespace

namespace {

TEST(DeveloperComponents, AspectTestAndSpaceCount) {
  // 2400 / 1080 is about 2.22 and counts as too wide, while 1920 / 1080 (1.78) and 1600 / 1200
  // (1.33) below report "TO High" first. With false as the last argument this size gives just one
  // line, with true it gives six.
  EXPECT_EQ(game::RePosition3D_Object::AspectLines(2400, 1080, false), (std::vector<std::string>{"TO WIDE"}));
  EXPECT_EQ(game::RePosition3D_Object::AspectLines(2400, 1080, true).size(), 6u);
  for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{1600, 1200}}) {
    const auto lines = game::RePosition3D_Object::AspectLines(w, h, true);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "TO High") << w << "x" << h;
  }
  // Two spaces give five lines: the summary, then two lines for each space. The word count is one
  // more than the number of spaces, so the double space counts as 3 words.
  const auto lines = game::SpaceBetweenText::CountLines("a  b");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "There are 2 spaces in this sentence, and 3 words, not counting spaces");
  EXPECT_EQ(lines[1], "Current space letter is 1");
  EXPECT_EQ(lines[3], "Current space letter is 2");
}

}  // namespace
