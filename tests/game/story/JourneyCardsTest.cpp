/*
 * Tests the interface parts of the story journey, from single cards to the story list. The strip
 * pools cards and reports clicks and arrow steps; cards, details panel, slots and progress view
 * draw the values they are given; the list builds the panel's model from a database and picks the
 * selected story. The tests wire the widget fields by hand, call the widgets directly and read
 * back texts, colours and active flags, stepping frames where a result depends on start-up or a
 * fade. The last test joins controller, list and strip to check which story ends up selected.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRuntime.h"
#include "game/story/JourneyCardStrip.h"
#include "game/story/JourneyDetailsModel.h"
#include "game/story/JourneyDetailsPanel.h"
#include "game/story/JourneyLockOverlay.h"
#include "game/story/JourneyMemoryProgress.h"
#include "game/story/JourneyPrimaryCTA.h"
#include "game/story/JourneyProgressView.h"
#include "game/story/JourneyRewardRow.h"
#include "game/story/JourneyRewardSlot.h"
#include "game/story/JourneyScreenController.h"
#include "game/story/JourneyStoryCard.h"
#include "game/story/JourneyStoryChaptersScreen.h"
#include "game/story/JourneyTheme.h"
#include "game/story/JourneyUIText.h"
#include "tests/game/story/StoryBuilders.h"
#include "tests/game/support/TempStores.h"

namespace {

using namespace game;

class JourneyCardsTest : public ::testing::Test {
 protected:
  JourneyCardsTest() { engine::UiRuntime::Ensure(); }
  // A null parent leaves the object at the top level. The RectTransform is added in either case,
  // so callers can fetch it at once, as Strip does for its content.
  static engine::GameObject* Child(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create(name);
    if (parent != nullptr) object->GetTransform().SetParent(&parent->GetTransform(), false);
    object->AddComponent<engine::RectTransform>();
    return object;
  }
  // A strip with a content and a plain card template.
  JourneyCardStrip* Strip() {
    // The template's name matters as well as its component, because the pooled cards are named
    // after it. With arrowsMoveSelection on, Step reports a target card through CardClicked.
    engine::GameObject* object = Child("Strip", nullptr);
    auto* strip = object->AddComponent<JourneyCardStrip>();
    strip->content = Child("Content", object)->GetComponent<engine::RectTransform>();
    strip->cardTemplate = Child("Card (Template)", object)->AddComponent<JourneyCardBase>();
    strip->arrowsMoveSelection = true;
    return strip;
  }
  // The engine is declared before the driver that refers to it, so it is built first and destroyed
  // last; both exist by the time the constructor body sets up the UI runtime.
  engine::Engine engine;
  engine::HeadlessDriver driver{engine};
};

TEST_F(JourneyCardsTest, TheStripPoolsCardsAndNamesThemAfterTheTemplate) {
  JourneyCardStrip* strip = Strip();
  auto cards = strip->Build<JourneyCardBase>(3);
  ASSERT_EQ(cards.size(), 3u);
  // A number counted from 1 takes the place of the (Template) suffix, while Index counts from 0:
  // the card at index 2 is Card 3.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cards[static_cast<std::size_t>(i)]->GetGameObject().Name(), "Card " + std::to_string(i + 1));
    EXPECT_EQ(cards[static_cast<std::size_t>(i)]->Index(), i);
  }
  // Selects a card that the smaller build no longer uses, so the selection has to fall back to -1
  // and not point at a hidden card.
  strip->SetSelected(2, false, false);
  cards = strip->Build<JourneyCardBase>(1);
  EXPECT_EQ(cards.size(), 1u);
  EXPECT_EQ(strip->Count(), 3) << "the pool never shrinks";
  EXPECT_FALSE(strip->Cards()[1]->GetGameObject().ActiveSelf());
  EXPECT_FALSE(strip->Cards()[2]->GetGameObject().ActiveSelf());
  EXPECT_EQ(strip->SelectedIndex(), -1);
  // The pool was filled from a JourneyCardBase template, so asking for story cards yields an entry
  // for the card, but a null one. Callers must check an entry before using it.
  EXPECT_EQ(strip->Build<JourneyStoryCard>(1)[0], nullptr) << "a card of another type is absent";
}

TEST_F(JourneyCardsTest, ArrowsThatMoveTheSelectionReportTheTargetLikeAClick) {
  JourneyCardStrip* strip = Strip();
  strip->Build<JourneyCardBase>(3);
  std::vector<int> clicked;
  strip->CardClicked.AddListener([&clicked](int i) { clicked.push_back(i); });
  // Step reports the target but does not select it; that is left to the listener. The second call
  // therefore also starts from no selection, and both report 0.
  strip->Step(+1);
  strip->Step(-1);
  EXPECT_EQ(clicked, (std::vector<int>{0, 0})) << "from no selection both arrows target the first card";
  // With the last of cards 0 to 2 selected, a step right has no target and raises nothing, while a
  // step left reports 2 - 1 = 1.
  strip->SetSelected(2, false, false);
  strip->Step(+1);
  EXPECT_EQ(clicked.size(), 2u) << "the last card has no next";
  strip->Step(-1);
  EXPECT_EQ(clicked.back(), 1);
}

TEST_F(JourneyCardsTest, AClickThatEndsADragIsNoClick) {
  JourneyCardStrip* strip = Strip();
  JourneyCardBase* card = strip->Build<JourneyCardBase>(2)[1];
  std::vector<int> clicked;
  strip->CardClicked.AddListener([&clicked](int i) { clicked.push_back(i); });
  engine::PointerEventData data;
  // The same click is sent twice with just the drag flag changed, so the flag alone decides
  // whether the strip's listeners hear of it.
  data.dragging = true;
  card->OnPointerClick(data);
  EXPECT_TRUE(clicked.empty());
  data.dragging = false;
  card->OnPointerClick(data);
  EXPECT_EQ(clicked, std::vector<int>{1});
}

TEST_F(JourneyCardsTest, SelectionScalesAndColoursTheCardAndAnInactiveCardKeepsItsLook) {
  auto theme = std::make_shared<JourneyTheme>();
  JourneyCardStrip* strip = Strip();
  auto cards = strip->Build<JourneyCardBase>(2);
  // The cards come from a bare template, so theme and frame are assigned after Build; the next
  // SetSelected then applies the look.
  for (JourneyCardBase* card : cards) {
    card->theme = theme;
    card->frame = card->GetGameObject().AddComponent<engine::Image>();
  }
  strip->SetSelected(1, false, false);
  EXPECT_FLOAT_EQ(cards[1]->GetTransform().LocalScale().x, 1.04f);
  EXPECT_FLOAT_EQ(cards[0]->GetTransform().LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(cards[1]->frame->GetColor().g, theme->frameSelected.g);
  // The skipped card does not even take the selected flag, so Selected on a hidden card can
  // disagree with the strip's own selection.
  cards[0]->GetGameObject().SetActive(false);
  strip->SetSelected(0, false, false);
  EXPECT_FALSE(cards[0]->Selected()) << "an inactive card is left as it is";
}

// The details panel: five slots at most, the empty text without rewards, no lock notice for an
// empty lock text, and a fade only when the title changes.
TEST_F(JourneyCardsTest, TheDetailsPanelRendersItsModel) {
  engine::GameObject* object = Child("Details", nullptr);
  auto* panel = object->AddComponent<JourneyDetailsPanel>();
  panel->title = Child("Title", object)->AddComponent<engine::Text>();
  panel->contentGroup = object->AddComponent<engine::CanvasGroup>();
  engine::GameObject* rowObject = Child("Rewards", object);
  auto* row = rowObject->AddComponent<JourneyRewardRow>();
  row->emptyText = Child("Empty", rowObject)->AddComponent<engine::Text>();
  engine::GameObject* slotObject = Child("Slot", rowObject);
  auto* slot = slotObject->AddComponent<JourneyRewardSlot>();
  slot->amountText = Child("Amount", slotObject)->AddComponent<engine::Text>();
  slot->firstClearMarker = Child("First", slotObject);
  // One slot is supplied; the row itself makes the further ones it needs.
  row->slots.emplace_back(slot);
  panel->rewards = row;
  engine::GameObject* lockObject = Child("Lock", object);
  auto* lock = lockObject->AddComponent<JourneyLockOverlay>();
  lock->requirement = Child("Requirement", lockObject)->AddComponent<engine::Text>();
  panel->lockInfo = lock;
  engine::GameObject* buttonObject = Child("Button", object);
  auto* cta = buttonObject->AddComponent<JourneyPrimaryCTA>();
  cta->button = buttonObject->AddComponent<engine::Button>();
  cta->label = Child("Label", buttonObject)->AddComponent<engine::Text>();
  cta->group = buttonObject->AddComponent<engine::CanvasGroup>();
  cta->glow = Child("Glow", buttonObject)->AddComponent<engine::Image>();
  panel->cta = cta;
  // Gives the components a frame to start before the first Show.
  driver.StepFrame();

  JourneyDetailsModel m;
  m.title = "Fish Market";
  // Seven rewards exceed the five slots, so the last two, including the trophy at index 6, get no
  // place.
  for (int i = 0; i < 7; ++i) {
    auto r = std::make_shared<JourneyRewardDefinition>();
    r->type = i == 6 ? JourneyRewardType::Trophy : JourneyRewardType::Gold;
    m.rewards.push_back(r);
  }
  // The lock notice goes by lockText, not by the locked flag alone, whereas the button takes its
  // text from ctaLabel.
  m.locked = true;
  m.lockText = "";
  m.ctaLabel = "LOCKED";
  panel->Show(&m, nullptr);
  EXPECT_EQ(row->slots.size(), 5u);
  // Slots are numbered from 0, so the fifth is Slot 4.
  EXPECT_EQ(row->slots[4]->GetGameObject().Name(), "Slot 4");
  EXPECT_FALSE(row->emptyText->GetGameObject().ActiveSelf());
  EXPECT_FALSE(lockObject->ActiveSelf()) << "an empty lock text shows no lock";
  EXPECT_EQ(panel->title->GetText(), "FISH MARKET");
  // No frame has run since Show, so this is the value the fade starts from.
  EXPECT_FLOAT_EQ(panel->contentGroup->Alpha(), 0.25f) << "a new title blinks the content in";
  // The model was never given ctaEnabled, and the button is drawn disabled: dimmed to 0.8 and
  // without its glow.
  EXPECT_FLOAT_EQ(cta->group->Alpha(), 0.8f);
  EXPECT_FALSE(cta->glow->GetGameObject().ActiveSelf());
  // The press goes to the inner button; while disabled, it must not come through as the outer
  // onClick.
  int raised = 0;
  cta->onClick.AddListener([&raised] { ++raised; });
  cta->button->Press();
  EXPECT_EQ(raised, 0) << "a disabled button raises nothing";

  // The fade reaches full alpha within 0.3 s, which gives the second Show a known starting point.
  driver.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(panel->contentGroup->Alpha(), 1.0f);
  // The same model is changed and shown again with its title untouched. Had a new fade begun, the
  // alpha right after Show would be 0.25 as above, not 1.
  m.rewards.clear();
  m.noRewardsLabel = "NO REWARDS LISTED";
  m.lockText = "COMPLETE STORY 1";
  panel->Show(&m, nullptr);
  EXPECT_FLOAT_EQ(panel->contentGroup->Alpha(), 1.0f) << "the same title does not fade again";
  EXPECT_TRUE(row->emptyText->GetGameObject().ActiveSelf());
  EXPECT_EQ(row->emptyText->GetText(), "NO REWARDS LISTED");
  // Without rewards the slots are hidden, not removed, so the row can use them again.
  EXPECT_FALSE(row->slots[0]->GetGameObject().ActiveSelf());
  EXPECT_TRUE(lockObject->ActiveSelf());
  EXPECT_EQ(lock->requirement->GetText(), "COMPLETE STORY 1");
}

TEST_F(JourneyCardsTest, AFirstClearItemShowsItsMarkerAndACurrencyDoesNot) {
  engine::GameObject* object = Child("Slot", nullptr);
  auto* slot = object->AddComponent<JourneyRewardSlot>();
  // The marker is the one field wired here, so Set has to work with the slot's other fields left
  // unset.
  slot->firstClearMarker = Child("First", object);
  auto trophy = std::make_shared<JourneyRewardDefinition>();
  trophy->type = JourneyRewardType::Trophy;
  slot->Set(trophy, nullptr);
  EXPECT_TRUE(slot->firstClearMarker->ActiveSelf());
  auto gold = std::make_shared<JourneyRewardDefinition>();
  gold->type = JourneyRewardType::Gold;
  // The slot is reused, so the marker switched on for the trophy has to be switched off again for
  // the gold.
  slot->Set(gold, nullptr);
  EXPECT_FALSE(slot->firstClearMarker->ActiveSelf());
}

TEST_F(JourneyCardsTest, AProgressViewHidesWhenEmptyAndFillsItsFraction) {
  engine::GameObject* object = Child("Progress", nullptr);
  auto* view = object->AddComponent<JourneyProgressView>();
  view->valueText = Child("Value", object)->AddComponent<engine::Text>();
  view->fill = Child("Fill", object)->GetComponent<engine::RectTransform>();
  // Zero of zero gives no fraction to draw, so the whole view goes inactive. A later Set with a
  // real total has to bring it back, which the next call checks.
  view->Set({0, 0}, std::nullopt);
  EXPECT_FALSE(object->ActiveSelf());
  view->Set({3, 4}, std::nullopt);
  EXPECT_TRUE(object->ActiveSelf());
  EXPECT_EQ(view->valueText->GetText(), "3/4");
  // The fill grows through its right anchor: 3 of 4 puts AnchorMax().x at 3/4 = 0.75, a share of
  // the parent's width, so no pixel size is involved.
  EXPECT_FLOAT_EQ(view->fill->AnchorMax().x, 0.75f);
}

// A story card per state: lock, progress, coming-soon block, completed badge and title colour.
TEST_F(JourneyCardsTest, AStoryCardShowsWhatItsStateAsks) {
  auto theme = std::make_shared<const JourneyTheme>();
  const JourneyUIText texts;
  engine::GameObject* object = Child("StoryCard", nullptr);
  auto* card = object->AddComponent<JourneyStoryCard>();
  card->label = Child("Label", object)->AddComponent<engine::Text>();
  card->title = Child("Title", object)->AddComponent<engine::Text>();
  engine::GameObject* progress = Child("Progress", object);
  card->progress = progress->AddComponent<JourneyProgressView>();
  engine::GameObject* lock = Child("Lock", object);
  card->lockOverlay = lock->AddComponent<JourneyLockOverlay>();
  card->lockOverlay->requirement = Child("Requirement", lock)->AddComponent<engine::Text>();
  card->comingSoonRoot = Child("Soon", object);
  card->comingSoonLines = Child("Lines", card->comingSoonRoot.Get())->AddComponent<engine::Text>();
  card->completedBadge = Child("Done", object);
  auto story = storytest::Story("s", {storytest::Fights("c", 2)});
  story->title = "Night Circuit";
  auto teaser = storytest::Story("t", {});
  teaser->title = "Coming Soon";

  struct Case {
    const JourneyStoryDefinition* story;
    JourneyStoryState state;
    bool lockShown, progressShown, soonShown, doneShown, titleShown;
  };
  // A completed story keeps its progress view next to the badge, and a coming-soon card gives up
  // its title for the block of lines.
  const Case cases[] = {
      {story.get(), JourneyStoryState::Locked, true, false, false, false, true},
      {story.get(), JourneyStoryState::Available, false, true, false, false, true},
      {story.get(), JourneyStoryState::Completed, false, true, false, true, true},
      {teaser.get(), JourneyStoryState::ComingSoon, false, false, true, false, false},
  };
  // One card is bound four times in a row, so each Bind must also switch off what the state before
  // had shown: the lock from the first case has to be gone in the second.
  for (const Case& c : cases) {
    // The 3 is the number in the label, which reads STORY 3 in all four states. The lock text is
    // passed each time too, though the overlay appears for the locked state alone.
    JourneyStoryCardModel model{c.story, 3, c.state, {1, 2}, "REACH LEVEL 10"};
    card->Bind(model, theme, &texts);
    const std::string state = JourneyEnumText(c.state);
    EXPECT_EQ(lock->ActiveSelf(), c.lockShown) << state;
    EXPECT_EQ(progress->ActiveSelf(), c.progressShown) << state;
    EXPECT_EQ(card->comingSoonRoot->ActiveSelf(), c.soonShown) << state;
    EXPECT_EQ(card->completedBadge->ActiveSelf(), c.doneShown) << state;
    EXPECT_EQ(card->title->GetGameObject().ActiveSelf(), c.titleShown) << state;
    EXPECT_EQ(card->label->GetText(), "STORY 3");
  }
  EXPECT_EQ(card->comingSoonLines->GetText(), "MORE FIGHTERS\nMORE STORIES");
  JourneyStoryCardModel locked{story.get(), 3, JourneyStoryState::Locked, {0, 2}, "REACH LEVEL 10"};
  // The card goes from ComingSoon back to Locked, with its title in capitals although the
  // definition has mixed case.
  card->Bind(locked, theme, &texts);
  EXPECT_EQ(card->title->GetText(), "NIGHT CIRCUIT");
  EXPECT_EQ(card->lockOverlay->requirement->GetText(), "REACH LEVEL 10");
  card->SetSelected(true, false);
  EXPECT_FLOAT_EQ(card->title->GetColor().a, theme->lockedTextAlpha) << "a locked title stays grey when selected";
  // The card is still selected from the step above. Bind keeps that selection and recolours the
  // title for the new state, so no further SetSelected is needed to reach the accent.
  JourneyStoryCardModel open{story.get(), 3, JourneyStoryState::Available, {0, 2}, ""};
  card->Bind(open, theme, &texts);
  EXPECT_FLOAT_EQ(card->title->GetColor().r, theme->accent.r) << "selected: the accent";
  card->SetSelected(false, false);
  EXPECT_FLOAT_EQ(card->title->GetColor().r, theme->cardTitleNormal.r);
}

// The story details per state, built as the list builds them.
TEST_F(JourneyCardsTest, StoryDetailsFollowTheState) {
  const JourneyUIText texts;
  // A single chapter gives the info line its singular form; with the five added further down it
  // reads 6 and takes the plural.
  auto story = storytest::Story("s", {storytest::Fights("c1", 1)});
  story->unlock = storytest::Unlock(JourneyUnlockType::PlayerLevel, "", "", 10);
  auto teaser = storytest::Story("t", {});
  teaser->title = "Coming Soon";
  teaser->visibility = JourneyStoryVisibility::ComingSoon;
  JourneyDatabase db = storytest::Database({story, teaser});
  // The last argument, 4, caps the rewards that the model takes over, and matters once the story
  // has six of them. The header number comes from the story's place in the database, counted from
  // 1.
  auto d =
      JourneyStoryChaptersScreen::BuildDetailsModel(&db, story.get(), JourneyStoryState::Locked, texts, nullptr, 4);
  EXPECT_EQ(d.header.value_or(""), "STORY 1");
  EXPECT_EQ(d.lockText, "REACH LEVEL 10");
  EXPECT_EQ(d.ctaLabel, "LOCKED");
  EXPECT_FALSE(d.ctaEnabled);
  EXPECT_EQ(d.infoLine, "THIS STORY CONTAINS 1 JOURNEY CHAPTER");
  d = JourneyStoryChaptersScreen::BuildDetailsModel(&db, story.get(), JourneyStoryState::Available, texts, nullptr, 4);
  EXPECT_EQ(d.ctaLabel, "ENTER STORY");
  EXPECT_TRUE(d.ctaEnabled);
  EXPECT_FALSE(d.locked);
  d = JourneyStoryChaptersScreen::BuildDetailsModel(&db, teaser.get(), JourneyStoryState::ComingSoon, texts, nullptr,
                                                    4);
  EXPECT_EQ(d.title.value_or(""), "COMING SOON");
  EXPECT_TRUE(d.hideRewards);
  // The fallback x tells an empty label from an absent one: the label must be set, and be empty.
  EXPECT_EQ(d.noRewardsLabel.value_or("x"), "");
  EXPECT_EQ(d.ctaLabel, "COMING SOON");
  EXPECT_EQ(d.description, "This story is in production. Check back soon.");
  // From here on the override stands in the header in place of the numbered STORY 1.
  story->cardLabelOverride = "PROLOGUE";
  for (int i = 0; i < 5; ++i) story->chapters.push_back(storytest::Fights("x" + std::to_string(i), 1));
  // Six rewards on the first chapter meet the cap of four: Silver, Gold, Experience and Boosts
  // remain in that order, while Trophy and Unlock drop out. Index 3 is therefore Boosts.
  for (JourneyRewardType type : {JourneyRewardType::Silver, JourneyRewardType::Gold, JourneyRewardType::Experience,
                                 JourneyRewardType::Boosts, JourneyRewardType::Trophy, JourneyRewardType::Unlock}) {
    auto r = std::make_shared<JourneyRewardDefinition>();
    r->type = type;
    story->chapters[0]->rewards.push_back(r);
  }
  d = JourneyStoryChaptersScreen::BuildDetailsModel(&db, story.get(), JourneyStoryState::Available, texts, nullptr, 4);
  EXPECT_EQ(d.header.value_or(""), "PROLOGUE");
  EXPECT_EQ(d.infoLine, "THIS STORY CONTAINS 6 JOURNEY CHAPTERS");
  ASSERT_EQ(d.rewards.size(), 4u);
  EXPECT_EQ(d.rewards[3]->type, JourneyRewardType::Boosts);
}

}  // namespace

namespace {

using namespace game;

// A story list on a small scene: controller, list and strip with a bare card template.
struct SmallList {
  // Creates objects at once, so an engine must exist before this is constructed.
  explicit SmallList(std::vector<storytest::StoryPtr> stories) {
    db.stories = stories;
    engine::UiRuntime::Ensure();
    // Holds back the start-up of the components until the constructor ends, when database, strip
    // and template are all connected.
    engine::Engine::BuildScope scope;
    engine::GameObject* root = engine::GameObject::Create("Journey");
    controller = root->AddComponent<JourneyScreenController>();
    // Points at the db member without owning it: the shared pointer is made from an empty one, so
    // it does not delete the database. The struct must therefore outlive the controller's use of
    // it, and a copy or move would leave the controller pointing at the old db.
    controller->database = std::shared_ptr<const JourneyDatabase>(std::shared_ptr<const JourneyDatabase>(), &db);
    controller->dataMode = JourneyScreenController::DataMode::Session;
    engine::GameObject* listObject = engine::GameObject::Create("List");
    listObject->AddComponent<engine::RectTransform>();
    list = listObject->AddComponent<JourneyStoryChaptersScreen>();
    engine::GameObject* stripObject = engine::GameObject::Create("Strip");
    stripObject->GetTransform().SetParent(&listObject->GetTransform(), false);
    stripObject->AddComponent<engine::RectTransform>();
    auto* strip = stripObject->AddComponent<JourneyCardStrip>();
    engine::GameObject* content = engine::GameObject::Create("Content");
    content->GetTransform().SetParent(&stripObject->GetTransform(), false);
    strip->content = content->AddComponent<engine::RectTransform>();
    engine::GameObject* card = engine::GameObject::Create("StoryCard (Template)");
    card->GetTransform().SetParent(&stripObject->GetTransform(), false);
    card->AddComponent<engine::RectTransform>();
    // The template has to carry a JourneyStoryCard, as a pool of plain JourneyCardBase cards would
    // give the list null entries.
    strip->cardTemplate = card->AddComponent<JourneyStoryCard>();
    list->strip = strip;
    controller->storyScreen = list;
  }
  JourneyDatabase db;
  JourneyScreenController* controller = nullptr;
  JourneyStoryChaptersScreen* list = nullptr;
};

// Covers the states that follow from the definition alone. Completed depends on recorded progress,
// so such a story comes back like an available one, and the caller has to mark its event as done.
storytest::StoryPtr WithState(const std::string& id, JourneyStoryState state) {
  auto story = storytest::Story(id, {storytest::Fights(id + "_c", 1)});
  if (state == JourneyStoryState::Locked) story->unlock.type = JourneyUnlockType::LockedManually;
  if (state == JourneyStoryState::ComingSoon) story->visibility = JourneyStoryVisibility::ComingSoon;
  return story;
}

// The first selection: the first Available or InProgress story, else the first enterable one,
// else the first; a refresh keeps the selection by story and announces it again.
TEST(JourneyStoryListTest, TheFirstSelectionFollowsTheStates) {
  using S = JourneyStoryState;
  struct Case {
    std::vector<S> states;
    int selected;
  };
  // In the first case the Available story at 2 wins over the completed one at 1. The second has
  // nothing Available, so the completed story, which can still be entered, gives 1. The third has
  // none that can be entered and falls to 0, and an empty list selects nothing, -1.
  const Case cases[] = {
      {{S::Locked, S::Completed, S::Available}, 2},
      {{S::Locked, S::Completed, S::Locked}, 1},
      {{S::Locked, S::ComingSoon}, 0},
      {{}, -1},
  };
  for (const Case& c : cases) {
    // Each case gets its own engine and stores, made before the scene that uses them, so no
    // progress or selection carries over from the case before.
    engine::Engine engine;
    engine::HeadlessDriver driver(engine);
    gametest::TempStores stores;
    std::vector<storytest::StoryPtr> stories;
    for (std::size_t i = 0; i < c.states.size(); ++i)
      stories.push_back(WithState("s" + std::to_string(i), c.states[i]));
    SmallList scene(stories);
    // Progress has to be recorded before the first frame, because that is when the list makes its
    // selection. Each story has one chapter with one event, so marking that event completes the
    // story.
    for (std::size_t i = 0; i < c.states.size(); ++i) {
      if (c.states[i] == S::Completed) {
        scene.controller->Memory()->SetEventCompleted(stories[i]->id, stories[i]->chapters[0]->events[0]->id, true);
      }
    }
    std::vector<const JourneyStoryDefinition*> announced;
    // Listening also starts before the first frame, so that the announcement of the first
    // selection is counted.
    scene.list->SelectionChanged.AddListener([&announced](const JourneyStoryDefinition* s) { announced.push_back(s); });
    driver.StepFrame();
    EXPECT_EQ(scene.list->SelectedIndex(), c.selected) << c.states.size();
    EXPECT_EQ(announced.size(), c.selected >= 0 ? 1u : 0u);
    if (c.selected >= 0) {
      // Moves off the automatic choice, in the first case from 2 to 0. If Reload chose afresh it
      // would go back to 2, so staying at 0 proves that the selection is kept. The count is taken
      // after Select, so whatever Select announced is not mistaken for the refresh.
      scene.list->Select(0, false, false);
      const std::size_t before = announced.size();
      scene.controller->Reload();
      EXPECT_EQ(scene.list->SelectedIndex(), 0) << "kept by story";
      EXPECT_EQ(announced.size(), before + 1) << "the refresh announces the selection again";
    }
  }
}

}  // namespace
