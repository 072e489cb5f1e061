/*
 * Builds journey UI objects in code on a headless engine, drives them through their public calls
 * and reads back texts, colours, active flags and offsets. The card tests bind one card directly
 * to a story, chapter and state, then rebind that same card to see what changes. The screen tests
 * go through the controller: a scene is built around a story list, progress is written to the
 * controller's session memory, the story is opened, and the screen picks a chapter. Chapter states
 * are not set there; they come from the unlock rule, the coming-soon flag and the completed
 * events. So the order is build, write progress, open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRuntime.h"
#include "game/story/JourneyArtImage.h"
#include "game/story/JourneyCardStrip.h"
#include "game/story/JourneyChapterCard.h"
#include "game/story/JourneyDetailsPanel.h"
#include "game/story/JourneyLockOverlay.h"
#include "game/story/JourneyMemoryProgress.h"
#include "game/story/JourneyNarrativeCharacterView.h"
#include "game/story/JourneyPrimaryCTA.h"
#include "game/story/JourneyProgressView.h"
#include "game/story/JourneyScreenController.h"
#include "game/story/JourneySelectedFighterStoryScreen.h"
#include "game/story/JourneyTheme.h"
#include "game/story/JourneyTitleHeader.h"
#include "game/story/JourneyUIText.h"
#include "tests/game/story/StoryBuilders.h"
#include "tests/game/support/TempStores.h"

namespace {

using namespace game;
using S = JourneyChapterState;

// A null parent leaves the new object at the root of the scene, which is how the canvas and the
// free-standing cards are made.
engine::GameObject* Child(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* object = engine::GameObject::Create(name);
  if (parent != nullptr) object->GetTransform().SetParent(&parent->GetTransform(), false);
  object->AddComponent<engine::RectTransform>();
  return object;
}

// Returns the component, not its object; callers that need the object go back through
// GetGameObject().
engine::Text* TextOn(const std::string& name, engine::GameObject* parent) {
  return Child(name, parent)->AddComponent<engine::Text>();
}

// A new sprite on every call, so comparing sprite pointers later tells one picture from another.
std::shared_ptr<engine::Sprite> Picture() {
  return engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
}

// A chapter card with every element.
JourneyChapterCard* FullCard(engine::GameObject* parent) {
  // The object is wired by hand in the way a scene would do it, and the same builder serves as the
  // strip's card template further down.
  engine::GameObject* object = Child("ChapterCard (Template)", parent);
  auto* card = object->AddComponent<JourneyChapterCard>();
  card->label = TextOn("Label", object);
  card->title = TextOn("Title", object);
  card->art = Child("Art", object)->AddComponent<JourneyArtImage>();
  card->categoryIcon = Child("Icon", object)->AddComponent<engine::Image>();
  card->categoryText = TextOn("Category", object);
  card->lockIcon = Child("Lock", object)->AddComponent<engine::Image>();
  card->progress = Child("Progress", object)->AddComponent<JourneyProgressView>();
  // The value text hangs below the progress object, so it is hidden along with it when that object
  // is switched off.
  card->progress->valueText = TextOn("Value", &card->progress->GetGameObject());
  card->completedBadge = Child("Done", object);
  card->comingSoonRoot = Child("Soon", object);
  card->comingSoonTitle = TextOn("Title", card->comingSoonRoot.Get());
  card->badge = Child("Badge", object);
  // The plate image sits on the badge object itself; the badge's visibility and the plate's alpha
  // are therefore checked through two fields of one object.
  card->badgePlate = card->badge->AddComponent<engine::Image>();
  return card;
}

// A card on its own, with no canvas, strip or controller. No frame is stepped in these tests, so
// everything they check has to be in place when Bind or SetSelected returns.
class JourneyChapterCardTest : public ::testing::Test {
 protected:
  JourneyChapterCardTest() { engine::UiRuntime::Ensure(); }
  // Declared before the driver because the driver takes a reference to it; both exist by the time
  // the constructor body calls Ensure().
  engine::Engine engine;
  engine::HeadlessDriver driver{engine};
};

// What a card shows for each chapter state.
TEST_F(JourneyChapterCardTest, EachStateShowsItsRowOfTheTable) {
  auto theme = std::make_shared<JourneyTheme>();
  theme->lockIcon = Picture();
  const engine::Color tint{0.2f, 0.9f, 0.3f, 1};
  // The green of 0.9 is far from the 0.55 expected in dim states, so the icon check can tell the
  // category tint from the dimmed colour.
  theme->categoryIcons.push_back({JourneyChapterCategory::Training, Picture(), tint});
  const JourneyUIText texts;
  JourneyChapterCard* card = FullCard(nullptr);
  auto story = storytest::Story("story_s", {storytest::Fights("c", 2)});
  // A reference into the chapter owned by the story, so the edits below change what the next Bind
  // reads.
  JourneyChapterDefinition& chapter = *story->chapters[0];
  chapter.title = "The Closed Gym";
  chapter.category = JourneyChapterCategory::Training;
  chapter.categoryLabel = "Training";
  chapter.cardArt = Picture();
  chapter.cardStyle.badgeText = " new ";
  chapter.cardStyle.badgeColor = {1, 0, 0, 1};

  // One row per state. The field dim groups the expectations for icon, category text and badge
  // plate, which change together, while the other flags each stand for one element.
  struct Row {
    S state;
    float brightness;
    bool locked, lockShown, doneShown, progressShown, soonShown, dim;
  };
  // Coming soon counts as locked for the tint but does not show the lock icon; its own root
  // appears instead. Locked shows the icon, and completed shows the badge without the progress
  // line.
  const Row rows[] = {
      {S::ComingSoon, theme->comingSoonArtBrightness, true, false, false, false, true, true},
      {S::Locked, theme->lockedArtBrightness, true, true, false, false, false, true},
      {S::Available, 1, false, false, false, false, false, false},
      {S::InProgress, 1, false, false, false, true, false, false},
      {S::Completed, 1, false, false, true, false, false, false},
  };
  for (const Row& row : rows) {
    const std::string name = JourneyEnumText(row.state);
    // Every row passes the same progress of 1 out of 2, so the state alone decides which elements
    // are visible. Rebinding the same card also shows that each state switches off what the
    // previous row had switched on, for example the progress line between InProgress and
    // Completed.
    card->Bind({story.get(), &chapter, 2, row.state, {1, 2}, ""}, theme, &texts);
    EXPECT_EQ(card->label->GetText(), "CHAPTER 2") << name;
    EXPECT_EQ(card->title->GetText(), "THE CLOSED GYM") << name;
    EXPECT_FLOAT_EQ(card->tintBrightness, row.brightness) << name;
    EXPECT_EQ(card->tintLocked, row.locked) << name;
    EXPECT_EQ(card->lockIcon->GetGameObject().ActiveSelf(), row.lockShown) << name;
    EXPECT_EQ(card->completedBadge->ActiveSelf(), row.doneShown) << name;
    EXPECT_EQ(card->progress->GetGameObject().ActiveSelf(), row.progressShown) << name;
    EXPECT_EQ(card->comingSoonRoot->ActiveSelf(), row.soonShown) << name;
    EXPECT_EQ(card->categoryText->GetText(), "TRAINING");
    const engine::Color icon = card->categoryIcon->GetColor();
    // Worked through: Locked is dim, so green is 0.55 and alpha 0.8; Available is not, so green is
    // the tint's 0.9 and alpha 1.
    EXPECT_FLOAT_EQ(icon.g, row.dim ? 0.55f : tint.g) << name;
    EXPECT_FLOAT_EQ(icon.a, row.dim ? 0.8f : 1.0f) << name;
    EXPECT_FLOAT_EQ(card->categoryText->GetColor().r, row.dim ? theme->textMuted.r : theme->textPrimary.r) << name;
    EXPECT_FLOAT_EQ(card->badgePlate->GetColor().a, row.dim ? 0.55f : 1.0f) << name;
    EXPECT_TRUE(card->badge->ActiveSelf());
  }
  // The last row bound was Completed, so this text is read from a progress object that is now
  // inactive.
  EXPECT_EQ(card->progress->valueText->GetText(), "1/2") << "set while in progress";
  // Without a text table the card falls back to built-in wording, which is what the next check
  // reads.
  card->Bind({story.get(), &chapter, 2, S::ComingSoon, {}, ""}, theme, nullptr);
  EXPECT_EQ(card->comingSoonTitle->GetText(), "COMING SOON");
  EXPECT_EQ(card->lockIcon->GetSprite(), theme->lockIcon);
}

// Title colours: dim states keep the secondary colour whatever the selection; otherwise the
// accent when selected, and the style's colour, the own accent or the normal colour when not.
TEST_F(JourneyChapterCardTest, TheTitleColourFollowsStateSelectionAndStyling) {
  auto theme = std::make_shared<JourneyTheme>();
  JourneyChapterCard* card = FullCard(nullptr);
  auto story = storytest::Story("story_s", {storytest::Fights("c", 1)});
  JourneyChapterDefinition& chapter = *story->chapters[0];
  // Reads the colour afresh on each call, because every Bind and SetSelected below may change it.
  auto color = [&] { return card->title->GetColor(); };

  card->Bind({story.get(), &chapter, 1, S::Locked, {}, ""}, theme, nullptr);
  // Selecting a locked card enlarges it but must not give it the accent colour, so colour and
  // scale are checked separately.
  card->SetSelected(true, false);
  EXPECT_FLOAT_EQ(color().r, theme->textSecondary.r);
  EXPECT_FLOAT_EQ(color().a, theme->lockedTextAlpha);
  EXPECT_FLOAT_EQ(card->GetTransform().LocalScale().x, theme->selectedScale) << "scale still follows the selection";

  // Bind keeps the selection made above: the card goes from Locked to Available without another
  // SetSelected call and takes the accent at once.
  card->Bind({story.get(), &chapter, 1, S::Available, {}, ""}, theme, nullptr);
  EXPECT_FLOAT_EQ(color().r, theme->accent.r);
  card->SetSelected(false, false);
  EXPECT_FLOAT_EQ(color().r, theme->cardTitleNormal.r);

  // From here the chapter has an accent of its own, red 0.1, which replaces both the theme's
  // accent and the normal title colour.
  chapter.overrideAccent = true;
  chapter.accentColor = {0.1f, 0.2f, 0.3f, 1};
  card->Bind({story.get(), &chapter, 1, S::Available, {}, ""}, theme, nullptr);
  EXPECT_FLOAT_EQ(color().r, 0.1f) << "not selected, own accent";
  // When the card is not selected the style's title colour beats the chapter's accent, 0.7 over
  // 0.1. Selecting it again turns that round and gives 0.1.
  chapter.cardStyle.overrideTitleColor = true;
  chapter.cardStyle.titleColor = {0.7f, 0.7f, 0.7f, 1};
  card->Bind({story.get(), &chapter, 1, S::Available, {}, ""}, theme, nullptr);
  EXPECT_FLOAT_EQ(color().r, 0.7f) << "not selected, the style's colour";
  card->SetSelected(true, false);
  EXPECT_FLOAT_EQ(color().r, 0.1f) << "selected, own accent";

  // An override replaces the whole label and keeps its case, whereas the title is always put in
  // upper case.
  chapter.cardLabelOverride = "Prologue";
  chapter.title = "Straße";
  card->Bind({story.get(), &chapter, 1, S::Available, {}, ""}, theme, nullptr);
  EXPECT_EQ(card->label->GetText(), "Prologue") << "as written";
  // The sharp s keeps its two UTF-8 bytes and does not become SS. The literal is split because E
  // is a hex digit and would otherwise be read as part of the \x9F escape.
  EXPECT_EQ(card->title->GetText(),
            "STRA\xC3\x9F"
            "E")
      << "upper case, invariant";
  // With no chapter, theme or texts the card must still bind: the label is made from the number
  // passed in, and the title is empty rather than left over from the last chapter.
  card->Bind({story.get(), nullptr, 4, S::Available, {}, ""}, nullptr, nullptr);
  EXPECT_EQ(card->label->GetText(), "CHAPTER 4");
  EXPECT_EQ(card->title->GetText(), "");
}

// The chapter screen on a small scene: canvas, controller, screen with header, strip, details
// panel, mentor view, content area and empty state.
class JourneyChapterScreenTest : public ::testing::Test {
 protected:
  JourneyChapterScreenTest() {
    engine::UiRuntime::Ensure();
    // The resolution is set through a static call rather than on this fixture's engine, so the
    // destructor puts 1280 by 720 back for whatever runs next.
    engine::Screen::SetResolution(2400, 1080);
  }
  ~JourneyChapterScreenTest() override { engine::Screen::SetResolution(1280, 720); }

  void Build(std::vector<storytest::StoryPtr> stories) {
    // Fills the database the controller is pointed at below, so a later Build replaces the stories
    // of the earlier one.
    db.stories = stories;
    // Lives until Build returns, so it spans the creation of all objects as well as the wiring of
    // their fields.
    engine::Engine::BuildScope scope;
    engine::GameObject* canvas = Child("Canvas", nullptr);
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->SetScaleMode(engine::CanvasScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1920, 1080});
    // Matching on height alone makes the scale 1080 / 1080 = 1 at every resolution used here, so
    // the canvas is as wide as the screen: 2400 pixels give 2400 units. The mentor test relies on
    // this.
    scaler->SetMatchWidthOrHeight(1.0f);
    engine::GameObject* root = engine::GameObject::Create("Journey");
    controller = root->AddComponent<JourneyScreenController>();
    // The aliasing constructor with an empty owner gives a pointer that owns nothing. The database
    // is a member of the fixture and must not be deleted by the controller.
    controller->database = std::shared_ptr<const JourneyDatabase>(std::shared_ptr<const JourneyDatabase>(), &db);
    // Session mode is what lets the tests write progress through controller->Memory() after Build.
    controller->dataMode = JourneyScreenController::DataMode::Session;
    controller->theme = std::make_shared<const JourneyTheme>();
    controller->texts = std::make_shared<const JourneyUIText>();
    controller->startScreen = JourneyScreenController::StartScreen::SelectedFighterStory;
    // The screen lives under the canvas while the controller has a root of its own, so removing a
    // scene takes two destroy calls.
    engine::GameObject* object = Child("Chapter Screen", canvas);
    screen = object->AddComponent<JourneySelectedFighterStoryScreen>();
    // Header, strip and details all go below this area, so moving its right edge makes room beside
    // all three.
    engine::GameObject* area = Child("Content", object);
    screen->contentArea = area->GetComponent<engine::RectTransform>();
    engine::GameObject* headerObject = Child("Header", area);
    auto* header = headerObject->AddComponent<JourneyTitleHeader>();
    header->title = TextOn("Title", headerObject);
    header->subtitle = TextOn("Subtitle", headerObject);
    header->tagline = TextOn("Tagline", headerObject);
    screen->header = header;
    engine::GameObject* stripObject = Child("Strip", area);
    auto* strip = stripObject->AddComponent<JourneyCardStrip>();
    strip->content = Child("Content", stripObject)->GetComponent<engine::RectTransform>();
    strip->cardTemplate = FullCard(stripObject);
    screen->strip = strip;
    engine::GameObject* detailsObject = Child("Details", area);
    auto* details = detailsObject->AddComponent<JourneyDetailsPanel>();
    details->headerLabel = TextOn("Header", detailsObject);
    details->title = TextOn("Title", detailsObject);
    details->description = TextOn("Description", detailsObject);
    details->progress = Child("Progress", detailsObject)->AddComponent<JourneyProgressView>();
    engine::GameObject* lock = Child("Lock", detailsObject);
    details->lockInfo = lock->AddComponent<JourneyLockOverlay>();
    details->lockInfo->requirement = TextOn("Requirement", lock);
    engine::GameObject* button = Child("Main Button", detailsObject);
    details->cta = button->AddComponent<JourneyPrimaryCTA>();
    details->cta->label = TextOn("Label", button);
    screen->details = details;
    // The mentor is a child of the screen, not of the content area, so the inset that makes room
    // for it does not move it.
    engine::GameObject* mentor = Child("Mentor", object);
    mentorView = mentor->AddComponent<JourneyNarrativeCharacterView>();
    mentorView->image = Child("Art", mentor)->AddComponent<JourneyArtImage>();
    mentorView->nameText = TextOn("Name", mentor);
    screen->narrativeView = mentorView;
    screen->emptyState = Child("Empty", object);
    screen->emptyText = TextOn("Text", screen->emptyState.Get());
    controller->chapterScreen = screen;
    // Keeps chapter and event index and drops the story pointer. Several presses append in order,
    // so tests clear or count the list.
    screen->PlayRequested.AddListener(
        [this](const JourneyStoryDefinition*, int chapter, int ev) { played.emplace_back(chapter, ev); });
  }
  // A story of four chapters, each of the given state on session progress.
  static storytest::StoryPtr Story(const std::vector<S>& states) {
    // Starts empty and receives one chapter per state, with two fights each. Available, InProgress
    // and Completed produce identical chapters here; Complete() tells them apart later.
    auto story = storytest::Story("story_s", {});
    for (std::size_t i = 0; i < states.size(); ++i) {
      // Ids count from zero, so ch_3 is the fourth chapter, the one whose header would read
      // CHAPTER 4.
      auto ch = storytest::Fights("ch_" + std::to_string(i), 2);
      if (states[i] == S::Locked) ch->unlock.type = JourneyUnlockType::LockedManually;
      if (states[i] == S::ComingSoon) ch->comingSoon = true;
      story->chapters.push_back(ch);
    }
    return story;
  }
  // Needs Build first, since the memory belongs to the controller, and the same states the story
  // was made from, since chapters are looked up by index. Other states write nothing.
  void Complete(const JourneyStoryDefinition& story, const std::vector<S>& states) {
    for (std::size_t i = 0; i < states.size(); ++i) {
      const JourneyChapterDefinition& ch = *story.chapters[i];
      if (states[i] == S::Completed) storytest::CompleteChapter(*controller->Memory(), story, ch);
      // Completes the first of the two events, which leaves progress at 1 of 2 and event index 1
      // as the next one.
      if (states[i] == S::InProgress) controller->Memory()->SetEventCompleted(story.id, ch.events[0]->id, true);
    }
  }
  std::string Cta() const { return screen->details->cta->label->GetText(); }
  // OffsetMax().x is negative when the right edge lies inside the parent, so the sign is turned:
  // an offset of -470 reads as an inset of 470.
  float Inset() const { return -screen->contentArea->OffsetMax().x; }

  engine::Engine engine;
  engine::HeadlessDriver driver{engine};
  gametest::TempStores stores;
  JourneyDatabase db;
  JourneyScreenController* controller = nullptr;
  JourneySelectedFighterStoryScreen* screen = nullptr;
  JourneyNarrativeCharacterView* mentorView = nullptr;
  std::vector<std::tuple<int, int>> played;
};

// The focus chapter and its main button, per mix of states; pressing it asks for the next event
// (event 0 for a replay); a locked or coming-soon chapter's button is off and does nothing.
TEST_F(JourneyChapterScreenTest, TheFirstOpenSelectsTheFocusChapterAndLabelsItsMainButton) {
  struct Case {
    std::vector<S> states;
    int selected;
    std::string cta;
    bool on;
    int playedEvent;  // -1: the press asks for nothing
  };
  // The first case passes over the two finished chapters to the one in progress, index 2, and
  // plays event 1 because event 0 is done. With everything finished the last chapter is chosen. A
  // lone closed chapter is still selected, but with its button off.
  const Case cases[] = {
      {{S::Completed, S::Completed, S::InProgress, S::Locked}, 2, "FIGHT", true, 1},
      {{S::Completed, S::Completed}, 1, "REPLAY", true, 0},
      {{S::Locked}, 0, "LOCKED", false, -1},
      {{S::ComingSoon}, 0, "COMING SOON", false, -1},
  };
  for (const Case& c : cases) {
    auto story = Story(c.states);
    Build({story});
    // Written before the story is opened, because the focus chapter is chosen from the progress
    // found at that moment.
    Complete(*story, c.states);
    driver.StepFrame();
    controller->OpenStory(story.get());
    const std::string name = std::to_string(c.states.size()) + " " + c.cta;
    EXPECT_EQ(screen->SelectedIndex(), c.selected) << name;
    EXPECT_EQ(Cta(), c.cta) << name;
    EXPECT_EQ(screen->details->cta->interactable, c.on) << name;
    played.clear();
    screen->PressMain();
    // A tap on the card that is already selected acts like the main button, so an open chapter
    // yields two requests and a closed one none.
    screen->strip->CardClicked.Invoke(c.selected);
    if (c.playedEvent < 0) {
      EXPECT_TRUE(played.empty()) << name << ": neither the button nor a tap on the selected card";
    } else {
      // An assertion that stops the test, since the next line indexes into the list.
      ASSERT_EQ(played.size(), 2u) << name << ": the button and a tap on the selected card";
      EXPECT_EQ(played[0], std::make_tuple(c.selected, c.playedEvent)) << name;
    }
    // Both roots go before the next case, because Build creates a complete new scene and points
    // controller, screen and mentorView at it.
    engine::Object::DestroyImmediate(&controller->GetGameObject());
    engine::Object::DestroyImmediate(&screen->GetComponentInParent<engine::Canvas>()->GetGameObject());
  }
}

// Details: the lock and its requirement with the progress line for a locked chapter; the
// coming-soon text and no progress for a coming-soon one; ENTER CHAPTER before a story beat and
// CONTINUE after it; the header counts from 1; the screen header shows title and tagline.
TEST_F(JourneyChapterScreenTest, TheDetailsFollowTheSelectedChapter) {
  auto story = Story({S::Available, S::Locked, S::ComingSoon, S::Available});
  // Replaces the manual lock from Story() with a level rule, so that the requirement line has a
  // number to show.
  story->chapters[1]->unlock = storytest::Unlock(JourneyUnlockType::PlayerLevel, "", "", 12);
  // Neither event of this chapter is a fight, so the button reads ENTER CHAPTER at first and
  // CONTINUE once one event is done, instead of FIGHT.
  story->chapters[0]->events[0]->type = JourneyEventType::StoryBeat;
  story->chapters[0]->events[1]->type = JourneyEventType::Cinematic;
  Build({story});
  driver.StepFrame();
  controller->OpenStory(story.get());
  EXPECT_EQ(screen->SelectedIndex(), 0);
  EXPECT_EQ(Cta(), "ENTER CHAPTER");
  EXPECT_EQ(screen->header->title->GetText(), "JOURNEY");
  EXPECT_FALSE(screen->header->subtitle->GetGameObject().ActiveSelf());
  EXPECT_EQ(screen->header->tagline->GetText(), "FIGHT. RISE. EARN RESPECT. BECOME A LEGEND.");
  controller->Memory()->SetEventCompleted(story->id, story->chapters[0]->events[0]->id, true);
  // The memory was changed behind the screen's back, so the test refreshes it before reading the
  // button again.
  screen->Refresh("");
  EXPECT_EQ(Cta(), "CONTINUE") << "in progress, the next event no fight";
  // Moves by one from index 0 to 1, which the header shows as CHAPTER 2. Locked and coming-soon
  // chapters can be selected like the others.
  screen->Move(1);
  EXPECT_EQ(screen->details->headerLabel->GetText(), "CHAPTER 2");
  EXPECT_TRUE(screen->details->lockInfo->GetGameObject().ActiveSelf());
  EXPECT_EQ(screen->details->lockInfo->requirement->GetText(), "REACH LEVEL 12");
  EXPECT_TRUE(screen->details->progress->GetGameObject().ActiveSelf()) << "the progress line still shows";
  EXPECT_EQ(Cta(), "LOCKED");
  screen->Move(1);
  EXPECT_EQ(screen->details->headerLabel->GetText(), "CHAPTER 3");
  EXPECT_EQ(screen->details->description->GetText(), "This story is in production. Check back soon.");
  EXPECT_FALSE(screen->details->progress->GetGameObject().ActiveSelf());
  EXPECT_EQ(Cta(), "COMING SOON");
  screen->Open(story.get(), "ch_3");
  EXPECT_EQ(screen->SelectedIndex(), 3) << "the preferred chapter";
  // Chapter 0 has one of its two events done and is the focus again, so the earlier selection of
  // index 3 is not kept.
  screen->Open(story.get(), "ch_unknown");
  EXPECT_EQ(screen->SelectedIndex(), 0) << "an unknown id falls back to the focus chapter";
}

// With nothing to select the index is -1, strip and details are switched off, and pressing the
// main button must do nothing rather than reach for a chapter.
TEST_F(JourneyChapterScreenTest, AStoryWithoutChaptersShowsTheEmptyState) {
  auto story = Story({});
  Build({story});
  driver.StepFrame();
  controller->OpenStory(story.get());
  EXPECT_TRUE(screen->emptyState->ActiveSelf());
  EXPECT_EQ(screen->emptyText->GetText(), "This story has no chapters yet.");
  EXPECT_FALSE(screen->strip->GetGameObject().ActiveSelf());
  EXPECT_FALSE(screen->details->GetGameObject().ActiveSelf());
  EXPECT_EQ(screen->SelectedIndex(), -1);
  EXPECT_FALSE(mentorView->HasContent());
  screen->PressMain();
  EXPECT_TRUE(played.empty());
}

// The mentor shows on a canvas at least 2100 wide and moves the content's right edge to 470;
// narrower, it is given no character and the inset is 110; a resize across the boundary
// switches without a refresh; a mentor presented as Hidden never shows.
TEST_F(JourneyChapterScreenTest, TheMentorFollowsTheCanvasWidth) {
  auto story = Story({S::Available, S::Available});
  story->chapters[0]->narrativeCharacter.displayName = "Amara Quist";
  story->chapters[0]->narrativeCharacter.portrait = Picture();
  // Copied before the presentation is changed, so both chapters have the same mentor and differ in
  // the Hidden mode alone.
  story->chapters[1]->narrativeCharacter = story->chapters[0]->narrativeCharacter;
  story->chapters[1]->narrativeCharacter.presentation = JourneyPresentationMode::Hidden;
  Build({story});
  std::vector<bool> changes;
  // Attached before the story is opened, so that the first appearance is recorded too.
  mentorView->VisibilityChanged.AddListener([&changes](bool visible) { changes.push_back(visible); });
  driver.StepFrame();
  controller->OpenStory(story.get());
  driver.StepFrame();
  EXPECT_FLOAT_EQ(screen->CanvasWidth(), 2400.0f);
  EXPECT_TRUE(mentorView->HasContent());
  EXPECT_EQ(mentorView->nameText->GetText(), "AMARA QUIST");
  EXPECT_FLOAT_EQ(Inset(), 470.0f);
  screen->Refresh("");
  EXPECT_EQ(changes, (std::vector<bool>{true})) << "raised only on a change";

  // 2000 is below the limit of 2100. No Refresh follows; the screen has to notice the new width
  // during the frames stepped here.
  engine::Screen::SetResolution(2000, 1080);
  driver.StepFrames(2);
  EXPECT_FLOAT_EQ(screen->CanvasWidth(), 2000.0f);
  EXPECT_FALSE(mentorView->HasContent());
  EXPECT_FALSE(mentorView->GetGameObject().ActiveSelf()) << "its root hides";
  EXPECT_FLOAT_EQ(Inset(), 110.0f);
  // 2160 / 1080 is 2, the same as 18 / 9, and lies just above the limit.
  engine::Screen::SetResolution(2160, 1080);
  driver.StepFrames(2);
  EXPECT_TRUE(mentorView->HasContent()) << "18:9 shows it";
  EXPECT_FLOAT_EQ(Inset(), 470.0f);
  EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));

  // The canvas is still 2160 wide, so here it is the chapter's Hidden mode and not the width that
  // takes the mentor away.
  screen->Move(1);
  EXPECT_FALSE(screen->MentorWanted());
  EXPECT_FALSE(mentorView->HasContent());
  EXPECT_FLOAT_EQ(Inset(), 110.0f);
}

}  // namespace
