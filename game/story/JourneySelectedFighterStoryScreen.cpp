/*
 * Turns a story definition and the controller's progress into chapter cards, a details panel and a
 * mentor view, and reports play requests through an event instead of launching anything. Setup
 * hooks up the listeners, Open picks the story, and Refresh rebuilds the cards and passes one
 * index to Select, which updates the strip, details and mentor together. The selected index is the
 * shared state: the button, card clicks and details look up the chapter through it. Layout follows
 * separately, from whether the mentor view has content and from changes in canvas width.
 */
#include "game/story/JourneySelectedFighterStoryScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/story/JourneyCardStrip.h"
#include "game/story/JourneyChapterCard.h"
#include "game/story/JourneyChapterDefinition.h"
#include "game/story/JourneyDatabase.h"
#include "game/story/JourneyDetailsPanel.h"
#include "game/story/JourneyEventDefinition.h"
#include "game/story/JourneyNarrativeCharacterView.h"
#include "game/story/JourneyPrimaryCTA.h"
#include "game/story/JourneyProgressRules.h"
#include "game/story/JourneyScreenController.h"
#include "game/story/JourneyStoryDefinition.h"
#include "game/story/JourneyTheme.h"
#include "game/story/JourneyTitleHeader.h"
#include "game/story/JourneyUIText.h"
#include "game/story/JourneyUIUtil.h"

