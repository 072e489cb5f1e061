/*
 * Checks how touches and mouse input travel from the input queue through the event system to UI
 * objects, and how UiDriver does the same by object path. Tests build rectangles under the
 * fixture's canvas, queue input and step frames, then look at a click counter, at a shared log of
 * pointer events or straight at raycast results. Queued input has no effect until a frame is
 * stepped, while UiDriver calls act at once. Rectangles made with zero anchors and pivot have
 * their lower left corner at the given position, which makes the hit points easy to work out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestUtil.h"
#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"

using namespace engine;
using engine::testing::MakeRect;

namespace {

// One list for the whole process, kept outside the components so that entries outlive the object
// that wrote them.
std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

// Notes every pointer event it gets, with the dragging flag of clicks.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
 public:
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  // A click that arrives with the dragging flag set gets a different text, so it fails a
  // comparison that expects a plain click.
  void OnPointerClick(PointerEventData& d) override { Note(d.dragging ? "click(dragging)" : "click"); }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  // Entries read like "Card:down", so one ordered list can tell several recorders apart.
  void Note(const std::string& what) { Events().push_back(Name() + ":" + what); }
};

class PointerTest : public ::testing::Test, protected engine::testing::UiFixture {
 protected:
  // The list is static and would otherwise carry entries over from an earlier test in the same
  // run.
  void SetUp() override { Events().clear(); }

  // A button with an image at (x, y), 100 x 50, counting its clicks.
  Button* MakeButton(const char* name, GameObject* parent, Vector2 position) {
    // Zero anchors and pivot make position the lower left corner: a button at (100, 100) covers x
    // 100 to 200 and y 100 to 150.
    RectTransform* rt = MakeRect(name, parent, {0, 0}, {0, 0}, position, {100, 50}, {0, 0});
    rt->GetGameObject().AddComponent<Image>();
    Button* b = rt->GetGameObject().AddComponent<Button>();
    // Buttons made here share one counter, and this listener is added first, before those a test
    // adds itself.
    b->OnClick().AddListener([this] { ++clicks; });
    return b;
  }

  // Press and release are queued together at one point, then two frames are stepped to work them
  // off.
  void Tap(Vector2 at) {
    Input::State().QueueTouch(0, TouchPhase::Began, at);
    Input::State().QueueTouch(0, TouchPhase::Ended, at);
    Frames(2);
  }

  int clicks = 0;
};

}  // namespace

TEST_F(PointerTest, TapOnAButtonClicksItOnce) {
  MakeButton("Go", canvasObject, {100, 100});
  Tap({150, 120});
  EXPECT_EQ(clicks, 1);
  // (50, 50) lies outside the button, which starts at (100, 100), so the count stays at 1.
  Tap({50, 50});  // beside it
  EXPECT_EQ(clicks, 1);
}

// Rebuilds the same small scene for each row and taps the same point, so a row's flags are what
// decides between 1 click and 0. The row label is printed when a count is wrong.
TEST_F(PointerTest, BlockingAndInteractivityDecideWhoGetsTheTap) {
  struct Case {
    const char* label;
    bool overlay;
    bool overlayBlocks;
    bool panelInteractable;
    bool buttonInteractable;
    int clicks;
  } cases[] = {
      {"plain", false, true, true, true, 1},
      {"covered by an overlay", true, true, true, true, 0},
      {"overlay lets rays through", true, false, true, true, 1},
      {"panel group not interactable", false, true, false, true, 0},
      {"button not interactable", false, true, true, false, 0},
  };
  for (const Case& c : cases) {
    RectTransform* panel = MakeRect("Panel", canvasObject, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* group = panel->GetGameObject().AddComponent<CanvasGroup>();
    group->SetInteractable(c.panelInteractable);
    Button* button = MakeButton("Go", &panel->GetGameObject(), {100, 100});
    button->SetInteractable(c.buttonInteractable);
    // Created after the panel, so this later sibling lies on top of the button and spans the whole
    // canvas.
    RectTransform* overlay = MakeRect("Overlay", canvasObject, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // Zero alpha does not let the tap through: the covered row has this same invisible image and
    // expects no click.
    overlay->GetGameObject().AddComponent<Image>()->SetColor(Color(0, 0, 0, 0));
    overlay->GetGameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(c.overlayBlocks);
    overlay->GetGameObject().SetActive(c.overlay);
    clicks = 0;
    Tap({150, 120});
    EXPECT_EQ(clicks, c.clicks) << c.label;
    // Destroyed at once rather than at the end of a frame, so the next row starts without a second
    // "Go" at the same spot.
    Object::DestroyImmediate(&panel->GetGameObject());
    Object::DestroyImmediate(&overlay->GetGameObject());
  }
}

TEST_F(PointerTest, LaterSiblingsAndHigherCanvasesAreOnTop) {
  MakeButton("Under", canvasObject, {100, 100});
  // Covers x 120 to 220 and y 110 to 160, so (150, 120) lies in both rectangles and the later
  // sibling must win.
  RectTransform* over = MakeRect("Over", canvasObject, {0, 0}, {0, 0}, {120, 110}, {100, 50}, {0, 0});
  over->GetGameObject().AddComponent<Image>();
  EXPECT_EQ(EventSystem::Current().RaycastTop({150, 120}), &over->GetGameObject());
  // The popup has no parent, so it is a second root canvas; its sorting order of 5 puts it above
  // the fixture's canvas.
  GameObject* popup = GameObject::Create("Popup");
  popup->AddComponent<RectTransform>();
  popup->AddComponent<Canvas>()->SetSortingOrder(5);
  RectTransform* top = MakeRect("Top", popup, {0, 0}, {0, 0}, {0, 0}, {400, 400}, {0, 0});
  top->GetGameObject().AddComponent<Image>();
  EXPECT_EQ(EventSystem::Current().RaycastTop({150, 120}), &top->GetGameObject());
  // With the top image out of raycasts, the same point falls through to the next graphic below, on
  // the other canvas.
  top->GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
  EXPECT_EQ(EventSystem::Current().RaycastTop({150, 120}), &over->GetGameObject());
}

// Compares two queries that must agree: the first entry of RaycastAll and the answer of
// RaycastTop. A change to the hit rules of one has to be made in the other, or some point of the
// grid will differ.
TEST_F(PointerTest, TheTopHitIsTheFirstOfAllHits) {
  // Overlapping graphics: siblings, children over parents, two graphics on one object, nested
  // canvases (one off), a mask, a group that lets rays through, hidden and unhit-able ones, and
  // a second root canvas.
  const auto image = [](const char* name, GameObject* parent, Vector2 at, Vector2 size) {
    RectTransform* rt = MakeRect(name, parent, {0, 0}, {0, 0}, at, size, {0, 0});
    rt->GetGameObject().AddComponent<Image>();
    return &rt->GetGameObject();
  };
  GameObject* back = image("Back", canvasObject, {0, 0}, {400, 300});
  GameObject* front = image("Front", back, {50, 50}, {200, 100});
  // A second graphic on the same object; the comparison below is by object, so either graphic may
  // be the one that is hit.
  front->AddComponent<Text>();
  image("Sibling", canvasObject, {100, 80}, {150, 150});
  GameObject* nested = image("Nested", canvasObject, {220, 0}, {120, 120});
  nested->AddComponent<Canvas>();
  image("InNested", nested, {10, 10}, {60, 60});
  GameObject* off = image("Off", canvasObject, {0, 200}, {120, 120});
  off->AddComponent<Canvas>()->SetEnabled(false);
  image("InOff", off, {0, 0}, {120, 120});
  GameObject* view = image("View", canvasObject, {300, 150}, {100, 100});
  view->AddComponent<RectMask2D>();
  // Reaches from (350, 200) to (550, 400), but the mask on View ends at (400, 250), so a 50 x 50
  // corner is left to hit.
  image("Clipped", view, {50, 50}, {200, 200});
  image("PassThrough", canvasObject, {0, 0}, {90, 90})->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  image("Hidden", canvasObject, {0, 0}, {500, 500})->SetActive(false);
  image("NoTarget", canvasObject, {30, 30}, {40, 40})->GetComponent<Image>()->SetRaycastTarget(false);
  GameObject* lower = GameObject::Create("Lower");
  lower->AddComponent<RectTransform>();
  lower->AddComponent<Canvas>()->SetSortingOrder(-1);
  // This canvas sorts below the first and its image spans the sampled area, so it lies under the
  // other graphics as one more overlap.
  image("UnderAll", lower, {0, 0}, {600, 400});

  int overlapping = 0;
  // Samples the middles of 10-unit cells, 60 columns by 40 rows. The steps are whole numbers that
  // a float holds exactly, so the count does not drift.
  for (float x = 5; x < 600; x += 10) {
    for (float y = 5; y < 400; y += 10) {
      const std::vector<RaycastResult> all = EventSystem::Current().RaycastAll({x, y});
      overlapping += all.size() > 1 ? 1 : 0;
      // With no hit at all, RaycastTop must give nullptr; front() may not be called on the empty
      // list.
      EXPECT_EQ(all.empty() ? nullptr : all.front().gameObject, EventSystem::Current().RaycastTop({x, y}))
          << x << ", " << y;
    }
  }
  // Guards the test itself: if the scene stopped overlapping, the comparison would pass while
  // testing very little.
  EXPECT_GT(overlapping, 100);
}

TEST_F(PointerTest, MasksClipHits) {
  RectTransform* view = MakeRect("View", canvasObject, {0, 0}, {0, 0}, {0, 0}, {200, 200}, {0, 0});
  view->GetGameObject().AddComponent<RectMask2D>();
  // The item spans x 150 to 250 and the mask ends at 200: x 180 is inside both, x 220 is inside
  // the item but cut off. The view has no graphic of its own, so nothing is hit there.
  RectTransform* item = MakeRect("Item", &view->GetGameObject(), {0, 0}, {0, 0}, {150, 0}, {100, 100}, {0, 0});
  item->GetGameObject().AddComponent<Image>();
  EXPECT_EQ(EventSystem::Current().RaycastTop({180, 50}), &item->GetGameObject());
  EXPECT_EQ(EventSystem::Current().RaycastTop({220, 50}), nullptr);
}

TEST_F(PointerTest, EventsBubbleToTheNearestHandlerWithEnterAndExit) {
  RectTransform* card = MakeRect("Card", canvasObject, {0, 0}, {0, 0}, {0, 0}, {200, 200}, {0, 0});
  card->GetGameObject().AddComponent<Recorder>();
  // The icon has a graphic but no handler, and the card a handler but no graphic, so the ray hits
  // the icon and the events must climb to the card.
  RectTransform* icon = MakeRect("Icon", &card->GetGameObject(), {0, 0}, {0, 0}, {50, 50}, {50, 50}, {0, 0});
  icon->GetGameObject().AddComponent<Image>();
  Input::State().QueueTouch(0, TouchPhase::Began, {60, 60});
  Frame();
  // The finger moves 2 units between press and release, which still counts as a click. Lifting it
  // also ends the hover, hence the final exit.
  Input::State().QueueTouch(0, TouchPhase::Ended, {62, 60});
  Frame();
  EXPECT_EQ(Events(), (std::vector<std::string>{"Card:enter", "Card:down", "Card:up", "Card:click", "Card:exit"}));
}

TEST_F(PointerTest, DraggingAScrollViewCancelsTheClickOnItsCard) {
  RectTransform* view = MakeRect("View", canvasObject, {0, 0}, {0, 0}, {0, 0}, {300, 100}, {0, 0});
  view->GetGameObject().AddComponent<Image>();
  view->GetGameObject().AddComponent<RectMask2D>();
  auto* scroll = view->GetGameObject().AddComponent<ScrollRect>();
  // 900 units of content in a 300-unit view leave 600 hidden, the range that the normalized
  // position runs over.
  RectTransform* content = MakeRect("Content", &view->GetGameObject(), {0, 0}, {0, 1}, {0, 0}, {900, 0}, {0, 0.5f});
  scroll->SetContent(content);
  scroll->SetVertical(false);
  scroll->SetMovementType(MovementType::Clamped);
  // Without inertia the content stays where the drag leaves it, so the position can be compared
  // with an exact figure.
  scroll->SetInertia(false);
  RectTransform* card = MakeRect("Card", &content->GetGameObject(), {0, 0}, {0, 1}, {0, 0}, {100, 0}, {0, 0.5f});
  card->GetGameObject().AddComponent<Image>();
  card->GetGameObject().AddComponent<Recorder>();
  Frame();
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.0f);

  Input::State().QueueTouch(0, TouchPhase::Began, {50, 50});
  Frame();
  // This 30-unit move passes the drag threshold and starts the drag at x 20; the next one, to -10,
  // scrolls the 30 units checked below.
  Input::State().QueueTouch(0, TouchPhase::Moved, {20, 50});
  Frame();
  Input::State().QueueTouch(0, TouchPhase::Moved, {-10, 50});
  Frame();
  Input::State().QueueTouch(0, TouchPhase::Ended, {-10, 50});
  Frame();
  // The card still gets its up before the exit, but no click, because the scroll view took over
  // the gesture.
  EXPECT_EQ(Events(), (std::vector<std::string>{"Card:enter", "Card:down", "Card:up", "Card:exit"}));
  // The drag counts from where it began (past the threshold): 30 of the 600 hidden units.
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 30.0f / 600.0f, 1e-3f);

  // The same touch without moving past the drag threshold is a click.
  Events().clear();
  scroll->SetHorizontalNormalizedPosition(0.0f);
  Input::State().QueueTouch(0, TouchPhase::Began, {50, 50});
  Frame();
  Input::State().QueueTouch(0, TouchPhase::Moved, {55, 50});
  Frame();
  Input::State().QueueTouch(0, TouchPhase::Ended, {55, 50});
  Frame();
  EXPECT_EQ(Events(), (std::vector<std::string>{"Card:enter", "Card:down", "Card:up", "Card:click", "Card:exit"}));
}

TEST_F(PointerTest, ScrollViewClampsAndGlidesWithInertia) {
  RectTransform* view = MakeRect("View", canvasObject, {0, 0}, {0, 0}, {0, 0}, {300, 100}, {0, 0});
  view->GetGameObject().AddComponent<Image>();
  auto* scroll = view->GetGameObject().AddComponent<ScrollRect>();
  RectTransform* content = MakeRect("Content", &view->GetGameObject(), {0, 0}, {0, 1}, {0, 0}, {900, 0}, {0, 0.5f});
  scroll->SetContent(content);
  scroll->SetMovementType(MovementType::Clamped);
  scroll->SetHorizontalNormalizedPosition(2.0f);
  Frame();
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1.0f, 1e-3f);  // clamped on the next frame
  scroll->SetHorizontalNormalizedPosition(0.5f);
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.5f, 1e-4f);
  // A negative velocity moves the content left, which raises the normalized position. Without
  // slowing, one frame would move 1200 / 60 = 20 units, about 0.033 of the 600.
  scroll->SetVelocity({-1200, 0});
  Frame();
  const float after = scroll->HorizontalNormalizedPosition();
  EXPECT_GT(after, 0.5f);
  // 400 frames are 6.7 s, ample time to cover the 300 units left and come to rest.
  Frames(400);
  EXPECT_EQ(scroll->Velocity(), Vector2(0, 0));
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1.0f, 1e-3f);  // glided to the end and stopped there
  scroll->SetVelocity({-600, 0});
  scroll->StopMovement();
  const float stopped = scroll->HorizontalNormalizedPosition();
  Frame();
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), stopped);
}

TEST_F(PointerTest, DriverPressesByPathAndSaysWhyItCannot) {
  LogCapture log;
  RectTransform* panel = MakeRect("Panel", canvasObject, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  Button* button = MakeButton("Go", &panel->GetGameObject(), {100, 100});
  std::string why;
  // The full path, a shorter tail of it and the bare name all find the same button. The count is
  // read with no frame stepped between, so a press must act at once.
  EXPECT_TRUE(UiDriver::Press("Canvas/Panel/Go", &why)) << why;
  EXPECT_TRUE(UiDriver::Press("Panel/Go", &why)) << why;
  EXPECT_TRUE(UiDriver::Press("Go", &why)) << why;
  EXPECT_EQ(clicks, 3);

  EXPECT_FALSE(UiDriver::Press("Canvas/Nope", &why));
  EXPECT_NE(why.find("no active object"), std::string::npos);
  button->SetInteractable(false);
  EXPECT_FALSE(UiDriver::Press("Go", &why));
  EXPECT_NE(why.find("not interactable"), std::string::npos);
  // Made interactable again so that the cover added next is the sole reason for the following
  // refusal.
  button->SetInteractable(true);
  RectTransform* cover = MakeRect("Loading", canvasObject, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  cover->GetGameObject().AddComponent<Image>();
  EXPECT_FALSE(UiDriver::Press("Go", &why));
  EXPECT_NE(why.find("covered by 'Canvas/Loading'"), std::string::npos);
  // The cover is switched off first, so the inactive panel is what refuses this press.
  cover->GetGameObject().SetActive(false);
  panel->GetGameObject().SetActive(false);
  EXPECT_FALSE(UiDriver::Press("Canvas/Panel/Go", &why));
  // Still 3: none of the refused presses reached the button.
  EXPECT_EQ(clicks, 3);
}

TEST_F(PointerTest, DriverSendsSinglePointerEvents) {
  RectTransform* card = MakeRect("Card", canvasObject, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {0, 0});
  // The card has no graphic for a ray to hit, so these events must reach the handler by path
  // alone.
  card->GetGameObject().AddComponent<Recorder>();
  for (PointerCommand c :
       {PointerCommand::Enter, PointerCommand::Down, PointerCommand::Up, PointerCommand::Click, PointerCommand::Exit}) {
    EXPECT_TRUE(UiDriver::Send("Card", c));
  }
  EXPECT_EQ(Events(), (std::vector<std::string>{"Card:enter", "Card:down", "Card:up", "Card:click", "Card:exit"}));
  RectTransform* plain = MakeRect("Plain", canvasObject);
  // The object exists but has no click handler, and Send reports that as false.
  EXPECT_FALSE(UiDriver::Send("Plain", PointerCommand::Click));
  (void)plain;
}

// A handler that turns the event system off (to block input during a transition) must not
// pull the pointer's state away from the dispatch still using it.
TEST_F(PointerTest, AClickThatTurnsTheEventSystemOffEndsCleanly) {
  Button* go = MakeButton("Go", canvasObject, {100, 100});
  // Runs after the counting listener, so the click is counted before the event system goes off in
  // the middle of the dispatch.
  go->OnClick().AddListener([] { EventSystem::Current().SetEnabled(false); });
  for (const bool touch : {true, false}) {
    if (touch) {
      Tap({150, 120});
    } else {
      Input::State().QueueMouseMove({150, 120});
      Input::State().QueueMouseButton(0, true);
      Input::State().QueueMouseButton(0, false);
      Frames(2);
    }
    EXPECT_FALSE(EventSystem::Current().Enabled());
    // Turning the system off must also drop the hover, both for touch 0 and for the mouse's own
    // pointer id.
    EXPECT_FALSE(EventSystem::Current().IsPointerOverGameObject(touch ? 0 : EventSystem::MousePointerId));
    Tap({150, 120});  // ignored while off
    EventSystem::Current().SetEnabled(true);
  }
  // One click by touch and one by mouse; the taps made while the system was off were not saved up
  // for later.
  EXPECT_EQ(clicks, 2);
}

// A button that removes its own screen when clicked, at the end of the frame or at once.
TEST_F(PointerTest, AButtonMayDestroyItsOwnObjectWhenClicked) {
  for (const bool immediate : {false, true}) {
    Button* close = MakeButton("Close", canvasObject, {100, 100});
    // Puts a second click handler on the object, so the dispatch also has to cope with that one
    // vanishing during the click.
    close->GetGameObject().AddComponent<Recorder>();
    GameObject* self = &close->GetGameObject();
    close->OnClick().AddListener([self, immediate] {
      if (immediate) {
        // This destroys the button whose event holds the running listener, so the call must stay
        // the last use of the captures.
        Object::DestroyImmediate(self);
      } else {
        Object::Destroy(self);
      }
    });
    // The counter runs on over both passes, so each pass compares with its own starting value.
    const int before = clicks;
    Tap({150, 120});
    EXPECT_EQ(clicks, before + 1);
    EXPECT_EQ(UiDriver::Find("Canvas/Close"), nullptr);
    // The second tap on the same spot must find nothing left to click.
    Tap({150, 120});
    EXPECT_EQ(clicks, before + 1);
  }
}
