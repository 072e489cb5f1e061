/*
 * Checks the record that a camera render leaves on its target: which renderers were drawn, which
 * lights lit them, and with what camera settings. The record travels on to a texture when
 * ReadPixels copies from the active target, so an image can tell where it came from. Layers decide
 * what enters the record, and the last tests cover how layer names are read from a content table
 * and when such a table is refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/core/support/TempDirectory.h"

using namespace engine;

namespace {

using Paths = std::vector<std::string>;

class RenderRecordTest : public ::testing::Test {
 protected:
  // Creates an object that has a renderer on the given layer. Without a parent it is a root, so
  // its path in a record is just its name.
  GameObject* Drawn(const char* name, int layer, Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name);
    object->SetLayer(layer);
    object->AddComponent<MeshRenderer>();
    if (parent != nullptr) object->GetTransform().SetParent(parent, false);
    return object;
  }
  // The mask holds one bit per layer that the light reaches, in the same form as the camera's
  // culling mask.
  Light* Lamp(const char* name, int mask) {
    auto* light = GameObject::Create(name)->AddComponent<Light>();
    light->SetCullingMask(mask);
    return light;
  }
  Engine engine;
};

// The studio: a camera on layer 8 sees only what sits on layer 8, and only the lights that light
// that layer; the scene's objects and its light (its mask without bit 8) are not part of it.
TEST_F(RenderRecordTest, ARenderRecordsTheDrawnObjectsAndTheLightsThatLitThem) {
  GameObject* rig = GameObject::Create("Rig");
  auto* camera = rig->AddComponent<Camera>();
  camera->SetCullingMask(1 << 8);
  camera->SetBackgroundColor(Color(1, 1, 1, 1));
  auto target = std::make_shared<RenderTexture>(8, 8);
  camera->SetTargetTexture(target);
  // A target that was never rendered into has no record, which is different from a record with
  // empty lists.
  EXPECT_FALSE(target->LastRender().has_value());

  GameObject* fighter = Drawn("IconFighter", 8, &rig->GetTransform());
  Drawn("Mesh", 8, &fighter->GetTransform())->AddComponent<SkinnedMeshRenderer>();  // two renderers, one entry
  // This and the next three objects each fail one condition for being drawn: wrong layer, inactive
  // object, disabled renderer, and no renderer at all.
  Drawn("Arena", 0);
  Drawn("Hidden", 8)->SetActive(false);
  Drawn("Off", 8)->GetComponent<MeshRenderer>()->SetEnabled(false);
  GameObject::Create("NoRenderer")->SetLayer(8);
  // Inverting 1 << 8 gives every layer except 8, so this light misses exactly the layer that the
  // camera sees.
  Lamp("Scene Light", ~(1 << 8));
  Lamp("Key Light", 1 << 8);
  Lamp("Dark Light", 1 << 8)->SetEnabled(false);

  ASSERT_TRUE(camera->Render());
  ASSERT_TRUE(target->LastRender().has_value());
  const RenderRecord& record = *target->LastRender();
  EXPECT_EQ(record.camera, "Rig");
  EXPECT_EQ(record.background, Color(1, 1, 1, 1));
  EXPECT_EQ(record.cullingMask, 1 << 8);
  // Entries are paths from the root joined by slashes, with the parent before its child.
  EXPECT_EQ(record.renderers, (Paths{"Rig/IconFighter", "Rig/IconFighter/Mesh"}));
  EXPECT_EQ(record.lights, (Paths{"Key Light"}));

  // Nothing drawn: no light lit anything.
  camera->SetCullingMask(1 << 3);
  // Nothing drawn sits on layer 3. The scene light's mask does include that layer, so its absence
  // shows that a light is listed only if something was drawn for it to light.
  camera->Render();
  EXPECT_TRUE(target->LastRender()->renderers.empty());
  EXPECT_TRUE(target->LastRender()->lights.empty());
  // Releasing the target drops its record along with its pixels.
  target->Release();
  EXPECT_FALSE(target->LastRender().has_value());
}

TEST_F(RenderRecordTest, ReadPixelsTakesTheActiveTargetsLastRenderAsItsSource) {
  LogCapture log;
  auto* camera = GameObject::Create("IconCamera")->AddComponent<Camera>();
  auto target = std::make_shared<RenderTexture>(4, 4);
  camera->SetTargetTexture(target);
  Drawn("Body", 0);
  camera->Render();
  Texture2D copy(4, 4);
  EXPECT_FALSE(copy.Source().has_value());
  // Activation comes after the render, so the record to be passed on already exists when
  // ReadPixels looks for it.
  RenderTexture::SetActive(target);
  ASSERT_TRUE(copy.ReadPixels(Rect(0, 0, 4, 4), 0, 0));
  RenderTexture::SetActive(nullptr);
  ASSERT_TRUE(copy.Source().has_value());
  // The comparison is by value: the texture's source must equal the target's record in every
  // compared part.
  EXPECT_EQ(*copy.Source(), *target->LastRender());
  EXPECT_EQ(copy.Source()->renderers, (Paths{"Body"}));

  // A failed read keeps the earlier source.
  EXPECT_FALSE(copy.ReadPixels(Rect(0, 0, 4, 4), 0, 0));
  EXPECT_TRUE(copy.Source().has_value());
}

// The layer names come from the content table; without it only the engine's own names hold.
TEST_F(RenderRecordTest, LayerNamesComeFromTheContentTable) {
  LogCapture log;
  TempDirectory dir;
  const std::filesystem::path previous = Resources::ContentRoot();
  Resources::SetContentRoot(dir.Path());
  // The folder holds no table yet, so this name comes from the built-in set, while "NoLighting" is
  // unknown until a table supplies it.
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("NoLighting"), -1);
  EXPECT_TRUE(log.Contains("Layers.json missing"));

  const std::filesystem::path other = dir.Path() / "content";
  std::filesystem::create_directories(other);
  // A name's position in the list is its layer number, counted from 0. "NoLighting" is at 8, and
  // "UI" appears at both 5 and 9.
  std::ofstream(other / "Layers.json")
      << R"({"layers": ["Default", "", "", "", "", "UI", "", "", "NoLighting", "UI"]})";
  Resources::SetContentRoot(other);
  EXPECT_EQ(LayerMask::NameToLayer("NoLighting"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);  // the lowest of two
  EXPECT_EQ(LayerMask::NameToLayer("Water"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::LayerToName(8), "NoLighting");
  // The table lists ten layers, so 31 is a valid number without a name, while 32 and -1 lie
  // outside the 0 to 31 range. All three give the same answer.
  EXPECT_EQ(LayerMask::LayerToName(31), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
  Resources::SetContentRoot(previous);
}

TEST(LayerMaskTest, ATableThatIsNoListOfAtMost32NamesIsRefused) {
  std::string tooMany = "{\"layers\": [\"\"";
  // The text starts with one entry and the loop adds 32 more, making 33, one above the limit.
  for (int i = 1; i < 33; ++i) tooMany += ", \"\"";
  tooMany += "]}";
  // The last case keeps a pointer into tooMany, so that string must stay alive and unchanged until
  // the loop below has finished.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"[1]", ""},
      {R"({"layers": "Default"})", "needs a list"},
      {R"({"names": []})", "needs a list"},
      {R"({"layers": ["Default", 3]})", "layer 1 has no text"},
      {tooMany.c_str(), "more than 32"},
  };
  for (const auto& c : cases) {
    // Each case starts from the built-in names, so the final comparison shows that a refused table
    // leaves the caller's names untouched.
    LayerMask::Names names = LayerMask::BuiltInNames();
    std::string error;
    EXPECT_FALSE(LayerMask::Parse(c.text, names, error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
    EXPECT_EQ(names, LayerMask::BuiltInNames()) << c.text;
  }
}

}  // namespace
