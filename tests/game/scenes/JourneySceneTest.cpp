/*
 * Drives the journey scene on a headless engine and checks what a player would read on its
 * screens. Each test opens the scene through the fixture, which hands back the screen controller;
 * the list, details, hero, chapter screen and notice are then reached through that controller's
 * references. Input arrives as queued keys, as presses found by object path, or as events invoked
 * straight on the chapter screen. Fades and scrolling run over time, so those checks step some
 * seconds first. Preferences the top bar shows are written before the scene is opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputRuntime.h"
#include "engine/input/InputState.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/scenes/JourneyScene.h"
#include "game/story/JourneyCardStrip.h"
#include "game/story/JourneyChapterCard.h"
#include "game/story/JourneyCurrencyCounter.h"
#include "game/story/JourneyDatabase.h"
#include "game/story/JourneyDetailsPanel.h"
#include "game/story/JourneyHeroFighterView.h"
#include "game/story/JourneyLockOverlay.h"
#include "game/story/JourneyMemoryProgress.h"
#include "game/story/JourneyNarrativeCharacterView.h"
#include "game/story/JourneyNoticePopup.h"
#include "game/story/JourneyPrimaryCTA.h"
#include "game/story/JourneyScreenController.h"
#include "game/story/JourneySelectedFighterStoryScreen.h"
#include "game/story/JourneyStoryCard.h"
#include "game/story/JourneyStoryChaptersScreen.h"
#include "game/story/JourneyTitleHeader.h"
#include "game/story/JourneyTopBar.h"
#include "tests/engine/core/support/HeadlessTest.h"
#include "tests/game/support/TempStores.h"

namespace {

using namespace game;

// An empty reference reads as an empty string, so a missing text shows up as a failed comparison
// with the expected words instead of ending the run.
std::string Read(const engine::Ref<engine::Text>& text) {
  return text ? text->GetText() : "";
}

// Registers the scene under test and an empty "MainMenu", which gives leaving a target that loads
// and whose name can then be checked as the active scene.
class JourneySceneTest : public engine::HeadlessTest {
 protected:
  JourneySceneTest() {
    JourneyScene::Register();
    engine::SceneManager::RegisterScene("MainMenu", [] {});
  }

  // The two frames run before the controller is looked up, so a test sees the screen after its
  // first updates and not in the state right after loading.
  JourneyScreenController& Open() {
    engine::SceneManager::LoadScene(JourneyScene::Name);
    StepFrames(2);
    auto* c = engine::Object::FindObjectOfType<JourneyScreenController>(true);
    EXPECT_NE(c, nullptr);
    return *c;
  }
  static JourneyStoryChaptersScreen& List(JourneyScreenController& c) { return *c.storyScreen; }
  static JourneyDetailsPanel& Details(JourneyScreenController& c) { return *c.storyScreen->details; }
  // Press and release each get a frame of their own. Without the release frame, repeated calls
  // with the same key, such as the five right arrows below, would look like one key held down.
  void Key(engine::KeyCode key) {
    engine::InputRuntime::Current().State().QueueKey(key, true);
    StepFrame();
    engine::InputRuntime::Current().State().QueueKey(key, false);
    StepFrame();
  }

  // As a member it is constructed before the constructor body runs, so the temporary stores are in
  // place by the time the scenes are registered.
  gametest::TempStores stores;
};

// The scene shows the five listed stories of the shipped content on preview progress, selects
// the story in progress, and shows the game's own currencies and the preview badge.
TEST_F(JourneySceneTest, TheStoryListOpensOnTheStoryInProgressWithTheGamesCounters) {
  // Both values have to be stored before Open(), as the counters are read right after it. The
  // counters group thousands with a dot, so 125430 reads "125.430"; the third counter gets no
  // value here and reads "0".
  engine::Stores::Prefs().SetInt("Silver", 125430);
  engine::Stores::Prefs().SetInt("Gold", 2680);
  // Capturing starts before the scene loads, so messages from building it count too. An entry at
  // Warning level or above fails the test and prints its own text.
  engine::LogCapture log;
  JourneyScreenController& c = Open();
  for (const engine::LogEntry& e : log.Entries()) EXPECT_LT(e.level, engine::LogLevel::Warning) << e.message;

  JourneyCardStrip& strip = *List(c).strip;
  std::vector<std::string> cards;
  for (const auto& ref : strip.Cards()) {
    const auto* card = dynamic_cast<const JourneyStoryCard*>(ref.Get());
    // Stops the test here, because the lines below dereference the card.
    ASSERT_NE(card, nullptr);
    // The size is read before this card's text is added, so the first card is compared with
    // "StoryCard 1".
    EXPECT_EQ(card->GetGameObject().Name(), "StoryCard " + std::to_string(cards.size() + 1));
    cards.push_back(Read(card->label) + " " + JourneyEnumText(card->Model().state));
  }
  // Comparing the whole list checks the number of cards, their order, their labels and their
  // states in one step.
  EXPECT_EQ(cards, (std::vector<std::string>{"STORY 1 InProgress", "STORY 2 Locked", "STORY 3 Locked",
                                             "STORY 4 Available", "STORY 5 ComingSoon"}));
  EXPECT_EQ(List(c).SelectedIndex(), 0);
  EXPECT_EQ(Read(Details(c).title), "BACKSTREET RISE");
  EXPECT_EQ(Read(Details(c).cta->label), "ENTER STORY");
  EXPECT_TRUE(Details(c).cta->interactable);
  std::vector<std::string> counters;
  for (const auto& counter : c.topBar->counters) counters.push_back(Read(counter->valueText));
  EXPECT_EQ(counters, (std::vector<std::string>{"125.430", "2.680", "0"}));
  EXPECT_FALSE(c.topBar->counters[0]->previewMarker->ActiveSelf()) << "the game's values are no preview";
  EXPECT_TRUE(c.dataBadge->ActiveSelf());
  // The bytes C2 B7 are the middle dot in UTF-8. A hex escape takes in every hex digit that
  // follows it, so the space after the dot also ends the escape; the longer texts below rely on
  // this before words such as "Fight" and "Boxing".
  EXPECT_EQ(Read(c.dataBadgeText), "PREVIEW DATA \xC2\xB7 SIMULATED");
  EXPECT_EQ(Read(c.topBar->backLabel), "BACK");
  EXPECT_TRUE(c.Memory()->IsSimulated());
}

// The strip overflows with five cards: it starts at its left end and its next arrow pages it.
TEST_F(JourneySceneTest, TheArrowsPageTheStrip) {
  JourneyScreenController& c = Open();
  JourneyCardStrip& strip = *List(c).strip;
  // The position runs from 0 at the left end to 1 at the right end, and at either end the arrow
  // pointing further that way is hidden.
  EXPECT_FLOAT_EQ(strip.ScrollPosition(), 0.0f);
  EXPECT_FALSE(strip.previousButton->GetGameObject().ActiveSelf());
  EXPECT_TRUE(strip.nextButton->GetGameObject().ActiveSelf());
  std::string why;
  // On failure the driver puts its reason into the string, which the assertion prints.
  ASSERT_TRUE(engine::UiDriver::Press("Strip/Next", &why)) << why;
  // The strip glides to its new place, so the position is read after half a second; one page is
  // enough to reach the right end.
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(strip.ScrollPosition(), 1.0f);
  EXPECT_TRUE(strip.previousButton->GetGameObject().ActiveSelf());
  EXPECT_FALSE(strip.nextButton->GetGameObject().ActiveSelf());
  EXPECT_EQ(List(c).SelectedIndex(), 0) << "paging selects nothing";
}

// Keys move the selection; a locked story's button reads its lock and ignores Return; Escape
// closes the notice first and only then leaves for the main menu.
TEST_F(JourneySceneTest, KeysMoveTheSelectionAndEscapeClosesTheNoticeBeforeLeaving) {
  JourneyScreenController& c = Open();
  // The selection stops at the ends and does not wrap round: left from card 0 stays on 0 and does
  // not jump to the last card.
  Key(engine::KeyCode::LeftArrow);
  EXPECT_EQ(List(c).SelectedIndex(), 0) << "the first card stays";
  Key(engine::KeyCode::RightArrow);
  EXPECT_EQ(List(c).SelectedIndex(), 1);
  EXPECT_EQ(Read(Details(c).cta->label), "LOCKED");
  EXPECT_FALSE(Details(c).cta->interactable);
  EXPECT_EQ(Read(Details(c).lockInfo->requirement), "COMPLETE STORY 1");
  // If the locked button took the key, the chapter screen would open, so staying on the story list
  // is the proof that it was ignored.
  Key(engine::KeyCode::Return);
  EXPECT_EQ(c.ActiveScreen(), JourneyScreenController::StartScreen::StoryChapters);
  // From index 1, five steps would lead to 6; the selection has to stop at 4, the last of the five
  // cards.
  for (int i = 0; i < 5; ++i) Key(engine::KeyCode::RightArrow);
  EXPECT_EQ(List(c).SelectedIndex(), 4) << "the last card stays";
  // The selected index changes with the key, while the scroll position follows over time and needs
  // these frames.
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(List(c).ScrollPosition(), 1.0f) << "the selected last card is scrolled into view";

  std::string why;
  ASSERT_TRUE(engine::UiDriver::Press("Top Bar/Settings", &why)) << why;
  ASSERT_TRUE(c.notice->IsOpen());
  EXPECT_EQ(Read(c.notice->detail), "Settings");
  // The simulate buttons belong to play requests, so a notice opened from the settings button must
  // not show them.
  EXPECT_FALSE(c.notice->simulateWinButton->GetGameObject().ActiveSelf());
  // Left is chosen because index 4 has a neighbour on that side: a key that got through would give
  // 3.
  Key(engine::KeyCode::LeftArrow);
  EXPECT_EQ(List(c).SelectedIndex(), 4) << "no key acts while the notice is open";
  Key(engine::KeyCode::Escape);
  EXPECT_FALSE(c.notice->IsOpen());
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), JourneyScene::Name);
  ASSERT_TRUE(engine::UiDriver::Press("Gold/Plus", &why)) << why;
  EXPECT_EQ(Read(c.notice->detail), "Store (Gold)");
  // The first Escape closes the store notice and the second leaves the scene. One press must not
  // do both, which the settings notice above has already shown.
  Key(engine::KeyCode::Escape);
  Key(engine::KeyCode::Escape);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
}

// The flag is changed after the scene is open, so it takes effect at the moment of the call.
// Back() then names the scene it would have loaded in the notice's detail line, and the journey
// scene stays active.
TEST_F(JourneySceneTest, WithSceneLoadsOffTheExitShowsItsNotice) {
  JourneyScreenController& c = Open();
  c.allowSceneLoads = false;
  c.Back();
  ASSERT_TRUE(c.notice->IsOpen());
  EXPECT_EQ(Read(c.notice->title), "NOT CONNECTED YET");
  EXPECT_EQ(Read(c.notice->detail), "Back \xE2\x86\x92 MainMenu (scene loads are off)");
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), JourneyScene::Name);
}

// A play request from the chapter screen: the notice's detail line, and in preview data the two
// simulate buttons; a win completes the event and refreshes the list, a loss only toasts.
TEST_F(JourneySceneTest, PlayRequestsEndInTheIntegrationNoticeAndSimulateOnPreviewDataOnly) {
  JourneyScreenController& c = Open();
  const JourneyStoryDefinition* rise = c.Database()->FindStory("story_backstreet_rise");
  ASSERT_NE(rise, nullptr);
  // The two numbers are zero-based positions, first the chapter and then the event in it: 1, 1 is
  // "Sparring Day" and 1, 2 further down is "Old Photographs".
  c.chapterScreen->PlayRequested.Invoke(rise, 1, 1);
  ASSERT_TRUE(c.notice->IsOpen());
  EXPECT_EQ(Read(c.notice->detail),
            "Next: Sparring Day \xC2\xB7 Fight \xC2\xB7 Boxing @ Small Arena \xC2\xB7 vs Tomas Ardeni \xC2\xB7 "
            "Requires integration");
  ASSERT_TRUE(c.notice->simulateWinButton->GetGameObject().ActiveSelf());
  ASSERT_TRUE(c.notice->simulateLossButton->GetGameObject().ActiveSelf());
  // The loss comes before the win on purpose. Were the event already completed, the check that a
  // loss leaves it open would tell nothing.
  c.notice->simulateLossButton->Press();
  EXPECT_FALSE(c.notice->IsOpen());
  EXPECT_EQ(Read(c.notice->toastText), "SIMULATE LOSS \xC2\xB7 Sparring Day");
  EXPECT_FALSE(c.Memory()->IsEventCompleted("story_backstreet_rise", "ev_gym_sparring"));

  c.chapterScreen->PlayRequested.Invoke(rise, 1, 1);
  c.notice->simulateWinButton->Press();
  EXPECT_TRUE(c.Memory()->IsEventCompleted("story_backstreet_rise", "ev_gym_sparring"));
  EXPECT_EQ(Read(c.notice->toastText), "Simulated win: Sparring Day (preview data only)");
  // The card is fetched again after this frame and not kept from before the win, so the check also
  // holds if a refresh puts new cards into the strip.
  StepFrame();
  const auto* first = dynamic_cast<const JourneyStoryCard*>(List(c).strip->Cards()[0].Get());
  EXPECT_EQ(first->Model().progress.done, 5) << "the list refreshed";

  c.chapterScreen->PlayRequested.Invoke(rise, 1, 2);
  EXPECT_EQ(Read(c.notice->detail), "Next: Old Photographs \xC2\xB7 StoryBeat \xC2\xB7 Preview-only");
  // Chapter 7 does not exist in this story. The request is dropped, and the detail line still
  // holding the text of the request before it shows that.
  c.chapterScreen->PlayRequested.Invoke(rise, 7, 0);
  EXPECT_EQ(Read(c.notice->detail), "Next: Old Photographs \xC2\xB7 StoryBeat \xC2\xB7 Preview-only")
      << "an index outside the story does nothing";

  // Setting the mode alone is not enough for the badge and the progress to follow; Reload() is
  // called to take it up.
  c.dataMode = JourneyScreenController::DataMode::Session;
  c.Reload();
  EXPECT_EQ(Read(c.dataBadgeText), "SESSION ONLY \xC2\xB7 NOT SAVED");
  // A play request still ends in the notice in this mode, so the hidden buttons are checked on a
  // notice that is really open.
  c.chapterScreen->PlayRequested.Invoke(rise, 0, 0);
  ASSERT_TRUE(c.notice->IsOpen());
  EXPECT_FALSE(c.notice->simulateWinButton->GetGameObject().ActiveSelf()) << "session data has no simulation";
  EXPECT_FALSE(c.notice->simulateLossButton->GetGameObject().ActiveSelf());
}

// Return enters story 1 on its chapter in progress; the chosen chapter is kept per story across
// back and a second entry; the hero's plate shows on the list and fades out on the chapters.
TEST_F(JourneySceneTest, EnteringAStoryOpensItsChaptersAndBackKeepsTheChosenChapter) {
  JourneyScreenController& c = Open();
  JourneyHeroFighterView& hero = *c.hero;
  EXPECT_EQ(Read(hero.nameText), "RICKY VALDEZ");
  EXPECT_EQ(Read(hero.roleLabel), "STORY FIGHTER");
  EXPECT_EQ(Read(hero.nicknameText), "THE KID");
  EXPECT_TRUE(hero.namePlate->ActiveSelf());
  Key(engine::KeyCode::Return);
  ASSERT_EQ(c.ActiveScreen(), JourneyScreenController::StartScreen::SelectedFighterStory);
  JourneySelectedFighterStoryScreen& chapters = *c.chapterScreen;
  EXPECT_EQ(chapters.Story()->id, "story_backstreet_rise");
  // The story opens on its second chapter, the one in progress, and not simply on the first.
  EXPECT_EQ(chapters.SelectedIndex(), 1);
  EXPECT_EQ(Read(chapters.details->cta->label), "FIGHT");
  EXPECT_EQ(Read(chapters.header->tagline), "FIGHT. RISE. EARN RESPECT. BECOME A LEGEND.");
  ASSERT_EQ(chapters.Cards().size(), 3u);
  EXPECT_EQ(chapters.Cards()[0]->GetGameObject().Name(), "ChapterCard 1");
  EXPECT_FLOAT_EQ(chapters.CanvasWidth(), 1920.0f) << "16:9";
  EXPECT_FALSE(chapters.narrativeView->HasContent()) << "no mentor below 2100";
  // The plate fades before it is switched off, so its active state is read only after the fade has
  // had time to finish.
  StepSeconds(0.3f);
  EXPECT_FALSE(hero.namePlate->ActiveSelf()) << "the chapter screen hides the plate";
  // Index 2 differs from the 1 chosen on entry. That lets the last check tell a remembered chapter
  // from the default one.
  Key(engine::KeyCode::RightArrow);
  EXPECT_EQ(chapters.SelectedIndex(), 2);
  EXPECT_EQ(Read(chapters.details->cta->label), "COMING SOON");
  Key(engine::KeyCode::Escape);
  EXPECT_EQ(c.ActiveScreen(), JourneyScreenController::StartScreen::StoryChapters);
  StepSeconds(0.3f);
  EXPECT_TRUE(hero.namePlate->ActiveSelf());
  Key(engine::KeyCode::Return);
  EXPECT_EQ(chapters.SelectedIndex(), 2) << "the chapter chosen last in this story";
}

// The toast: a fade in, 2.4 s fully shown, a fade out of twice the fade, then gone.
TEST_F(JourneySceneTest, AToastFadesInStaysAndFadesOut) {
  JourneyScreenController& c = Open();
  JourneyNoticePopup& n = *c.notice;
  n.ShowToast("hello");
  ASSERT_TRUE(n.toastRoot->ActiveSelf());
  // The steps add up to 0.2, 2.5, 2.7 and 3.0 seconds. With a fade of f seconds the toast is full
  // from f to f + 2.4 and gone at 3f + 2.4, so these checks hold for a fade of about 0.1 to 0.2
  // seconds. Changing the fade or the hold time means working these four times out again.
  StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(n.toastGroup->Alpha(), 1.0f);
  StepSeconds(2.3f);
  EXPECT_TRUE(n.toastRoot->ActiveSelf());
  EXPECT_FLOAT_EQ(n.toastGroup->Alpha(), 1.0f);
  StepSeconds(0.2f);
  EXPECT_LT(n.toastGroup->Alpha(), 1.0f);
  StepSeconds(0.3f);
  EXPECT_FALSE(n.toastRoot->ActiveSelf());
}

}  // namespace
