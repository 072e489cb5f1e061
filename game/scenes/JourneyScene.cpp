/*
 * Builds the story mode's scene in code: it makes each widget and stores pointers to them in the
 * view components, which the controller then holds. Small helpers make labels, pictures, bars and
 * lock blocks; larger ones join these into cards, strips, panels and screens and return the
 * component for the caller to store. Build keeps a fixed order, because the content must be
 * registered before the database is loaded, the render profile is handed to views that must
 * already exist, and later children of the canvas draw over earlier ones. Labels are left empty
 * here, except for a few fixed button captions.
 */
#include "game/scenes/JourneyScene.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/SceneUi.h"
#include "game/story/JourneyArt.h"
#include "game/story/JourneyArtImage.h"
#include "game/story/JourneyCardStrip.h"
#include "game/story/JourneyChapterCard.h"
#include "game/story/JourneyContent.h"
#include "game/story/JourneyCurrencyCounter.h"
#include "game/story/JourneyDatabase.h"
#include "game/story/JourneyDetailsPanel.h"
#include "game/story/JourneyFighterRenderProfile.h"
#include "game/story/JourneyHeroFighterView.h"
#include "game/story/JourneyLockOverlay.h"
#include "game/story/JourneyNarrativeCharacterView.h"
#include "game/story/JourneyNoticePopup.h"
#include "game/story/JourneyPrimaryCTA.h"
#include "game/story/JourneyProgressView.h"
#include "game/story/JourneyRewardRow.h"
#include "game/story/JourneyRewardSlot.h"
#include "game/story/JourneyScreenController.h"
#include "game/story/JourneySelectedFighterStoryScreen.h"
#include "game/story/JourneyStoryCard.h"
#include "game/story/JourneyStoryChaptersScreen.h"
#include "game/story/JourneyTheme.h"
#include "game/story/JourneyTitleHeader.h"
#include "game/story/JourneyTopBar.h"
#include "game/story/JourneyUIText.h"

