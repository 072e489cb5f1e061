/*
 * Checks where rectangles and layout groups end up on screen, from single anchored rectangles to
 * nested strips that size themselves to their content. Tests build a small tree under the
 * fixture's canvas, run a layout either at once through LayoutRebuilder or by letting a frame
 * pass, and then compare positions. The hand-computed numbers assume a 1280 by 720 screen with y
 * pointing up. The randomised test instead recomputes each placement with a plain recursive model
 * and demands exactly equal results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "UiTestUtil.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using engine::testing::MakeRect;

namespace {

// The tolerance of 0.01 absorbs float rounding and expected values cut to three decimals. The
// label names the failing case, since the table tests share these lines.
void ExpectRect(const Rect& expected, const Rect& actual, const char* label) {
  EXPECT_NEAR(expected.x, actual.x, 0.01f) << label;
  EXPECT_NEAR(expected.y, actual.y, 0.01f) << label;
  EXPECT_NEAR(expected.width, actual.width, 0.01f) << label;
  EXPECT_NEAR(expected.height, actual.height, 0.01f) << label;
}

// A child's rectangle relative to its parent's upper-left corner, y downwards (as layouts place).
struct Slot {
  float x, y, w, h;
};

// The child must have a parent rectangle, which is used without a null check. Screen y grows
// upwards, so the distance down from the top is the parent's top edge minus the child's. Nothing
// is divided by the canvas scale, so the result equals layout units only at scale 1.
Slot SlotOf(const RectTransform& child) {
  const Rect parent = child.ParentRect()->ScreenRect();
  const Rect r = child.ScreenRect();
  return Slot{r.x - parent.x, parent.YMax() - r.YMax(), r.width, r.height};
}

class LayoutTest : public ::testing::Test, protected engine::testing::UiFixture {};

}  // namespace

TEST_F(LayoutTest, RectTransformsComputeTheirScreenRectangle) {
  // Here size is added to the span between the anchors. With equal anchors it is the whole size;
  // stretched over 1280 by 720, {-40, -60} leaves 1240 by 660. The position moves the pivot away
  // from its anchor point: in the centred case the pivot is at (650, 380), and half of 100 by 50
  // less gives the corner (600, 355). At canvas scale 2 the canvas is only 640 by 360 units, so
  // the centre (320, 180) plus 10 gives a corner at (280, 155), which doubles to (560, 310).
  struct Case {
    const char* label;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    float scale;
    Rect expected;
  } cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, 1.0f, {600, 355, 100, 50}},
      {"stretched with offsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-40, -60}, 1.0f, {10, 20, 1240, 660}},
      {"upper-left pivot", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {100, 100}, 1.0f, {5, 615, 100, 100}},
      {"right edge", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {200, 100}, 1.0f, {1080, 310, 200, 100}},
      {"canvas scale 2", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {100, 50}, 2.0f, {560, 310, 200, 100}},
      {"half-width band at scale 2", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}, 2.0f, {0, 0, 640, 720}},
  };
  for (const Case& c : cases) {
    // The canvas is shared by all cases, so each one sets its scale, even when it is 1.
    canvas->SetScaleFactor(c.scale);
    // MakeRect takes the pivot last, while the table lists it before the position.
    RectTransform* rt = MakeRect(c.label, canvasObject, c.anchorMin, c.anchorMax, c.position, c.size, c.pivot);
    ExpectRect(c.expected, rt->ScreenRect(), c.label);
  }
}

TEST_F(LayoutTest, NestedRectanglesAndLocalScale) {
  RectTransform* panel = MakeRect("Panel", canvasObject, {0, 0}, {0, 0}, {100, 100}, {400, 200}, {0, 0});
  // Anchors from the middle to the upper-right corner with no offsets: the child covers a quarter
  // of the panel and follows its size.
  RectTransform* child = MakeRect("Child", &panel->GetGameObject(), {0.5f, 0.5f}, {1, 1}, {0, 0}, {0, 0}, {0, 0});
  ExpectRect({300, 200, 200, 100}, child->ScreenRect(), "quarter of the panel");
  // Scaling works around the pivot, here the panel's lower-left corner, so (100, 100) stays put.
  // The child's corner was (200, 100) away from it and is now (400, 200) away, at (500, 300).
  panel->GetTransform().SetLocalScale({2, 2, 1});
  ExpectRect({100, 100, 800, 400}, panel->ScreenRect(), "scaled panel");
  ExpectRect({500, 300, 400, 200}, child->ScreenRect(), "child of a scaled panel");
  // Local points are measured from the rectangle's pivot, which for this child is its lower-left
  // corner.
  EXPECT_EQ(child->ScreenToLocal({500, 300}), Vector2(0, 0));
}

// The screen placement as its plain definition reads: the parent's placement moved to this
// rectangle's pivot (LocalPivotPosition) and scaled by the local scale; a root screen canvas
// follows the screen.
struct PlainPlacement {
  // The pivot is a point on the screen, and the scale is the product of the scales from the root
  // down to this rectangle.
  Vector2 pivot;
  Vector2 scale;
};
// Recurses up to a root and composes on the way back, with nothing cached, so a stale value in the
// real code shows up as a difference. The comparisons are exact, so the order of the float
// operations matters here: regrouping them could change the last bit and fail the test.
PlainPlacement PlainScreenPlacement(const RectTransform& rt) {
  const Vector3 ls = rt.GetTransform().LocalScale();
  // A rectangle driven by its canvas ignores its own anchored position: its pivot is a fraction of
  // the current screen size, and the canvas scale factor multiplies its local scale.
  if (rt.DrivenByCanvas()) {
    const float scale = rt.GetComponent<Canvas>()->ScaleFactor();
    const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    return {Vector2(screen.x * rt.Pivot().x, screen.y * rt.Pivot().y), Vector2(scale * ls.x, scale * ls.y)};
  }
  const RectTransform* parent = rt.ParentRect();
  // A root that no canvas drives has no parent to anchor to, so its anchored position is taken as
  // its screen position.
  if (parent == nullptr) return {rt.AnchoredPosition(), Vector2(ls.x, ls.y)};
  const PlainPlacement p = PlainScreenPlacement(*parent);
  const Vector2 local = rt.LocalPivotPosition();
  return {p.pivot + Vector2(p.scale.x * local.x, p.scale.y * local.y), Vector2(p.scale.x * ls.x, p.scale.y * ls.y)};
}

TEST_F(LayoutTest, ScreenValuesMatchTheirPlainCompositionOverRandomTrees) {
  // Random trees under the screen canvas, a loose rectangle and a world-space canvas, changed at
  // random between reads; the screen values must equal the plain composition bit for bit.
  std::mt19937 rng(20261228);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  std::uniform_real_distribution<float> offset(-300.0f, 300.0f);
  std::uniform_real_distribution<float> scale(0.25f, 2.5f);
  RectTransform* loose = MakeRect("Loose", nullptr, {0, 0}, {1, 1}, {40, 30}, {500, 300});
  RectTransform* world = MakeRect("World", nullptr, {0, 0}, {0, 0}, {0, 0}, {800, 600});
  world->GetGameObject().AddComponent<Canvas>()->SetRenderMode(CanvasRenderMode::WorldSpace);
  std::vector<RectTransform*> rects{canvasObject->GetComponent<RectTransform>(), loose, world};
  // A parent is drawn from all the rectangles made so far, so chains of varying depth grow under
  // each of the three roots.
  for (int i = 0; i < 40; ++i) {
    GameObject* parent = &rects[rng() % rects.size()]->GetGameObject();
    const float ax = unit(rng), ay = unit(rng);
    // The upper anchor is drawn from what remains above the lower one, so it is never below it:
    // 0.6 with a draw of 0.5 gives 0.8.
    rects.push_back(MakeRect("R", parent, {ax, ay}, {ax + (1 - ax) * unit(rng), ay + (1 - ay) * unit(rng)},
                             {offset(rng), offset(rng)}, {offset(rng), offset(rng)}, {unit(rng), unit(rng)}));
  }
  for (int round = 0; round < 60; ++round) {
    // Skips the three roots at the front of the list, so only the 40 random rectangles are altered
    // directly.
    RectTransform* changed = rects[3 + rng() % (rects.size() - 3)];
    switch (rng() % 5) {
      case 0:
        changed->SetAnchoredPosition({offset(rng), offset(rng)});
        break;
      case 1:
        changed->SetSizeDelta({offset(rng), offset(rng)});
        break;
      case 2:
        changed->SetPivot({unit(rng), unit(rng)});
        break;
      case 3:
        changed->GetTransform().SetLocalScale({scale(rng), scale(rng), 1});
        break;
      default:
        // Changes the canvas and not the chosen rectangle, so everything under the screen canvas
        // must notice a change far above it.
        canvas->SetScaleFactor(scale(rng));
        break;
    }
    // Every seventh round, starting with round 0, the screen size changes too, which moves the
    // driven root without a call on any rectangle.
    if (round % 7 == 0)
      Screen::SetResolution(640 + static_cast<int>(rng() % 1280), 360 + static_cast<int>(rng() % 720));
    // Reading all rectangles in each round fills any cached values, so the next change has
    // something to invalidate, including in descendants of the changed one.
    for (const RectTransform* rt : rects) {
      const PlainPlacement p = PlainScreenPlacement(*rt);
      const Rect r = rt->GetRect();
      const Vector2 a = p.pivot + Vector2(p.scale.x * r.Min().x, p.scale.y * r.Min().y);
      const Vector2 b = p.pivot + Vector2(p.scale.x * r.Max().x, p.scale.y * r.Max().y);
      // Sizes are drawn from -300 to 300 and may come out negative, which swaps the corners;
      // taking the smaller and larger of each coordinate gives the expected rectangle.
      const Rect expected =
          Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
      const Rect actual = rt->ScreenRect();
      ASSERT_EQ(expected.x, actual.x) << "round " << round;
      ASSERT_EQ(expected.y, actual.y) << "round " << round;
      ASSERT_EQ(expected.width, actual.width) << "round " << round;
      ASSERT_EQ(expected.height, actual.height) << "round " << round;
      ASSERT_EQ(p.scale.x, rt->ScreenScale().x) << "round " << round;
      ASSERT_EQ(p.scale.y, rt->ScreenScale().y) << "round " << round;
      const Vector2 point(offset(rng) + 640, offset(rng) + 360);
      const Vector2 d = point - p.pivot;
      const Vector2 local = rt->ScreenToLocal(point);
      // The inverse of the placement: subtract the pivot, then divide by the scale. An axis with
      // scale 0 has no inverse and is expected to give 0.
      ASSERT_EQ(p.scale.x != 0 ? d.x / p.scale.x : 0, local.x) << "round " << round;
      ASSERT_EQ(p.scale.y != 0 ? d.y / p.scale.y : 0, local.y) << "round " << round;
    }
  }
}

TEST_F(LayoutTest, OffsetsAndSizeSettersKeepEachOther) {
  // The uneven pivot makes the setters do real work, because moving one edge changes both the size
  // and the pivot's position.
  RectTransform* rt = MakeRect("R", canvasObject, {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.25f, 0.5f});
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  EXPECT_EQ(rt->OffsetMin(), Vector2(10, 20));
  EXPECT_EQ(rt->OffsetMax(), Vector2(-30, -40));
  // The offsets give a size of 1280 - 40 by 720 - 60, starting at (10, 20). A setter that
  // disturbed the opposite corner would break one of these numbers.
  ExpectRect({10, 20, 1240, 660}, rt->ScreenRect(), "offsets");
  // The anchors stay stretched over 1280, so a width of 300 has to be reached through a size delta
  // of -980.
  rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 300);
  EXPECT_NEAR(rt->GetRect().width, 300, 0.01f);
}

TEST_F(LayoutTest, CanvasScalerMatchesWidthOrHeightOnALogScale) {
  CanvasScaler* scaler = canvasObject->AddComponent<CanvasScaler>();
  scaler->SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({640, 720});
  struct Case {
    float match;
    // The screen is 1280 / 640 = 2 times the reference width and 720 / 720 = 1 times its height.
    // Halfway on a log scale is 2 to the power 0.5, about 1.414; a plain average would give 1.5.
    float expected;
  } cases[] = {{0.0f, 2.0f}, {1.0f, 1.0f}, {0.5f, 1.41421356f}};
  for (const Case& c : cases) {
    scaler->SetMatchWidthOrHeight(c.match);
    scaler->Apply();
    EXPECT_NEAR(canvas->ScaleFactor(), c.expected, 1e-4f);
  }
}

TEST_F(LayoutTest, HorizontalGroupDistributesByMinPreferredAndFlexibleSizes) {
  struct Case {
    const char* label;
    float width;
    bool control, expand;
    TextAnchor align;
    // At width 300, padding and two gaps leave 260 for preferred widths of 180, a surplus of 80.
    // Centring puts half of it in front (10 + 40 = 50), and expanding gives each child 80 / 3 =
    // 26.667 more. At width 150 only 110 is left, so each child gets 110 / 180 of its preference:
    // 50 becomes 30.556. Uncontrolled children keep their own 40, and 140 in total pushed right
    // starts at 150.
    std::vector<Slot> expected;
  } cases[] = {
      {"preferred, left",
       300,
       true,
       false,
       TextAnchor::UpperLeft,
       {{10, 5, 50, 90}, {70, 5, 60, 90}, {140, 5, 70, 90}}},
      {"preferred, centred",
       300,
       true,
       false,
       TextAnchor::MiddleCenter,
       {{50, 5, 50, 90}, {110, 5, 60, 90}, {180, 5, 70, 90}}},
      {"force expand shares the surplus",
       300,
       true,
       true,
       TextAnchor::UpperLeft,
       {{10, 5, 76.667f, 90}, {96.667f, 5, 86.667f, 90}, {193.333f, 5, 96.667f, 90}}},
      {"narrower than preferred",
       150,
       true,
       false,
       TextAnchor::UpperLeft,
       {{10, 5, 30.556f, 90}, {50.556f, 5, 36.667f, 90}, {97.222f, 5, 42.778f, 90}}},
      {"sizes left to the children",
       300,
       false,
       false,
       TextAnchor::UpperRight,
       {{150, 5, 40, 90}, {200, 5, 40, 90}, {250, 5, 40, 90}}},
  };
  for (const Case& c : cases) {
    RectTransform* box = MakeRect(c.label, canvasObject, {0, 1}, {0, 1}, {0, 0}, {c.width, 100}, {0, 1});
    auto* group = box->GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 10, 5, 5});
    group->SetSpacing(10);
    group->SetChildControlWidth(c.control);
    group->SetChildForceExpandWidth(c.expand);
    group->SetChildAlignment(c.align);
    std::vector<RectTransform*> kids;
    for (float pref : {50.0f, 60.0f, 70.0f}) {
      // The own width of 40 differs from every preferred width, so the result shows which of the
      // two the group used.
      RectTransform* kid = MakeRect("Kid", &box->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 90});
      kid->GetGameObject().AddComponent<LayoutElement>()->SetPreferredWidth(pref);
      kids.push_back(kid);
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(*box);
    for (std::size_t i = 0; i < kids.size(); ++i) {
      const Slot s = SlotOf(*kids[i]);
      EXPECT_NEAR(s.x, c.expected[i].x, 0.01f) << c.label << " child " << i;
      EXPECT_NEAR(s.y, c.expected[i].y, 0.01f) << c.label << " child " << i;
      EXPECT_NEAR(s.w, c.expected[i].w, 0.01f) << c.label << " child " << i;
      EXPECT_NEAR(s.h, c.expected[i].h, 0.01f) << c.label << " child " << i;
    }
    // Takes the finished box out of play before the next case adds its own to the same canvas.
    box->GetGameObject().SetActive(false);
  }
}

TEST_F(LayoutTest, CrossAxisFillsUpToThePreferredSizeUnlessFlexible) {
  RectTransform* box = MakeRect("Column", canvasObject, {0, 1}, {0, 1}, {0, 0}, {200, 400}, {0, 1});
  auto* group = box->GetGameObject().AddComponent<VerticalLayoutGroup>();
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
  // A has a preferred width and no flexible one, so it keeps 120 and is centred at (200 - 120) / 2
  // = 40. B is flexible and fills all 200. Down the column B starts after A's height and the gap,
  // at 30 + 4 = 34.
  group->SetChildAlignment(TextAnchor::UpperCenter);
  group->SetSpacing(4);
  RectTransform* a = MakeRect("A", &box->GetGameObject());
  auto* ea = a->GetGameObject().AddComponent<LayoutElement>();
  ea->SetPreferredWidth(120);
  ea->SetPreferredHeight(30);
  RectTransform* b = MakeRect("B", &box->GetGameObject());
  auto* eb = b->GetGameObject().AddComponent<LayoutElement>();
  eb->SetPreferredHeight(50);
  eb->SetFlexibleWidth(1);
  RectTransform* hidden = MakeRect("Hidden", &box->GetGameObject());
  hidden->GetGameObject().SetActive(false);
  RectTransform* ignored = MakeRect("Ignored", &box->GetGameObject());
  ignored->GetGameObject().AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  // Taken before the rebuild, because the check is that the group leaves this child where it was.
  const Rect before = ignored->ScreenRect();
  LayoutRebuilder::ForceRebuildLayoutImmediate(*box);
  const Slot sa = SlotOf(*a);
  const Slot sb = SlotOf(*b);
  EXPECT_NEAR(sa.x, 40, 0.01f);
  EXPECT_NEAR(sa.w, 120, 0.01f);
  EXPECT_NEAR(sa.y, 0, 0.01f);
  EXPECT_NEAR(sa.h, 30, 0.01f);
  EXPECT_NEAR(sb.x, 0, 0.01f);
  EXPECT_NEAR(sb.w, 200, 0.01f);
  EXPECT_NEAR(sb.y, 34, 0.01f);
  EXPECT_NEAR(sb.h, 50, 0.01f);
  ExpectRect(before, ignored->ScreenRect(), "ignored child stays");
}

TEST_F(LayoutTest, GridFillsCellsFromTheStartCornerAlongTheStartAxis) {
  struct Case {
    const char* label;
    GridConstraint constraint;
    int count;
    GridCorner corner;
    GridAxis axis;
    // Cells of 100 by 50 with gaps of 10 step by 110 across and 60 down. The box is 320 wide,
    // exactly three cells and two gaps, so the flexible grid breaks after the third cell; starting
    // from the right, the first cell sits at 220.
    std::vector<Vector2> expected;  // cell positions from the upper-left corner
  } cases[] = {
      {"flexible fits three columns",
       GridConstraint::Flexible,
       1,
       GridCorner::UpperLeft,
       GridAxis::Horizontal,
       {{0, 0}, {110, 0}, {220, 0}, {0, 60}, {110, 60}}},
      {"two fixed columns",
       GridConstraint::FixedColumnCount,
       2,
       GridCorner::UpperLeft,
       GridAxis::Horizontal,
       {{0, 0}, {110, 0}, {0, 60}, {110, 60}, {0, 120}}},
      {"from the upper right",
       GridConstraint::Flexible,
       1,
       GridCorner::UpperRight,
       GridAxis::Horizontal,
       {{220, 0}, {110, 0}, {0, 0}, {220, 60}, {110, 60}}},
      {"two rows, column by column",
       GridConstraint::FixedRowCount,
       2,
       GridCorner::UpperLeft,
       GridAxis::Vertical,
       {{0, 0}, {0, 60}, {110, 0}, {110, 60}, {220, 0}}},
  };
  for (const Case& c : cases) {
    RectTransform* box = MakeRect(c.label, canvasObject, {0, 1}, {0, 1}, {0, 0}, {320, 400}, {0, 1});
    auto* grid = box->GetGameObject().AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(c.constraint);
    grid->SetConstraintCount(c.count);
    grid->SetStartCorner(c.corner);
    grid->SetStartAxis(c.axis);
    std::vector<RectTransform*> kids;
    // Five cells leave the last row or column part-filled in every case, which shows where the
    // filling starts and which way it runs.
    for (int i = 0; i < 5; ++i) {
      kids.push_back(MakeRect("Cell", &box->GetGameObject()));
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(*box);
    for (std::size_t i = 0; i < kids.size(); ++i) {
      const Slot s = SlotOf(*kids[i]);
      EXPECT_NEAR(s.x, c.expected[i].x, 0.01f) << c.label << " cell " << i;
      EXPECT_NEAR(s.y, c.expected[i].y, 0.01f) << c.label << " cell " << i;
      EXPECT_NEAR(s.w, 100, 0.01f);
      EXPECT_NEAR(s.h, 50, 0.01f);
    }
    box->GetGameObject().SetActive(false);
  }
}

TEST_F(LayoutTest, ContentSizeFitterGivesAStripItsPreferredWidthEachFrame) {
  // Both horizontal anchors are at 0, so the width comes from the size alone and the fitter can
  // set it; vertically the strip stretches with the canvas.
  RectTransform* strip = MakeRect("Strip", canvasObject, {0, 0}, {0, 1}, {0, 0}, {0, 0}, {0, 0.5f});
  auto* group = strip->GetGameObject().AddComponent<HorizontalLayoutGroup>();
  group->SetSpacing(10);
  group->SetPadding({5, 5, 0, 0});
  group->SetChildForceExpandWidth(false);
  auto* fitter = strip->GetGameObject().AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(FitMode::PreferredSize);
  for (int i = 0; i < 4; ++i) {
    MakeRect("Card", &strip->GetGameObject())->GetGameObject().AddComponent<LayoutElement>()->SetPreferredWidth(100);
  }
  Frame();  // the frame lays out every canvas at its end
  EXPECT_NEAR(strip->GetRect().width, 4 * 100 + 3 * 10 + 10, 0.01f);
  // A card added after a finished layout has to make the strip grow in the next frame by itself:
  // one card and one gap more, from 440 to 550.
  MakeRect("Card", &strip->GetGameObject())->GetGameObject().AddComponent<LayoutElement>()->SetPreferredWidth(100);
  Frame();
  EXPECT_NEAR(strip->GetRect().width, 5 * 100 + 4 * 10 + 10, 0.01f);
}

// Nested fitted strips settle in one frame when the inner one was made first and then moved
// under the outer one, before its card.
TEST_F(LayoutTest, NestedFittedStripsSettleInOneFrameWhateverTheCreationOrder) {
  // Each strip is both a group and a fitter: it sizes its children and also reports a preferred
  // width, which an enclosing strip then uses.
  auto strip = [](RectTransform* rect) {
    auto* group = rect->GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(10);
    group->SetChildForceExpandWidth(false);
    group->SetChildControlWidth(true);
    rect->GetGameObject().AddComponent<ContentSizeFitter>()->SetHorizontalFit(FitMode::PreferredSize);
  };
  auto cards = [](RectTransform* rect, int count) {
    for (int i = 0; i < count; ++i) {
      MakeRect("Card", &rect->GetGameObject())->GetGameObject().AddComponent<LayoutElement>()->SetPreferredWidth(100);
    }
  };
  // Made inner first, then moved under the outer strip (and before its own card).
  RectTransform* inner = MakeRect("Inner", canvasObject, {0, 0}, {0, 1}, {0, 0}, {0, 0}, {0, 0.5f});
  strip(inner);
  cards(inner, 3);
  RectTransform* outer = MakeRect("Outer", canvasObject, {0, 0}, {0, 1}, {0, 0}, {0, 0}, {0, 0.5f});
  strip(outer);
  cards(outer, 1);
  inner->GetTransform().SetParent(&outer->GetTransform(), false);
  inner->GetTransform().SetAsFirstSibling();
  Frame();
  // The inner strip needs 320, and the outer one 320 + 10 + 100 = 430. The outer width depends on
  // the inner one, so handling the strips in creation order or from a stale inner width would miss
  // these numbers after a single frame.
  EXPECT_NEAR(inner->GetRect().width, 3 * 100 + 2 * 10, 0.01f);
  EXPECT_NEAR(outer->GetRect().width, (3 * 100 + 2 * 10) + 10 + 100, 0.01f);
}