namespace game {

namespace {

using R = JourneyProgressRules;

// Differences below 0.01 count as equal, so float noise in widths and offsets does not trigger
// repeated layout work.
bool About(float a, float b) {
  return std::fabs(a - b) < 0.01f;
}

}  // namespace

// Call this once, before Open: Refresh returns early without a controller, and a second call would
// overwrite the listener ids that OnDestroy needs for removal. The callbacks hold a Ref to the
// screen and test it on each call instead of using a bare this.
void JourneySelectedFighterStoryScreen::Setup(JourneyScreenController* controller) {
  controller_ = controller;
  engine::Ref<JourneySelectedFighterStoryScreen> self = this;
  if (JourneyCardStrip* s = strip.Get()) {
    stripListener_ = s->CardClicked.AddListener([self](int index) {
      if (JourneySelectedFighterStoryScreen* screen = self.Get()) screen->OnCardClicked(index);
    });
  }
  if (JourneyDetailsPanel* d = details.Get(); d != nullptr && d->cta) {
    ctaListener_ = d->cta->onClick.AddListener([self] {
      if (JourneySelectedFighterStoryScreen* screen = self.Get()) screen->PressMain();
    });
  }
  // The mentor view can change visibility outside ShowMentor's own call, so the content inset is
  // recomputed on each such change.
  if (JourneyNarrativeCharacterView* view = narrativeView.Get()) {
    mentorListener_ = view->VisibilityChanged.AddListener([self](bool) {
      if (JourneySelectedFighterStoryScreen* screen = self.Get()) screen->ApplyLayout();
    });
  }
}

void JourneySelectedFighterStoryScreen::OnDestroy() {
  if (JourneyCardStrip* s = strip.Get()) s->CardClicked.RemoveListener(stripListener_);
  if (JourneyDetailsPanel* d = details.Get(); d != nullptr && d->cta) d->cta->onClick.RemoveListener(ctaListener_);
  if (JourneyNarrativeCharacterView* view = narrativeView.Get())
    view->VisibilityChanged.RemoveListener(mentorListener_);
}

// A null story counts as zero chapters. The index checks against Count therefore also protect the
// later reads through story_.
int JourneySelectedFighterStoryScreen::Count() const {
  return story_ != nullptr ? static_cast<int>(story_->chapters.size()) : 0;
}

// Without a controller there is no progress to ask, so the chapter is reported as Locked.
JourneyChapterState JourneySelectedFighterStoryScreen::StateAt(int index) const {
  const JourneyScreenController* c = controller_.Get();
  if (c == nullptr) return JourneyChapterState::Locked;
  return R::GetChapterState(c->Database(), story_, index, c->Progress());
}

// The story is kept as a plain pointer, so its definition must stay alive while this screen uses
// it. Clearing the selection first stops Refresh from taking the old index as a preference within
// the new story.
void JourneySelectedFighterStoryScreen::Open(const JourneyStoryDefinition* story, const std::string& chapterId) {
  story_ = story;
  selected_ = -1;
  Refresh(chapterId);
}

void JourneySelectedFighterStoryScreen::Refresh(const std::string& preferChapterId) {
  JourneyScreenController* c = controller_.Get();
  if (c == nullptr) return;
  const JourneyUIText* texts = c->Texts();
  if (header && texts != nullptr) header->Set(texts->journeyTitle, "", texts->chapterScreenTagline);
  std::string prefer = preferChapterId;
  // With no preference given, the current chapter is remembered by id, so a rebuild keeps the
  // selection even if its index has moved. This has to happen before selected_ is reset below.
  if (prefer.empty()) {
    if (const JourneyChapterDefinition* chapter = SelectedChapter()) prefer = chapter->id;
  }
  const int count = Count();
  JourneyUIUtil::SetActive(emptyState.Get(), count == 0);
  if (texts != nullptr) JourneyUIUtil::SetText(emptyText.Get(), texts->emptyChapters);
  JourneyUIUtil::SetActive(strip.Get(), count != 0);
  JourneyUIUtil::SetActive(details.Get(), count != 0);
  JourneyCardStrip* s = strip.Get();
  if (s == nullptr) return;
  const JourneyDatabase* db = c->Database();
  cards_.clear();
  const std::vector<JourneyChapterCard*> built = s->Build<JourneyChapterCard>(count);
  for (std::size_t i = 0; i < built.size(); ++i) {
    // Null cards are stored too, which keeps positions in cards_ equal to chapter indices.
    cards_.emplace_back(built[i]);
    if (built[i] == nullptr) continue;
    const int index = static_cast<int>(i);
    JourneyChapterCardModel model;
    model.story = story_;
    model.chapter = story_->chapters[i].get();
    // Indices start at 0 and displayed numbers at 1, so chapters[0] is shown as number 1.
    model.number = index + 1;
    model.state = R::GetChapterState(db, story_, index, c->Progress());
    model.progress = R::GetChapterProgress(story_, model.chapter, c->Progress());
    if (model.state == JourneyChapterState::Locked) {
      model.requirementText = JourneyUIUtil::FormatRequirement(R::GetChapterRequirement(db, story_, index), texts);
    }
    built[i]->Bind(model, c->ThemeShared(), texts);
  }
  int index = story_ != nullptr ? story_->IndexOfChapter(prefer) : -1;
  // When the preferred id gives no index in this story, the progress rules choose the chapter to
  // focus.
  if (index < 0) index = R::GetFocusChapterIndex(db, story_, c->Progress());
  // Resetting here makes the Select below see a change even for the same index, so
  // SelectionChanged fires after each rebuild that selects a chapter.
  selected_ = -1;
  if (index >= 0) {
    Select(index, false, true);
  } else {
    ShowMentor(nullptr);
  }
}

const JourneyChapterDefinition* JourneySelectedFighterStoryScreen::SelectedChapter() const {
  if (selected_ < 0 || selected_ >= Count()) return nullptr;
  return story_->chapters[static_cast<std::size_t>(selected_)].get();
}

// An index out of range is ignored and the current selection stays. selected_ is set before the
// updates because UpdateDetails and SelectedChapter read it. SelectionChanged comes last, so its
// listeners find the details and mentor already updated, and selecting the same index again
// refreshes the view without firing it.
void JourneySelectedFighterStoryScreen::Select(int index, bool animate, bool reveal) {
  if (index < 0 || index >= Count()) return;
  const int previous = selected_;
  selected_ = index;
  if (JourneyCardStrip* s = strip.Get()) s->SetSelected(index, animate, reveal);
  UpdateDetails();
  ShowMentor(SelectedChapter());
  if (index != previous) SelectionChanged.Invoke(SelectedChapter());
}

void JourneySelectedFighterStoryScreen::Move(int direction) {
  if (Count() == 0) return;
  // Movement stops at the ends instead of wrapping: with 5 chapters and index 4 selected, a step
  // of +1 gives 5, which is clamped back to 4.
  Select(std::clamp(selected_ + direction, 0, Count() - 1), true, true);
}

// The first click on a card selects it; a click on the card already selected acts as the main
// button, provided the chapter can be entered.
void JourneySelectedFighterStoryScreen::OnCardClicked(int index) {
  if (index < 0 || index >= Count()) return;
  if (index != selected_) {
    Select(index, true, true);
  } else if (R::CanEnterChapter(StateAt(index))) {
    PressMain();
  }
}

void JourneySelectedFighterStoryScreen::PressMain() {
  const JourneyChapterDefinition* chapter = SelectedChapter();
  const JourneyScreenController* c = controller_.Get();
  // These checks are repeated here because the method is public and can be called without going
  // through the button or a card.
  if (chapter == nullptr || c == nullptr || chapter->events.empty() || !R::CanEnterChapter(StateAt(selected_))) return;
  int ev = R::GetNextEventIndex(c->Database(), story_, selected_, c->Progress());
  // No next event means the request starts from the chapter's first event; the empty check above
  // guarantees that index 0 exists.
  if (ev < 0) ev = 0;
  PlayRequested.Invoke(story_, selected_, ev);
}

float JourneySelectedFighterStoryScreen::ScrollPosition() const {
  return strip ? strip->ScrollPosition() : 0.0f;
}

void JourneySelectedFighterStoryScreen::SetScrollPosition(float value) {
  if (JourneyCardStrip* s = strip.Get()) s->SetScrollPosition(value);
}

void JourneySelectedFighterStoryScreen::UpdateDetails() {
  JourneyScreenController* c = controller_.Get();
  const JourneyChapterDefinition* chapter = SelectedChapter();
  if (!details || c == nullptr || chapter == nullptr) return;
  const JourneyDetailsModel model = BuildDetailsModel(
      c->Database(), story_, selected_, StateAt(selected_), R::GetChapterProgress(story_, chapter, c->Progress()),
      R::GetNextEventIndex(c->Database(), story_, selected_, c->Progress()), c->TextsOrDefault(), c->Theme(),
      maxRewards);
  details->Show(&model, c->Theme());
}

float JourneySelectedFighterStoryScreen::CanvasWidth() const {
  const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>(true);
  // The 2400 fallback is above the default mentor threshold of 2100, so a missing canvas does not
  // hide the mentor under the default settings.
  if (canvas == nullptr) return 2400.0f;
  const engine::RectTransform* rect = canvas->RootCanvas().GetGameObject().GetComponent<engine::RectTransform>();
  return rect != nullptr ? rect->GetRect().width : 2400.0f;
}

void JourneySelectedFighterStoryScreen::ShowMentor(const JourneyChapterDefinition* chapter) {
  // Records whether the chapter calls for a mentor, regardless of width, so MentorWanted can be
  // true while a narrow canvas keeps the mentor hidden.
  mentorWanted_ =
      chapter != nullptr && chapter->narrativeCharacter.ResolvePresentation() != JourneyPresentationMode::Hidden;
  if (JourneyNarrativeCharacterView* view = narrativeView.Get()) {
    const JourneyScreenController* c = controller_.Get();
    const bool wide = CanvasWidth() >= hideMentorBelowCanvasWidth;
    // The chapter is dereferenced only when mentorWanted_ is true, which already implies it is not
    // null.
    view->ShowCharacter(wide && mentorWanted_ ? &chapter->narrativeCharacter : nullptr,
                        c != nullptr ? c->texts : nullptr);
  }
  ApplyLayout();
}

void JourneySelectedFighterStoryScreen::ApplyLayout() {
  engine::RectTransform* area = contentArea.Get();
  if (area == nullptr) return;
  const JourneyNarrativeCharacterView* view = narrativeView.Get();
  // The inset depends on what the view actually holds, not on mentorWanted_, so a mentor hidden
  // for width leaves its space to the content.
  const float inset = view != nullptr && view->HasContent() ? contentRightWithMentor : contentRightWithoutMentor;
  const engine::Vector2 offset = area->OffsetMax();
  // The inset is stored negated: 470 becomes an x offset of -470. The y offset is kept, and
  // nothing is written when the value already matches.
  if (!About(offset.x, -inset)) area->SetOffsetMax({-inset, offset.y});
}

// Polls the canvas width each frame and reacts only to a change. lastCanvasWidth_ starts at -1, so
// the first ordinary width counts as one. With a chapter selected, ShowMentor re-applies the width
// threshold and then the layout.
void JourneySelectedFighterStoryScreen::LateUpdate() {
  const float width = CanvasWidth();
  if (About(width, lastCanvasWidth_)) return;
  lastCanvasWidth_ = width;
  if (const JourneyChapterDefinition* chapter = SelectedChapter()) {
    ShowMentor(chapter);
  } else {
    ApplyLayout();
  }
}

// Static and fed only by its arguments, so it needs no live screen. An invalid story, index or
// chapter returns the model with its defaults.
JourneyDetailsModel JourneySelectedFighterStoryScreen::BuildDetailsModel(const JourneyDatabase* database,
                                                                         const JourneyStoryDefinition* story,
                                                                         int selected, JourneyChapterState state,
                                                                         JourneyProgressCount progress,
                                                                         int nextEventIndex, const JourneyUIText& texts,
                                                                         const JourneyTheme* theme, int maxRewards) {
  JourneyDetailsModel m;
  if (story == nullptr || selected < 0 || selected >= static_cast<int>(story->chapters.size())) return m;
  const JourneyChapterDefinition* chapter = story->chapters[static_cast<std::size_t>(selected)].get();
  if (chapter == nullptr) return m;
  const bool comingSoon = state == JourneyChapterState::ComingSoon;
  const bool isLocked = state == JourneyChapterState::Locked;
  m.header = !chapter->cardLabelOverride.empty() ? chapter->cardLabelOverride
                                                 : JourneyUIUtil::Format(texts.chapterLabel, selected + 1);
  m.title = chapter->title;
  if (comingSoon || isLocked) {
    m.titleColor = theme != nullptr ? theme->textSecondary : engine::Color(0.5f, 0.5f, 0.5f, 1);
  } else {
    m.titleColor = chapter->overrideAccent ? chapter->accentColor
                   : theme != nullptr      ? theme->accent
                                           : engine::Color(1, 0, 0, 1);
  }
  m.art = chapter->ResolveDetailPicture(story);
  m.artStyle = chapter->detailPicture;
  m.dimArt = comingSoon || isLocked;
  m.description = comingSoon ? texts.comingSoonDetails : chapter->summary;
  m.showProgress = !comingSoon;
  m.progress = progress;
  m.progressLabel = texts.progress;
  // Works on a copy, so adding the event rewards leaves the chapter definition unchanged.
  std::vector<std::shared_ptr<JourneyRewardDefinition>> rewards = chapter->rewards;
  for (const auto& ev : chapter->events) {
    if (ev) rewards.insert(rewards.end(), ev->rewards.begin(), ev->rewards.end());
  }
  m.rewards = JourneyUIUtil::AggregateForPreview(rewards);
  // The cap applies after aggregation, so it counts the combined entries: 6 entries with a maximum
  // of 4 keep the first 4. A maximum of 0 or less is treated as 1.
  if (static_cast<int>(m.rewards.size()) > std::max(maxRewards, 1)) m.rewards.resize(std::max(maxRewards, 1));
  m.rewardsLabel = texts.possibleRewards;
  m.noRewardsLabel = texts.noRewards;
  if (isLocked) {
    m.locked = true;
    m.lockText = JourneyUIUtil::FormatRequirement(R::GetChapterRequirement(database, story, selected), &texts);
    m.ctaLabel = texts.ctaLocked;
  } else if (comingSoon) {
    m.ctaLabel = texts.ctaComingSoon;
  } else {
    const int count = static_cast<int>(chapter->events.size());
    const JourneyEventDefinition* next = nextEventIndex >= 0 && nextEventIndex < count
                                             ? chapter->events[static_cast<std::size_t>(nextEventIndex)].get()
                                             : nullptr;
    // Order matters: a completed chapter, or one without a usable next event, offers a replay even
    // if a fight exists, and a fight label wins over enter and continue.
    if (state == JourneyChapterState::Completed || next == nullptr) {
      m.ctaLabel = texts.ctaReplay;
    } else if (next->IsFight()) {
      m.ctaLabel = texts.ctaFight;
    } else if (state == JourneyChapterState::Available) {
      m.ctaLabel = texts.ctaEnterChapter;
    } else {
      m.ctaLabel = texts.ctaContinue;
    }
    // A chapter without events still gets the replay label, but its button stays disabled. The
    // locked and coming-soon branches leave ctaEnabled at the model's default.
    m.ctaEnabled = !chapter->events.empty();
  }
  return m;
}

}  // namespace game