namespace game {

namespace {

using engine::GameObject;

// Other card measures follow from this size: the glow is 316 x 356 and the art 280 x 240. The
// strip is 360 high, so a card taller than that would be cut off by the strip's mask.
constexpr float kCardWidth = 300.0f;
constexpr float kCardHeight = 340.0f;

// The name is joined to the art folder without an extension, and the load's result is handed on as
// it comes.
std::shared_ptr<engine::Sprite> Art(const std::string& name) {
  return engine::Sprite::Load(std::string(JourneyArt::Folder) + "/" + name);
}

// Callers use the result straight away, so the object must carry a RectTransform, as the ones made
// through SceneUi do.
engine::RectTransform* RectOf(GameObject* object) {
  return object->GetComponent<engine::RectTransform>();
}

// A rectangle that fills its parent.
GameObject* Fill(const std::string& name, GameObject* parent) {
  // With stretched anchors the size counts as a difference from the parent's, so 0 x 0 means
  // exactly as large as the parent, and the rectangle follows when the parent is resized.
  GameObject* object = SceneUi::Panel(name, parent, {0, 0}, {0, 0});
  engine::RectTransform* rect = RectOf(object);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  return object;
}

// The text starts empty for the owning view to fill. The size is set afterwards because
// SceneUi::Label takes none; callers that name no size get 400 x 40.
engine::Text* Label(const std::string& name, GameObject* parent, engine::Vector2 at, engine::Vector2 size = {400, 40}) {
  engine::Text* text = SceneUi::Label(name, parent, at, "");
  RectOf(&text->GetGameObject())->SetSizeDelta(size);
  return text;
}

// The picture takes no raycasts, so a click on it reaches what lies behind, such as the frame of a
// card.
JourneyArtImage* ArtImage(const std::string& name, GameObject* parent, engine::Vector2 at, engine::Vector2 size) {
  auto* art = SceneUi::Panel(name, parent, at, size)->AddComponent<JourneyArtImage>();
  art->SetRaycastTarget(false);
  return art;
}

// A bar with its label and value above it, used by both card kinds and by the details panel.
JourneyProgressView* ProgressView(GameObject* parent, engine::Vector2 at) {
  GameObject* object = SceneUi::Panel("Progress", parent, at, {260, 30});
  auto* view = object->AddComponent<JourneyProgressView>();
  view->label = Label("Label", object, {-70, 20}, {120, 24});
  view->valueText = Label("Value", object, {90, 20}, {80, 24});
  GameObject* fill = SceneUi::Panel("Fill", object, {0, -6}, {0, 10});
  engine::RectTransform* rect = RectOf(fill);
  // Both anchors lie on the left edge at half height, so the fill's width is a plain length and
  // not a share of the 260 wide bar. It starts at 0, an empty bar.
  rect->SetAnchorMin({0, 0.5f});
  rect->SetAnchorMax({0, 0.5f});
  view->fill = rect;
  view->fillImage = fill->AddComponent<engine::Image>();
  view->fillImage->SetRaycastTarget(false);
  return view;
}

// The block starts inactive, and its icon and labels appear and vanish with it. The labels take
// the full width of the block, so the same helper serves a 300 wide card and the 400 wide place in
// the details panel.
JourneyLockOverlay* LockOverlay(GameObject* parent, engine::Vector2 at, engine::Vector2 size) {
  GameObject* object = SceneUi::Panel("Lock", parent, at, size, false);
  auto* lock = object->AddComponent<JourneyLockOverlay>();
  lock->icon = SceneUi::Panel("Icon", object, {0, 40}, {48, 48})->AddComponent<engine::Image>();
  lock->icon->SetRaycastTarget(false);
  lock->title = Label("Title", object, {0, -10}, {size.x, 30});
  lock->requirement = Label("Requirement", object, {0, -45}, {size.x, 30});
  return lock;
}

// A card template of type T, inactive under the strip, with the parts every card has: the frame
// (which takes the card's clicks), glow, art, label, title and corner badge (badge at height
// `badgeY`).
template <typename T>
T* CardTemplate(const std::string& name, GameObject* strip, float badgeY) {
  // T needs the fields filled below and must convert to JourneyCardBase, since the strip takes its
  // template as that type.
  GameObject* object = SceneUi::Panel(name, strip, {0, 0}, {kCardWidth, kCardHeight});
  // The strip's row sets the width of its children from this preferred width; without it the cards
  // would have no width of their own to ask for. The row leaves heights alone, so there the
  // rectangle's own 340 counts.
  auto* element = object->AddComponent<engine::LayoutElement>();
  element->SetPreferredWidth(kCardWidth);
  element->SetPreferredHeight(kCardHeight);
  auto* card = object->AddComponent<T>();
  card->frame = object->AddComponent<engine::Image>();
  // The glow is 16 larger than the card both ways, so it reaches 8 past each edge.
  card->glow =
      SceneUi::Panel("Glow", object, {0, 0}, {kCardWidth + 16, kCardHeight + 16})->AddComponent<engine::Image>();
  card->glow->SetRaycastTarget(false);
  // The art spans y -90 to 150 of the card's -170 to 170, which leaves the lower band to the label
  // and title.
  card->art = ArtImage("Art", object, {0, 30}, {kCardWidth - 20, kCardHeight - 100});
  card->label = Label("Label", object, {0, -100}, {kCardWidth, 30});
  card->title = Label("Title", object, {0, -130}, {kCardWidth, 30});
  // The plate and text hang under the badge object, so switching that one object shows or hides
  // the whole badge. It starts hidden.
  GameObject* badge = SceneUi::Panel("Badge", object, {-100, badgeY}, {100, 36}, false);
  card->badge = badge;
  auto* plate = badge->AddComponent<engine::Image>();
  plate->SetRaycastTarget(false);
  card->badgePlate = plate;
  card->badgeText = Label("Text", badge, {0, 0}, {100, 30});
  return card;
}

// The story card: a card with progress, lock, coming-soon block and completed badge.
JourneyStoryCard* StoryCardTemplate(GameObject* strip) {
  // At height 140 the badge sits in the top left corner, level with the completed badge at the top
  // right.
  auto* card = CardTemplate<JourneyStoryCard>("StoryCard (Template)", strip, 140);
  GameObject* object = &card->GetGameObject();
  card->progress = ProgressView(object, {0, -155});
  card->lockOverlay = LockOverlay(object, {0, 20}, {kCardWidth, 200});
  // The coming-soon block covers the same area as the lock block, and both start hidden, so a
  // plain card shows neither until its view switches one on.
  GameObject* soon = SceneUi::Panel("Coming Soon", object, {0, 20}, {kCardWidth, 200}, false);
  card->comingSoonRoot = soon;
  card->comingSoonTitle = Label("Title", soon, {0, 30}, {kCardWidth, 30});
  card->comingSoonLines = Label("Lines", soon, {0, -20}, {kCardWidth, 60});
  card->completedBadge = SceneUi::Panel("Completed", object, {110, 140}, {60, 40}, false);
  return card;
}

// The chapter card: a card with category icon and text, lock icon, progress, coming-soon block
// and completed badge.
JourneyChapterCard* ChapterCardTemplate(GameObject* strip) {
  // The category icon and text take the row at height 140, so both badges of this card move down
  // to 100.
  auto* card = CardTemplate<JourneyChapterCard>("ChapterCard (Template)", strip, 100);
  GameObject* object = &card->GetGameObject();
  card->categoryIcon = SceneUi::Panel("Category Icon", object, {-110, 140}, {40, 40})->AddComponent<engine::Image>();
  card->categoryIcon->SetRaycastTarget(false);
  card->categoryText = Label("Category", object, {20, 140}, {200, 30});
  // A lone icon stands for the lock here, not the block with title and requirement that the story
  // card has. The object starts inactive, yet its Image can already be stored and set up.
  card->lockIcon = SceneUi::Panel("Lock Icon", object, {0, 30}, {64, 64}, false)->AddComponent<engine::Image>();
  card->lockIcon->SetRaycastTarget(false);
  card->progress = ProgressView(object, {0, -155});
  GameObject* soon = SceneUi::Panel("Coming Soon", object, {0, 20}, {kCardWidth, 200}, false);
  card->comingSoonRoot = soon;
  card->comingSoonTitle = Label("Title", soon, {0, 0}, {kCardWidth, 30});
  card->completedBadge = SceneUi::Panel("Completed", object, {110, 100}, {60, 40}, false);
  return card;
}

// The template comes from a plain function pointer, so a lambda passed here must capture nothing.
// It is called with the strip object as the parent, which keeps the template outside the scrolled
// row and out of its width.
JourneyCardStrip* Strip(GameObject* parent, engine::Vector2 at, float width,
                        JourneyCardBase* (*cardTemplate)(GameObject* strip)) {
  GameObject* object = SceneUi::Panel("Strip", parent, at, {width, 360});
  auto* strip = object->AddComponent<JourneyCardStrip>();
  GameObject* viewport = Fill("Viewport", object);
  // The mask clips the cards to the viewport. The faint image behind them stays a raycast target,
  // so the gaps between cards can be hit too.
  viewport->AddComponent<engine::RectMask2D>();
  viewport->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.2f});
  GameObject* content = SceneUi::Panel("Content", viewport, {0, 0}, {0, 0});
  engine::RectTransform* rect = RectOf(content);
  // The content stretches to the viewport's height but hangs on its left edge, and the pivot at x
  // 0 makes it grow to the right as cards are added. A centred pivot would push the first cards
  // out of view on the left.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 0.5f});
  auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
  // Four cards take 4 x 300 + 3 x 24 = 1272 and fit a 1500 wide strip; five take 1596, so 96 is
  // left to scroll.
  row->SetSpacing(24);
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(false);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  // The fitter gives the content the row's summed width, from which the scroll range follows. With
  // its starting width of 0 there would be nothing to scroll.
  content->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(engine::FitMode::PreferredSize);
  auto* scroll = object->AddComponent<engine::ScrollRect>();
  scroll->SetViewport(RectOf(viewport));
  scroll->SetContent(rect);
  scroll->SetVertical(false);
  // Clamped stops the row at its ends without overshoot.
  scroll->SetMovementType(engine::MovementType::Clamped);
  strip->scrollRect = scroll;
  strip->content = rect;
  // This runs before the arrows are made, as later children draw on top.
  strip->cardTemplate = cardTemplate(object);
  // The arrows lie over the cards.
  strip->previousButton = SceneUi::Button("Previous", object, {-width / 2 + 30, 0}, "<");
  // Each arrow is 60 wide and centred 30 inside the edge, so its outer side meets the strip's. For
  // width 1500 the centres are at -720 and 720.
  strip->nextButton = SceneUi::Button("Next", object, {width / 2 - 30, 0}, ">");
  for (engine::Button* arrow : {strip->previousButton.Get(), strip->nextButton.Get()}) {
    RectOf(&arrow->GetGameObject())->SetSizeDelta({60, 120});
  }
  return strip;
}

