/*
 * Owns the progress and currency sources, switches between the story list and the chapter screen,
 * and routes their events. Awake builds the sources and connects the child screens before Start
 * draws from them. A story entered in the list goes through OpenStory to the chapter screen, whose
 * play request ends at a launch handler or in a notice. Back undoes one level at a time: notice,
 * chapter screen, then exit. Progress changes come in through OnProgressChanged, which redraws the
 * screens.
 */
#include "game/story/JourneyScreenController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/story/JourneyArenaCatalog.h"
#include "game/story/JourneyDatabase.h"
#include "game/story/JourneyDetailsPanel.h"
#include "game/story/JourneyGameCurrencySource.h"
#include "game/story/JourneyGameDataReader.h"
#include "game/story/JourneyHeroFighterView.h"
#include "game/story/JourneyLaunchRequest.h"
#include "game/story/JourneyMemoryProgress.h"
#include "game/story/JourneyNoticePopup.h"
#include "game/story/JourneyPreviewCurrencySource.h"
#include "game/story/JourneyPrimaryCTA.h"
#include "game/story/JourneyProgressRules.h"
#include "game/story/JourneySelectedFighterStoryScreen.h"
#include "game/story/JourneyStoryChaptersScreen.h"
#include "game/story/JourneyTheme.h"
#include "game/story/JourneyTopBar.h"
#include "game/story/JourneyUIText.h"
#include "game/story/JourneyUIUtil.h"
#include "game/story/JourneyValidator.h"

