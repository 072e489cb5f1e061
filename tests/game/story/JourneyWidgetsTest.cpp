/*
 * Drives the journey screen's small UI components on real engine objects and compares the numbers
 * they produce. The fixture sets up an engine and a root canvas, and the tests hang sized children
 * under it, with the component under test on one of them. Tests then change public fields, trigger
 * a recalculation through a call such as Apply, Refresh or SetVerticesDirty, and read back
 * rectangles, strings or mesh vertices. Several tests reuse one object through successive states,
 * so their later steps depend on the values left by earlier ones.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRuntime.h"
#include "game/story/IJourneyCurrencySource.h"
#include "game/story/JourneyArtImage.h"
#include "game/story/JourneyCurrencyCounter.h"
#include "game/story/JourneyLetterSpacing.h"
#include "game/story/JourneyMaxWidth.h"
#include "game/story/JourneyPreviewCurrencySource.h"
#include "game/story/JourneyTextGradient.h"
#include "game/story/JourneyTheme.h"

namespace {

using namespace game;

class JourneyWidgetsTest : public ::testing::Test {
 protected:
  // The members are initialised before this body runs, so the engine already exists when the
  // canvas object is created.
  JourneyWidgetsTest() {
    engine::UiRuntime::Ensure();
    canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
  }
  // Returns a raw pointer that the fixture never deletes. The size is a size delta, so the tests'
  // expected numbers come from the sizes passed here.
  engine::GameObject* Child(const std::string& name, engine::GameObject* parent, engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->GetTransform().SetParent(&parent->GetTransform(), false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    return object;
  }
  // Declared before the driver, which binds to it on construction; members are destroyed in
  // reverse, so the driver goes first.
  engine::Engine engine;
  engine::HeadlessDriver driver{engine};
  engine::GameObject* canvas = nullptr;
};

// Where a picture sits: fit, focus, crops and zoom.
TEST_F(JourneyWidgetsTest, ArtImageLaysThePictureOutByFitAndStaysInsideItsWindow) {
  auto* art = Child("Art", canvas, {100, 100})->AddComponent<JourneyArtImage>();
  // The picture is 200 by 100 in a 100 by 100 window. Contain scales by min(0.5, 1) to 100 by 50,
  // leaving 25 above and below; Cover scales by max(0.5, 1) and overhangs by 50 on the left and
  // right.
  art->Set(std::shared_ptr<engine::Texture>(std::make_shared<engine::Texture2D>(200, 100)));
  JourneyArtImage::Layout l;
  art->fit = JourneyArtImage::Fit::Contain;
  ASSERT_TRUE(art->GetLayout(l));
  EXPECT_FLOAT_EQ(l.picture.width, 100.0f);
  EXPECT_FLOAT_EQ(l.picture.height, 50.0f);
  EXPECT_FLOAT_EQ(l.picture.y - l.window.y, 25.0f) << "centred vertically";
  art->fit = JourneyArtImage::Fit::Cover;
  ASSERT_TRUE(art->GetLayout(l));
  EXPECT_FLOAT_EQ(l.picture.width, 200.0f);
  EXPECT_FLOAT_EQ(l.picture.height, 100.0f);
  EXPECT_FLOAT_EQ(l.picture.x - l.window.x, -50.0f) << "its middle in view";
  // The layout rectangle may overhang the window, but the mesh may not: the quad is cut to the
  // window and its texture coordinates shrink to match. Of 200 units, 50 to 150 are visible, hence
  // 0.25 to 0.75.
  const engine::VertexHelper& mesh = art->GetMesh();
  ASSERT_EQ(mesh.CurrentVertCount(), 4);
  for (const engine::UIVertex& v : mesh.Vertices()) {
    EXPECT_GE(v.position.x, l.window.x - 0.01f);
    EXPECT_LE(v.position.x, l.window.x + l.window.width + 0.01f);
  }
  EXPECT_FLOAT_EQ(mesh.Vertices()[0].uv0.x, 0.25f) << "the drawn quad samples the middle half";
  EXPECT_FLOAT_EQ(mesh.Vertices()[2].uv0.x, 0.75f);

  // Together the crops ask for 120 % of the width, which would leave a negative source without the
  // lower limit.
  art->cropLeft = 0.6f;
  art->cropRight = 0.6f;
  ASSERT_TRUE(art->GetLayout(l));
  EXPECT_FLOAT_EQ(l.source.width, 0.01f) << "crops keep 1 % of the source";

  // The crops are cleared before placement is tested. The lower zoom limit depends on the fit: 0.2
  // is raised to 1 for a filled picture but to 0.5 for a fitted one, while 10 is cut to 4.
  art->cropLeft = art->cropRight = 0;
  JourneyPictureStyle style;
  style.customPlacement = true;
  style.zoom = 10;
  art->ApplyPlacement(&style);
  EXPECT_FLOAT_EQ(art->zoom, 4.0f);
  style.zoom = 0.2f;
  art->ApplyPlacement(&style);
  EXPECT_FLOAT_EQ(art->zoom, 1.0f) << "a filled picture zooms no further out than its frame";
  style.fit = JourneyArtFit::Fit;
  art->ApplyPlacement(&style);
  EXPECT_FLOAT_EQ(art->zoom, 0.5f);
  EXPECT_EQ(art->fit, JourneyArtImage::Fit::Contain);
  // A null style undoes the custom one: the fit returns to Cover, the value set before the first
  // ApplyPlacement call.
  art->ApplyPlacement(nullptr);
  EXPECT_EQ(art->fit, JourneyArtImage::Fit::Cover) << "the designed placement comes back";
  EXPECT_FLOAT_EQ(art->zoom, 1.0f);

  // The null sprite replaces the texture, so GetLayout reports failure and the mesh is empty.
  art->Set(std::shared_ptr<engine::Sprite>());
  EXPECT_FALSE(art->GetLayout(l)) << "nothing to draw";
  EXPECT_EQ(art->GetMesh().CurrentVertCount(), 0);
}

// Writes 0 and still returns false, so a counter that ignored the result would show a zero balance
// instead of the dash.
class Failing : public IJourneyCurrencySource {
 public:
  bool IsSimulated() const override { return false; }
  bool TryGet(JourneyCurrencyType, std::int64_t& value) const override {
    value = 0;
    return false;
  }
};

TEST_F(JourneyWidgetsTest, ACounterShowsADashWithoutAValueAndGroupsDigitsWithOne) {
  engine::GameObject* object = Child("Silver", canvas, {200, 60});
  auto* counter = object->AddComponent<JourneyCurrencyCounter>();
  counter->valueText = Child("Value", object, {100, 40})->AddComponent<engine::Text>();
  counter->previewMarker = Child("Preview", object, {10, 10});
  const JourneyTheme theme;
  // This source is not simulated, so the preview marker must be hidden here and appear only with
  // the preview source below.
  const Failing failing;
  counter->Refresh(&failing, &theme);
  EXPECT_EQ(counter->valueText->GetText(), "\xE2\x80\x94");
  EXPECT_FALSE(counter->previewMarker->ActiveSelf());
  const JourneyPreviewCurrencySource preview(125430, 2680, 100, 5);
  counter->Refresh(&preview, &theme);
  EXPECT_EQ(counter->valueText->GetText(), "125.430");
  EXPECT_TRUE(counter->previewMarker->ActiveSelf());
  // The digit separator comes from the theme; without one the amount is still shown, just
  // ungrouped. A null source, by contrast, gives the dash.
  counter->Refresh(&preview, nullptr);
  EXPECT_EQ(counter->valueText->GetText(), "125430");
  counter->Refresh(nullptr, &theme);
  EXPECT_EQ(counter->valueText->GetText(), "\xE2\x80\x94");
}

// Letter spacing moves each character by the letter step and keeps a centred line centred.
TEST_F(JourneyWidgetsTest, LetterSpacingSpreadsCharactersAndKeepsTheAlignment) {
  auto* text = Child("Text", canvas, {1000, 100})->AddComponent<engine::Text>();
  text->SetFontSize(40);
  text->SetText("ABCDE");
  // Fetches the mesh anew on each call, four vertices per character, so readings before and after
  // a rebuild can be compared.
  auto firstX = [&](int quad) { return text->GetMesh().Vertices()[static_cast<std::size_t>(quad * 4)].position.x; };
  const float plain0 = firstX(0);
  const float plain1 = firstX(1);
  auto* spacing = text->GetGameObject().AddComponent<JourneyLetterSpacing>();
  // Adding or switching the component is followed by marking the vertices dirty, so the next
  // reading comes from a rebuilt mesh.
  text->SetVerticesDirty();
  EXPECT_FLOAT_EQ(firstX(0), plain0);
  EXPECT_FLOAT_EQ(firstX(1) - plain1, 10.0f) << "0.25 of a 40 font";

  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  spacing->SetEnabled(false);
  text->SetVerticesDirty();
  const float centred0 = firstX(0);
  spacing->SetEnabled(true);
  text->SetVerticesDirty();
  EXPECT_FLOAT_EQ(firstX(0) - centred0, -20.0f) << "half of four letter steps to the left";

  // The second quad must land in the same place with spacing on and off, since text with tags is
  // not spread.
  text->SetText("<b>AB</b>");
  spacing->SetEnabled(false);
  text->SetVerticesDirty();
  const float rich = firstX(1);
  spacing->SetEnabled(true);
  text->SetVerticesDirty();
  EXPECT_FLOAT_EQ(firstX(1), rich) << "markup is left alone";
}

TEST_F(JourneyWidgetsTest, GradientShadesEachGlyphOrTheWholeTextFromBottomToTop) {
  auto* text = Child("Text", canvas, {1000, 200})->AddComponent<engine::Text>();
  text->SetFontSize(40);
  text->SetText("ABCD");
  auto* gradient = text->GetGameObject().AddComponent<JourneyTextGradient>();
  gradient->bottom = {0, 0, 0, 1};
  gradient->top = {1, 1, 1, 1};
  text->SetVerticesDirty();
  const auto& verts = text->GetMesh().Vertices();
  ASSERT_EQ(verts.size(), 16u);
  // Each glyph is measured by its own lowest and highest vertex. The exact comparison below is
  // sound because highY is a copy of one of those same positions.
  for (std::size_t q = 0; q < 4; ++q) {
    float lowY = 1e9f, highY = -1e9f;
    for (std::size_t v = 0; v < 4; ++v) {
      lowY = std::min(lowY, verts[q * 4 + v].position.y);
      highY = std::max(highY, verts[q * 4 + v].position.y);
    }
    for (std::size_t v = 0; v < 4; ++v) {
      const engine::UIVertex& vx = verts[q * 4 + v];
      EXPECT_EQ(vx.color.r, vx.position.y == highY ? 255 : 0) << "glyph " << q;
    }
  }
  text->SetText("AB\nCD");
  gradient->mode = JourneyTextGradient::Mode::WholeText;
  text->SetVerticesDirty();
  // Two lines of two glyphs give 16 vertices. The ramp spans both lines, so only the four at the
  // very bottom are black and the four at the very top white; the eight between are mixed.
  int black = 0, white = 0, grey = 0;
  for (const engine::UIVertex& v : text->GetMesh().Vertices()) {
    (v.color.r == 0 ? black : v.color.r == 255 ? white : grey) += 1;
  }
  EXPECT_EQ(black, 4) << "the lower line's bottom edge";
  EXPECT_EQ(white, 4) << "the upper line's top edge";
  EXPECT_EQ(grey, 8);
  // A channel of 2 would scale to 510, which wraps to 254 in a byte, so 255 proves the clamp.
  gradient->bottom = {2, 2, 2, 1};
  gradient->top = {2, 2, 2, 1};
  text->SetVerticesDirty();
  EXPECT_EQ(text->GetMesh().Vertices()[0].color.r, 255) << "brighter than white clamps, never wraps";
}

TEST_F(JourneyWidgetsTest, MaxWidthCentresOrAlignsWithinItsParent) {
  engine::GameObject* parent = Child("Parent", canvas, {2000, 100});
  auto* limit = Child("Limited", parent, {100, 100})->AddComponent<JourneyMaxWidth>();
  limit->Apply();
  auto* rect = limit->GetGameObject().GetComponent<engine::RectTransform>();
  // The parent is 2000 wide and the limit leaves 1500, so 500 is split into 250 a side. The right
  // offset is negative because it is measured inward from the parent's right edge.
  EXPECT_FLOAT_EQ(rect->OffsetMin().x, 250.0f);
  EXPECT_FLOAT_EQ(rect->OffsetMax().x, -250.0f);
  // With alignment 0 the block starts at the margin and keeps its full 1500, ending at 1520 rather
  // than being centred.
  limit->alignment = 0;
  limit->margin = 20;
  limit->Apply();
  EXPECT_FLOAT_EQ(rect->OffsetMin().x, 20.0f);
  EXPECT_FLOAT_EQ(rect->GetRect().width, 1500.0f);
}

}  // namespace