// One panel layout serves both screens. From left to right, the art spans x -730 to -370, the text
// column -350 to 150 and the main button 360 to 680.
JourneyDetailsPanel* Details(GameObject* parent, engine::Vector2 at) {
  GameObject* object = SceneUi::Panel("Details", parent, at, {1500, 380});
  auto* details = object->AddComponent<JourneyDetailsPanel>();
  GameObject* content = Fill("Content", object);
  // Everything shown hangs under this one group, so the whole panel can be faded at once while its
  // object stays active.
  details->contentGroup = content->AddComponent<engine::CanvasGroup>();
  details->art = ArtImage("Art", content, {-550, 0}, {360, 340});
  details->headerLabel = Label("Header", content, {-100, 150}, {500, 30});
  details->title = Label("Title", content, {-100, 110}, {500, 40});
  details->description = Label("Description", content, {-100, 50}, {500, 80});
  details->infoDivider = SceneUi::Panel("Info Divider", content, {-100, 0}, {500, 2});
  details->infoLine = Label("Info", content, {-100, -20}, {500, 30});
  details->progress = ProgressView(content, {-100, -60});
  GameObject* rewards = SceneUi::Panel("Rewards", content, {-100, -130}, {560, 90});
  auto* row = rewards->AddComponent<JourneyRewardRow>();
  row->label = Label("Label", rewards, {0, 35}, {560, 24});
  row->emptyText = Label("Empty", rewards, {0, -10}, {560, 30});
  // The slots sit directly in the row's own panel, next to its label and empty text, so clearing
  // all children of the container would remove those as well.
  row->container = RectOf(rewards);
  // The row starts with one slot at its left end: -220 less half of 100 is -270, just inside the
  // panel's edge at -280.
  GameObject* slotObject = SceneUi::Panel("Slot", rewards, {-220, -15}, {100, 60});
  auto* slot = slotObject->AddComponent<JourneyRewardSlot>();
  slot->icon = SceneUi::Panel("Icon", slotObject, {0, 10}, {40, 40})->AddComponent<engine::Image>();
  slot->icon->SetRaycastTarget(false);
  slot->amountText = Label("Amount", slotObject, {0, -20}, {100, 24});
  slot->firstClearMarker = SceneUi::Panel("First Clear", slotObject, {40, 25}, {16, 16}, false);
  row->slots.emplace_back(slot);
  // The button gets no caption of its own; its wording goes through the label added below, which
  // the call-to-action component holds.
  engine::Button* button = SceneUi::Button("Main Button", content, {520, -130}, "");
  RectOf(&button->GetGameObject())->SetSizeDelta({320, 80});
  auto* cta = button->GetGameObject().AddComponent<JourneyPrimaryCTA>();
  cta->button = button;
  // The plate is the Image the button already carries, fetched and not added, so tinting it
  // changes the button itself.
  cta->plate = button->GetGameObject().GetComponent<engine::Image>();
  cta->label = Label("Label", &button->GetGameObject(), {0, 0}, {300, 40});
  cta->chevron = SceneUi::Panel("Chevron", &button->GetGameObject(), {130, 0}, {24, 24})->AddComponent<engine::Image>();
  cta->chevron->SetRaycastTarget(false);
  // This second group lets the button be faded apart from the rest of the panel, whose group still
  // applies on top.
  cta->group = button->GetGameObject().AddComponent<engine::CanvasGroup>();
  details->cta = cta;
  // The lock block spans y -40 to 120 above the button, which ends at -90, so both can be shown
  // together.
  details->lockInfo = LockOverlay(content, {520, 40}, {400, 160});
  return details;
}