namespace game {

namespace {

// Separator between the parts of detail and toast lines, spelled as UTF-8 bytes.
constexpr const char* kDot = " \xC2\xB7 ";

// The default texts for the screens that need one when the scene gives none.
struct DefaultTexts {
  JourneyUIText texts;
};

}  // namespace

JourneyScreenController::JourneyScreenController() = default;
JourneyScreenController::~JourneyScreenController() = default;

const IJourneyProgressSource* JourneyScreenController::Progress() const {
  return memory_.get();
}

// Returns a reference, so the fallback has to live in the engine's service and not in a local
// object.
const JourneyUIText& JourneyScreenController::TextsOrDefault() const {
  return texts ? *texts : engine::Engine::CurrentService<DefaultTexts>().texts;
}

// Replaces both sources. When a progress source already exists, ReleaseProgress must run first,
// since the listener handle is overwritten here.
void JourneyScreenController::BuildSources() {
  const bool preview = dataMode == DataMode::Preview;
  const std::string label =
      preview ? (texts ? texts->previewDataBadge : "PREVIEW DATA") : (texts ? texts->sessionDataBadge : "SESSION");
  if (preview) {
    memory_ = JourneyMemoryProgress::CreatePreview(database.get(), previewPlayerLevel, label);
  } else {
    std::int32_t level = 1;
    // A failed read and a value below 1 both end as level 1; a stored -3 becomes 1 through max.
    if (!JourneyGameDataReader::TryReadInt(JourneyGameDataReader::PlayerLevelKey, level)) level = 1;
    memory_ = std::make_unique<JourneyMemoryProgress>(false, label, std::max(level, 1));
  }
  // The listener holds a Ref instead of a plain this and resolves it at call time, so a call that
  // finds no controller does nothing.
  engine::Ref<JourneyScreenController> self = this;
  progressListener_ = memory_->AddChangedListener([self] {
    if (JourneyScreenController* c = self.Get()) c->OnProgressChanged();
  });
  // The game never runs inside an editor: Auto reads the game's values.
  if (currencyMode == CurrencyMode::Preview) {
    currency_ = std::make_unique<JourneyPreviewCurrencySource>(previewSilver, previewGold, previewAbilityPoints,
                                                               previewPlayerLevel);
  } else {
    currency_ = std::make_unique<JourneyGameCurrencySource>();
  }
}

// Drops just the subscription; memory_ stays in place until BuildSources replaces it.
void JourneyScreenController::ReleaseProgress() {
  if (memory_) memory_->RemoveChangedListener(progressListener_);
  progressListener_ = 0;
}

void JourneyScreenController::Awake() {
  BuildSources();
  engine::Ref<JourneyScreenController> self = this;
  if (JourneyStoryChaptersScreen* list = storyScreen.Get()) {
    list->Setup(this);
    // Selecting a story in the list updates just the hero; the chapter screen follows on
    // EnterRequested.
    list->SelectionChanged.AddListener([self](const JourneyStoryDefinition* story) {
      JourneyScreenController* c = self.Get();
      if (c != nullptr && c->hero) c->hero->ShowStoryFighter(story, c->texts, c->Theme());
    });
    list->EnterRequested.AddListener([self](const JourneyStoryDefinition* story) {
      if (JourneyScreenController* c = self.Get()) c->OpenStory(story);
    });
  }
  if (JourneySelectedFighterStoryScreen* chapters = chapterScreen.Get()) {
    chapters->Setup(this);
    chapters->PlayRequested.AddListener([self](const JourneyStoryDefinition* story, int chapter, int ev) {
      if (JourneyScreenController* c = self.Get()) c->PlayRequested(story, chapter, ev);
    });
    chapters->SelectionChanged.AddListener([self](const JourneyChapterDefinition* chapter) {
      JourneyScreenController* c = self.Get();
      if (c == nullptr || chapter == nullptr || !c->chapterScreen) return;
      // Remembers the chapter by story id; OpenStory passes it to Open when the story is entered
      // again.
      if (const JourneyStoryDefinition* story = c->chapterScreen->Story()) {
        c->lastChapterByStory_[story->id] = chapter->id;
      }
    });
  }
  if (JourneyTopBar* bar = topBar.Get()) {
    bar->BackClicked.AddListener([self] {
      if (JourneyScreenController* c = self.Get()) c->Back();
    });
    bar->SettingsClicked.AddListener([self] {
      if (JourneyScreenController* c = self.Get()) c->ShowNavigationNotice("Settings");
    });
    bar->PlusClicked.AddListener([self](JourneyCurrencyType type) {
      if (JourneyScreenController* c = self.Get()) c->ShowNavigationNotice("Store (" + JourneyEnumText(type) + ")");
    });
    if (texts) bar->SetBackLabel(texts->back);
  }
  if (JourneyHeroFighterView* view = hero.Get()) view->SetTexts(texts);
}

void JourneyScreenController::RefreshBadge() {
  JourneyUIUtil::SetActive(dataBadge.Get(), memory_ != nullptr);
  if (memory_) JourneyUIUtil::SetText(dataBadgeText.Get(), memory_->Label());
}

void JourneyScreenController::Start() {
  RefreshTopBar();
  RefreshBadge();
  JourneyStoryChaptersScreen* list = storyScreen.Get();
  if (list != nullptr) list->Refresh();
  const JourneyStoryDefinition* start = database ? database->FindStory(startStoryId) : nullptr;
  // A start story that the list doesn't contain is skipped, and the list's own selection stands.
  // Without a list, the start story itself is used.
  if (start != nullptr && list != nullptr && list->IndexOf(start) >= 0) list->Select(list->IndexOf(start), false, true);
  const JourneyStoryDefinition* story = list != nullptr ? list->SelectedStory() : start;
  // A story that can't be entered, such as a locked one, falls back to the list even when the
  // chapter screen is asked for.
  if (startScreen == StartScreen::SelectedFighterStory && story != nullptr && chapterScreen &&
      JourneyProgressRules::CanEnterStory(JourneyProgressRules::GetStoryState(Database(), story, Progress()))) {
    ShowScreen(StartScreen::SelectedFighterStory, false);
    chapterScreen->Open(story, "");
  } else {
    ShowScreen(StartScreen::StoryChapters, false);
  }
  if (story != nullptr && hero) hero->ShowStoryFighter(story, texts, Theme());
}

void JourneyScreenController::OnDestroy() {
  ReleaseProgress();
}

void JourneyScreenController::RefreshTopBar() {
  if (JourneyTopBar* bar = topBar.Get()) bar->RefreshCounters(currency_.get(), Theme());
}

void JourneyScreenController::Reload() {
  // The old subscription goes before its source is replaced, and the counters, badge and screens
  // are redrawn after that, so they read from the new sources.
  ReleaseProgress();
  BuildSources();
  RefreshTopBar();
  RefreshBadge();
  OnProgressChanged();
}

void JourneyScreenController::OnProgressChanged() {
  if (JourneyStoryChaptersScreen* list = storyScreen.Get()) list->Refresh();
  JourneySelectedFighterStoryScreen* chapters = chapterScreen.Get();
  // The chapter screen is refreshed just while it is the active one; when hidden it can wait, as
  // OpenStory opens it anew.
  if (chapters != nullptr && chapters->Story() != nullptr && active_ == StartScreen::SelectedFighterStory) {
    chapters->Refresh("");
  }
}

void JourneyScreenController::ShowScreen(StartScreen screen, bool animate) {
  active_ = screen;
  const bool chapters = screen == StartScreen::SelectedFighterStory;
  JourneyUIUtil::SetActive(storyScreen.Get(), !chapters);
  JourneyUIUtil::SetActive(chapterScreen.Get(), chapters);
  engine::CanvasGroup* group = chapters ? (chapterScreen ? chapterScreen->group.Get() : nullptr)
                                        : (storyScreen ? storyScreen->group.Get() : nullptr);
  if (group != nullptr) {
    // Just the incoming screen is animated; the other one is already hidden. Without animation,
    // alpha and position go straight to their end values.
    if (animate && Enabled() && GetGameObject().ActiveInHierarchy()) {
      JourneyUIUtil::Stop(this, transition_);
      transition_ = StartRoutine(Transition(group, chapters ? 1.0f : -1.0f));
    } else {
      group->SetAlpha(1.0f);
      if (auto* rect = group->GetGameObject().GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    }
  }
  if (JourneyHeroFighterView* view = hero.Get()) {
    // Without a screen to ask, the plate is off for chapters and on for the list.
    view->plateWanted = chapters ? (chapterScreen ? chapterScreen->showHeroNamePlate : false)
                                 : (storyScreen ? storyScreen->showHeroNamePlate : true);
    view->ApplyPlate(animate);
  }
}

// Slides the group in from the right for direction 1 and from the left for -1 while it fades in.
// With a slide of 60 and k at 0.5, the chapter screen sits at x 30 with alpha 0.5. The Refs are
// tested again after each wait, since objects can go away between frames. The end values are set
// after the loop, so a duration of 0 lands there directly.
engine::Routine JourneyScreenController::Transition(engine::Ref<engine::CanvasGroup> group, float direction) {
  const float d = theme ? theme->screenTransitionDuration : 0.2f;
  const float slide = theme ? theme->screenSlideDistance : 60.0f;
  engine::Ref<engine::RectTransform> rect =
      group ? group->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
  const engine::Vector2 start{slide * direction, 0};
  if (rect) rect->SetAnchoredPosition(start);
  if (group) group->SetAlpha(0.0f);
  float elapsed = 0.0f;
  while (elapsed < d) {
    co_await engine::NextFrame();
    elapsed += engine::Time::UnscaledDeltaTime();
    const float k = JourneyUIUtil::EaseOut(elapsed / std::max(d, 0.0001f));
    if (group) group->SetAlpha(k);
    if (rect) rect->SetAnchoredPosition({start.x * (1.0f - k), 0});
  }
  if (group) group->SetAlpha(1.0f);
  if (rect) rect->SetAnchoredPosition({0, 0});
  transition_ = {};
}

void JourneyScreenController::OpenStory(const JourneyStoryDefinition* story) {
  if (story == nullptr || !chapterScreen) return;
  // Read before ShowScreen hides the list; Back restores it.
  storyScroll_ = storyScreen ? storyScreen->ScrollPosition() : 0.0f;
  ShowScreen(StartScreen::SelectedFighterStory, true);
  auto last = lastChapterByStory_.find(story->id);
  chapterScreen->Open(story, last != lastChapterByStory_.end() ? last->second : "");
  // Applied after Open, so the saved position has the last word.
  if (auto scroll = chapterScrollByStory_.find(story->id); scroll != chapterScrollByStory_.end()) {
    chapterScreen->SetScrollPosition(scroll->second);
  }
  if (hero) hero->ShowStoryFighter(story, texts, Theme());
}

void JourneyScreenController::Back() {
  // An open notice takes the step back for itself, so one press doesn't close it and leave the
  // screen as well.
  if (notice && notice->IsOpen()) {
    notice->Close();
    return;
  }
  if (active_ == StartScreen::StoryChapters) {
    Exit();
    return;
  }
  JourneySelectedFighterStoryScreen* chapters = chapterScreen.Get();
  const JourneyStoryDefinition* left = chapters != nullptr ? chapters->Story() : nullptr;
  if (left != nullptr) chapterScrollByStory_[left->id] = chapters->ScrollPosition();
  ShowScreen(StartScreen::StoryChapters, true);
  if (JourneyStoryChaptersScreen* list = storyScreen.Get()) {
    list->Refresh();
    if (left != nullptr && list->IndexOf(left) >= 0) list->Select(list->IndexOf(left), false, false);
    // Set last, after Refresh and Select, so that neither can move the list away from the saved
    // position.
    list->SetScrollPosition(storyScroll_);
  }
}

// Loads the exit scene when loads are allowed and the named scene is in the build. Otherwise it
// stays and shows a notice, if both notice and texts exist.
void JourneyScreenController::Exit() {
  if (allowSceneLoads && !exitSceneName.empty() && engine::SceneManager::IsSceneInBuild(exitSceneName)) {
    engine::SceneManager::LoadScene(exitSceneName);
    return;
  }
  if (notice && texts) {
    notice->Show(texts->integrationTitle, texts->exitPreviewBody,
                 "Back \xE2\x86\x92 " + exitSceneName + " (scene loads are off)", texts.get(), nullptr, nullptr);
  }
}

void JourneyScreenController::ShowNavigationNotice(const std::string& what) {
  if (notice && texts) {
    notice->Show(texts->integrationTitle, texts->navigationIntegrationBody, what, texts.get(), nullptr, nullptr);
  }
}

// The indices are checked at each level, chapter and event, before use, and null entries end the
// call. A handler that accepts the request ends it too. If the handler declines, or launchHandler
// holds no launch handler, a notice describes the event and adds the reason when one was given.
void JourneyScreenController::PlayRequested(const JourneyStoryDefinition* story, int chapterIndex, int eventIndex) {
  if (story == nullptr || chapterIndex < 0 || chapterIndex >= static_cast<int>(story->chapters.size())) return;
  const JourneyChapterDefinition* chapter = story->chapters[static_cast<std::size_t>(chapterIndex)].get();
  if (chapter == nullptr || eventIndex < 0 || eventIndex >= static_cast<int>(chapter->events.size())) return;
  const JourneyEventDefinition* ev = chapter->events[static_cast<std::size_t>(eventIndex)].get();
  if (ev == nullptr) return;
  const JourneyLaunchRequest request = JourneyLaunchRequest::From(story, chapter, ev);
  std::string reason;
  if (auto* handler = dynamic_cast<IJourneyLaunchHandler*>(launchHandler.Get())) {
    if (handler->TryLaunch(request, reason)) return;
  }
  std::string detail = "Next: " + ev->title + kDot + JourneyEnumText(ev->type);
  if (ev->IsFight()) {
    detail += kDot + JourneyEnumText(ev->ruleSet) + " @ " + JourneyArenaCatalog::DisplayName(ev->mapId);
  }
  if (ev->opponent.HasModel()) detail += std::string(kDot) + "vs " + ev->opponent.ResolveDisplayName();
  detail += kDot + JourneyValidator::SupportStateLabel(JourneyValidator::GetSupportState(ev));
  if (!reason.empty()) detail += kDot + reason;
  std::function<void()> win;
  std::function<void()> loss;
  // Win and loss actions exist just for simulated progress; otherwise the notice gets two empty
  // functions. The story id is copied into them because they run later than this call.
  if (memory_ && memory_->IsSimulated()) {
    engine::Ref<JourneyScreenController> self = this;
    const std::string storyId = story->id;
    win = [self, storyId, ev] {
      if (JourneyScreenController* c = self.Get()) c->Simulate(storyId, ev, true);
    };
    loss = [self, storyId, ev] {
      if (JourneyScreenController* c = self.Get()) c->Simulate(storyId, ev, false);
    };
  }
  if (notice && texts) {
    notice->Show(texts->integrationTitle, texts->fightIntegrationBody, detail, texts.get(), std::move(win),
                 std::move(loss));
  }
}

// Checks the source again, because Reload may have replaced it since the notice opened. A win
// marks the event completed; a loss changes no progress and just shows a toast.
void JourneyScreenController::Simulate(const std::string& storyId, const JourneyEventDefinition* ev, bool win) {
  if (!memory_ || !memory_->IsSimulated() || ev == nullptr) return;
  if (win) memory_->SetEventCompleted(storyId, ev->id, true);
  if (notice && texts) {
    notice->ShowToast(win ? JourneyUIUtil::Format(texts->simulatedWinToast, ev->title)
                          : texts->simulateLoss + kDot + ev->title);
  }
}

void JourneyScreenController::Update() {
  if (!keyboardShortcuts) return;
  // Handled before the notice check, since Back is what closes an open notice. The other keys are
  // ignored while one is open.
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
    Back();
    return;
  }
  if (notice && notice->IsOpen()) return;
  int move = 0;
  if (engine::Input::GetKeyDown(engine::KeyCode::RightArrow)) {
    move = 1;
  } else if (engine::Input::GetKeyDown(engine::KeyCode::LeftArrow)) {
    move = -1;
  }
  const bool press =
      engine::Input::GetKeyDown(engine::KeyCode::Return) || engine::Input::GetKeyDown(engine::KeyCode::KeypadEnter);
  const bool onList = active_ == StartScreen::StoryChapters && storyScreen;
  JourneyDetailsPanel* panel =
      onList ? storyScreen->details.Get() : (chapterScreen ? chapterScreen->details.Get() : nullptr);
  if (move != 0) {
    if (onList) {
      storyScreen->Move(move);
    } else if (chapterScreen) {
      chapterScreen->Move(move);
    }
  }
  // Runs after the move, so an arrow and Return in one frame act on the selection as the move left
  // it.
  if (press && panel != nullptr && panel->cta) panel->cta->onClick.Invoke();
}

}  // namespace game