// Title, subtitle and tagline stand 35 apart around the middle of the header. Both screens use the
// same three lines.
JourneyTitleHeader* Header(GameObject* parent, engine::Vector2 at) {
  GameObject* headerObject = SceneUi::Panel("Header", parent, at, {1500, 120});
  auto* header = headerObject->AddComponent<JourneyTitleHeader>();
  header->title = Label("Title", headerObject, {0, 35}, {800, 44});
  header->subtitle = Label("Subtitle", headerObject, {0, 0}, {800, 30});
  header->tagline = Label("Tagline", headerObject, {0, -35}, {800, 30});
  return header;
}

// The parts are centred at x -150 and are 1500 wide, so they end at 600 and leave the right side
// to the hero, whose picture begins at 710 on the canvas.
JourneyStoryChaptersScreen* StoryList(GameObject* canvas) {
  GameObject* object = SceneUi::Panel("Story List", canvas, {0, -60}, {1920, 880});
  auto* screen = object->AddComponent<JourneyStoryChaptersScreen>();
  screen->group = object->AddComponent<engine::CanvasGroup>();
  screen->header = Header(object, {-150, 360});
  // The lambda names its return type because the function pointer needs JourneyCardBase* exactly;
  // the story card pointer is converted on return.
  screen->strip =
      Strip(object, {-150, 110}, 1500, [](GameObject* s) -> JourneyCardBase* { return StoryCardTemplate(s); });
  screen->details = Details(object, {-150, -250});
  // Made after the strip and details, so it lies over them when it is switched on. It starts
  // hidden.
  screen->emptyState = SceneUi::Panel("Empty", object, {0, 0}, {900, 200}, false);
  screen->emptyText = Label("Text", screen->emptyState.Get(), {0, 0}, {900, 60});
  return screen;
}

// The mentor slot at the right edge of the chapter screen: picture, live image, message and the
// role and name labels.
JourneyNarrativeCharacterView* Mentor(GameObject* parent) {
  // The anchors lie on the right edge, so x -190 is measured from there and the slot keeps its
  // distance from that edge when the screen's width changes. It starts hidden.
  GameObject* object = SceneUi::Panel("Mentor", parent, {-190, -40}, {340, 700}, false);
  engine::RectTransform* rect = RectOf(object);
  rect->SetAnchorMin({1, 0.5f});
  rect->SetAnchorMax({1, 0.5f});
  auto* view = object->AddComponent<JourneyNarrativeCharacterView>();
  view->liveImage = SceneUi::Panel("Live", object, {0, 30}, {340, 600})->AddComponent<engine::RawImage>();
  view->liveImage->SetRaycastTarget(false);
  // The live image and the still picture share one place. The live one starts disabled, so only
  // the still picture can draw until the view enables it.
  view->liveImage->SetEnabled(false);
  view->image = ArtImage("Art", object, {0, 30}, {340, 600});
  view->fallbackLabel = Label("Message", object, {0, 30}, {320, 40});
  GameObject* labels = SceneUi::Panel("Labels", object, {0, -310}, {340, 80});
  view->labelRoot = labels;
  view->roleLabel = Label("Role", labels, {0, 20}, {340, 30});
  view->nameText = Label("Name", labels, {0, -15}, {340, 36});
  return view;
}

// The chapter screen: header, the content area with strip and details, the mentor slot and the
// empty state; hidden until a story is entered.
JourneySelectedFighterStoryScreen* ChapterScreen(GameObject* canvas) {
  // The component is added before the content area, because the area's right margin is read from
  // the component's own field.
  GameObject* object = SceneUi::Panel("Chapter Screen", canvas, {0, -60}, {1920, 880}, false);
  auto* screen = object->AddComponent<JourneySelectedFighterStoryScreen>();
  screen->group = object->AddComponent<engine::CanvasGroup>();
  GameObject* area = Fill("Content", object);
  // The upper right offset is counted from the parent's corner, so a negative x pulls the right
  // edge inward by that amount, while 0 keeps the top in place.
  RectOf(area)->SetOffsetMax({-screen->contentRightWithoutMentor, 0});
  screen->contentArea = RectOf(area);
  // Header, strip and details are children of the area, so they are placed from its centre and
  // shift together when its right edge moves. The mentor and the empty state belong to the screen
  // itself and stay where they are.
  screen->header = Header(area, {-150, 360});
  screen->strip =
      Strip(area, {-150, 110}, 1500, [](GameObject* s) -> JourneyCardBase* { return ChapterCardTemplate(s); });
  screen->details = Details(area, {-150, -250});
  screen->narrativeView = Mentor(object);
  screen->emptyState = SceneUi::Panel("Empty", object, {0, 0}, {900, 200}, false);
  screen->emptyText = Label("Text", screen->emptyState.Get(), {0, 0}, {900, 60});
  return screen;
}

// The hero at the right of both screens: live image, picture, message and the name plate.
JourneyHeroFighterView* Hero(GameObject* canvas) {
  // The hero is a child of the canvas and not of a screen, so it stays in view when one screen
  // gives way to the other. It covers x 710 to 950.
  GameObject* heroObject = SceneUi::Panel("Hero", canvas, {830, -60}, {240, 600});
  auto* hero = heroObject->AddComponent<JourneyHeroFighterView>();
  hero->liveImage = SceneUi::Panel("Live", heroObject, {0, 0}, {240, 600})->AddComponent<engine::RawImage>();
  hero->liveImage->SetRaycastTarget(false);
  hero->liveImage->SetEnabled(false);
  hero->image = ArtImage("Art", heroObject, {0, 0}, {240, 600});
  hero->fallbackLabel = Label("Message", heroObject, {0, 0}, {240, 40});
  // The plate spans y -395 to -285 and so straddles the picture's lower edge at -300. Its own
  // group lets it fade without the picture.
  GameObject* plate = SceneUi::Panel("Name Plate", heroObject, {0, -340}, {300, 110});
  hero->namePlate = plate;
  hero->namePlateGroup = plate->AddComponent<engine::CanvasGroup>();
  hero->roleLabel = Label("Role", plate, {0, 35}, {300, 28});
  hero->nameText = Label("Name", plate, {0, 0}, {300, 36});
  hero->nicknameText = Label("Nickname", plate, {0, -35}, {300, 28});
  return hero;
}

// Back and Settings frame the counters: Silver covers x 130 to 350, Gold 370 to 590, ability
// points 610 to 830, and Settings starts at 835. A wider or further counter would run into its
// neighbour.
JourneyTopBar* TopBar(GameObject* canvas) {
  GameObject* object = SceneUi::Panel("Top Bar", canvas, {0, 490}, {1920, 100});
  auto* bar = object->AddComponent<JourneyTopBar>();
  bar->backButton = SceneUi::Button("Back", object, {-840, 0}, "");
  bar->backLabel = Label("Label", &bar->backButton->GetGameObject(), {0, 0}, {200, 40});
  const struct {
    const char* name;
    JourneyCurrencyType type;
    float x;
  } counters[] = {{"Silver", JourneyCurrencyType::Silver, 240},
                  {"Gold", JourneyCurrencyType::Gold, 480},
                  {"AbilityPoints", JourneyCurrencyType::AbilityPoints, 720}};
  // The bar's list keeps the table's order. Another currency needs a row in the table with a free
  // x; the name serves just as the object's name.
  for (const auto& c : counters) {
    GameObject* counterObject = SceneUi::Panel(c.name, object, {c.x, 0}, {220, 60});
    auto* counter = counterObject->AddComponent<JourneyCurrencyCounter>();
    counter->currency = c.type;
    counter->icon = SceneUi::Panel("Icon", counterObject, {-85, 0}, {40, 40})->AddComponent<engine::Image>();
    counter->icon->SetRaycastTarget(false);
    counter->valueText = Label("Value", counterObject, {0, 0}, {120, 40});
    counter->plusButton = SceneUi::Button("Plus", counterObject, {85, 0}, "+");
    RectOf(&counter->plusButton->GetGameObject())->SetSizeDelta({40, 40});
    // The preview marker starts hidden under the value.
    counter->previewMarker = SceneUi::Panel("Preview", counterObject, {0, -28}, {120, 12}, false);
    bar->counters.emplace_back(counter);
  }
  bar->settingsButton = SceneUi::Button("Settings", object, {880, 0}, "SETTINGS");
  RectOf(&bar->settingsButton->GetGameObject())->SetSizeDelta({90, 60});
  return bar;
}

// The popup component sits on an outer object, with the dialog in its own root and the toast
// beside it. The dialog can thus be hidden or faded without touching the toast, and the component
// stays active throughout.
JourneyNoticePopup* Notice(GameObject* canvas) {
  GameObject* object = Fill("Notice", canvas);
  auto* notice = object->AddComponent<JourneyNoticePopup>();
  GameObject* root = Fill("Root", object);
  notice->root = root;
  notice->group = root->AddComponent<engine::CanvasGroup>();
  GameObject* backdrop = Fill("Backdrop", root);
  backdrop->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.6f});
  // The backdrop fills the canvas behind the window, so it catches presses meant for the screens
  // below, and as a button it can answer a press outside the window. It is the window's sibling,
  // so a press on the window does not pass up to it.
  notice->backdrop = backdrop->AddComponent<engine::Button>();
  GameObject* window = SceneUi::Panel("Window", root, {0, 0}, {1000, 480});
  window->AddComponent<engine::Image>();
  notice->title = Label("Title", window, {0, 190}, {900, 44});
  notice->body = Label("Body", window, {0, 90}, {900, 120});
  notice->detail = Label("Detail", window, {0, -20}, {900, 60});
  notice->closeButton = SceneUi::Button("Close", window, {0, -170}, "");
  notice->closeLabel = Label("Label", &notice->closeButton->GetGameObject(), {0, 0}, {200, 40});
  notice->simulateWinButton = SceneUi::Button("Simulate Win", window, {-300, -170}, "");
  notice->simulateWinLabel = Label("Label", &notice->simulateWinButton->GetGameObject(), {0, 0}, {200, 40});
  notice->simulateLossButton = SceneUi::Button("Simulate Loss", window, {300, -170}, "");
  notice->simulateLossLabel = Label("Label", &notice->simulateLossButton->GetGameObject(), {0, 0}, {200, 40});
  // The toast comes after the root and so draws over the dialog's dark backdrop.
  GameObject* toast = SceneUi::Panel("Toast", object, {0, -440}, {900, 60});
  notice->toastRoot = toast;
  notice->toastGroup = toast->AddComponent<engine::CanvasGroup>();
  notice->toastText = Label("Text", toast, {0, 0}, {880, 40});
  return notice;
}

}  // namespace

// Sets three pictures; the other fields keep the defaults of JourneyTheme. The theme is returned
// by value, so a caller may change its copy freely.
JourneyTheme JourneyScene::ShippedTheme() {
  JourneyTheme theme;
  theme.lockIcon = Art("Lock");
  theme.comingSoonArt = Art("ComingSoon");
  theme.missingArt = Art("Missing");
  return theme;
}

// Replaces a single text; the others keep the defaults of JourneyUIText.
JourneyUIText JourneyScene::ShippedTexts() {
  JourneyUIText texts;
  texts.emptyStories = "No stories yet. New stories arrive with game updates.";
  return texts;
}

// Stores the builder under the scene's name. Nothing is created or loaded until the scene is
// built.
void JourneyScene::Register() {
  engine::SceneManager::RegisterScene(Name, [] { Build(); });
}

void JourneyScene::Build() {
  // Both registrations run on each build of the scene and must come before LoadDatabase below.
  GameSetup::RegisterContent();
  JourneyContent::Register();
  GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  GameObject* canvas = SceneUi::Canvas();
  auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
  scaler->SetScaleMode(engine::CanvasScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1920, 1080});
  // A match of 1 scales by height alone: 1280 x 720 gives 2/3 and a canvas of 1920 x 1080, while
  // 2400 x 1080 gives 1 and a canvas 2400 wide. The vertical positions above therefore hold for
  // each screen shape, and only the width varies.
  scaler->SetMatchWidthOrHeight(1.0f);

  GameObject* controllerObject = GameObject::Create(ControllerObject);
  auto* controller = controllerObject->AddComponent<JourneyScreenController>();
  if (JourneyDatabase* db = JourneyContent::LoadDatabase()) {
    // This pointer shares ownership with an empty one, so it refers to the database without owning
    // it, and dropping the last copy deletes nothing. A plain shared_ptr made from db would delete
    // it. If the load gives null, the controller's field keeps its default.
    controller->database = std::shared_ptr<const JourneyDatabase>(std::shared_ptr<const JourneyDatabase>(), db);
  }
  // The theme and texts are real copies owned through these pointers, and const keeps the views
  // from changing what they share.
  controller->theme = std::make_shared<const JourneyTheme>(ShippedTheme());
  controller->texts = std::make_shared<const JourneyUIText>(ShippedTexts());
  controller->dataMode = JourneyScreenController::DataMode::Preview;
  controller->currencyMode = JourneyScreenController::CurrencyMode::Auto;
  controller->allowSceneLoads = true;
  controller->exitSceneName = "MainMenu";

  // The order of these calls is the drawing order on the canvas: the hero lies over both screens,
  // and the top bar over the hero.
  controller->storyScreen = StoryList(canvas);
  controller->chapterScreen = ChapterScreen(canvas);
  controller->hero = Hero(canvas);
  // Both views draw their live fighters with the shipped render profile; each rig takes its own
  // place below the scene.
  if (JourneyFighterRenderProfile* profile =
          engine::Resources::Load<JourneyFighterRenderProfile>(JourneyFighterRenderProfile::DefaultPath)) {
    // Again a pointer that does not own, shared by both views, so a change to the profile reaches
    // both. It can be handed out only now that the hero and the mentor view exist. Without a
    // profile both keep their default.
    const std::shared_ptr<JourneyFighterRenderProfile> shared(std::shared_ptr<JourneyFighterRenderProfile>(), profile);
    controller->hero->renderProfile = shared;
    controller->chapterScreen->narrativeView->renderProfile = shared;
  }
  controller->topBar = TopBar(canvas);
  // The text is a child of the badge, so both start hidden and switch together.
  GameObject* badge = SceneUi::Panel("Data Badge", canvas, {-700, 420}, {420, 36}, false);
  controller->dataBadge = badge;
  controller->dataBadgeText = Label("Text", badge, {0, 0}, {420, 36});
  // The notice is built last to cover everything else on the canvas; a part added after it would
  // show over the dialog.
  controller->notice = Notice(canvas);
}

}  // namespace game
