/*
 * Runs the story list: it builds the cards, tracks one selected index and keeps the details panel
 * in step with it. Setup connects card clicks and the main button, and Refresh rebuilds everything
 * from the controller's database and progress. Clicks, moves and refreshes all go through Select,
 * which updates strip and details before it announces a change. Entering a story is only requested
 * here, through EnterRequested, after its state has been checked again.
 */
#include "game/story/JourneyStoryChaptersScreen.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/story/JourneyCardStrip.h"
#include "game/story/JourneyDatabase.h"
#include "game/story/JourneyDetailsPanel.h"
#include "game/story/JourneyPrimaryCTA.h"
#include "game/story/JourneyProgressRules.h"
#include "game/story/JourneyScreenController.h"
#include "game/story/JourneyStoryCard.h"
#include "game/story/JourneyTheme.h"
#include "game/story/JourneyTitleHeader.h"
#include "game/story/JourneyUIText.h"
#include "game/story/JourneyUIUtil.h"

namespace game {

using R = JourneyProgressRules;

// Call once, after strip and details are assigned: there is room for one listener id per event,
// and OnDestroy removes just those.
void JourneyStoryChaptersScreen::Setup(JourneyScreenController* controller) {
  controller_ = controller;
  // The callbacks hold a Ref and test it on each call, rather than capturing a raw this that could
  // dangle.
  engine::Ref<JourneyStoryChaptersScreen> self = this;
  if (JourneyCardStrip* s = strip.Get()) {
    stripListener_ = s->CardClicked.AddListener([self](int index) {
      if (JourneyStoryChaptersScreen* screen = self.Get()) screen->OnCardClicked(index);
    });
  }
  if (JourneyDetailsPanel* d = details.Get(); d != nullptr && d->cta) {
    ctaListener_ = d->cta->onClick.AddListener([self] {
      if (JourneyStoryChaptersScreen* screen = self.Get()) screen->PressMain();
    });
  }
}

void JourneyStoryChaptersScreen::OnDestroy() {
  if (JourneyCardStrip* s = strip.Get()) s->CardClicked.RemoveListener(stripListener_);
  if (JourneyDetailsPanel* d = details.Get(); d != nullptr && d->cta) d->cta->onClick.RemoveListener(ctaListener_);
}

JourneyStoryState JourneyStoryChaptersScreen::StateOf(const JourneyStoryDefinition* story) const {
  const JourneyScreenController* c = controller_.Get();
  // Without a story or controller the state is Locked, the cautious answer.
  if (story == nullptr || c == nullptr) return JourneyStoryState::Locked;
  return R::GetStoryState(c->Database(), story, c->Progress());
}

void JourneyStoryChaptersScreen::Refresh() {
  JourneyScreenController* c = controller_.Get();
  if (c == nullptr) return;
  const JourneyUIText* texts = c->Texts();
  if (header && texts != nullptr) {
    header->Set(texts->journeyTitle, texts->storyChaptersSubtitle, texts->storyChaptersTagline);
  }
  // Must be read before listed_ is replaced, because selected_ is an index into the old list.
  const JourneyStoryDefinition* remembered = SelectedStory();
  const JourneyDatabase* db = c->Database();
  listed_ = db != nullptr ? db->ListedStories() : std::vector<const JourneyStoryDefinition*>{};
  const bool empty = listed_.empty();
  JourneyUIUtil::SetActive(emptyState.Get(), empty);
  if (texts != nullptr) JourneyUIUtil::SetText(emptyText.Get(), texts->emptyStories);
  JourneyUIUtil::SetActive(strip.Get(), !empty);
  JourneyUIUtil::SetActive(details.Get(), !empty);
  JourneyCardStrip* s = strip.Get();
  if (s == nullptr) return;
  // Rebuilt in step with listed_: a null card still takes its slot, so that card i belongs to
  // story i.
  cards_.clear();
  const std::vector<JourneyStoryCard*> built = s->Build<JourneyStoryCard>(static_cast<int>(listed_.size()));
  for (std::size_t i = 0; i < built.size(); ++i) {
    cards_.emplace_back(built[i]);
    if (built[i] == nullptr) continue;
    const JourneyStoryDefinition* story = listed_[i];
    JourneyStoryCardModel model;
    model.story = story;
    model.number = db != nullptr ? db->DisplayNumberOf(story) : 0;
    // Uses the same rule as StateOf, so a card and the details panel agree on the state.
    model.state = R::GetStoryState(db, story, c->Progress());
    model.progress = R::GetStoryProgress(db, story, c->Progress());
    if (model.state == JourneyStoryState::Locked) {
      model.requirementText = JourneyUIUtil::FormatRequirement(R::GetStoryRequirement(db, story), texts);
    }
    built[i]->Bind(model, c->ThemeShared(), texts);
  }
  // The selection follows the story, not its position: if it moved from index 1 to 3, index 3 is
  // selected.
  int index = remembered != nullptr ? IndexOf(remembered) : -1;
  // If the story has left the list, the old position is kept as far as possible: with selected_ 4
  // and three stories left, min(4, 2) gives 2.
  if (index < 0 && selected_ >= 0 && !listed_.empty()) index = std::min(selected_, Count() - 1);
  if (index < 0 && !listed_.empty()) index = FirstEnterableIndex();
  // Cleared so that Select sees a change even when the index is the same; each refresh that ends
  // with a selection therefore invokes SelectionChanged.
  selected_ = -1;
  if (index >= 0) Select(index, false, false);
}

int JourneyStoryChaptersScreen::IndexOf(const JourneyStoryDefinition* story) const {
  auto it = std::find(listed_.begin(), listed_.end(), story);
  return it == listed_.end() ? -1 : static_cast<int>(it - listed_.begin());
}

// Prefers a story that is open and unfinished, then any that can be entered, then the first card.
// Only an empty list gives -1.
int JourneyStoryChaptersScreen::FirstEnterableIndex() const {
  for (int i = 0; i < Count(); ++i) {
    const JourneyStoryState state = StateOf(listed_[static_cast<std::size_t>(i)]);
    if (state == JourneyStoryState::Available || state == JourneyStoryState::InProgress) return i;
  }
  for (int i = 0; i < Count(); ++i) {
    if (R::CanEnterStory(StateOf(listed_[static_cast<std::size_t>(i)]))) return i;
  }
  return listed_.empty() ? -1 : 0;
}

const JourneyStoryDefinition* JourneyStoryChaptersScreen::SelectedStory() const {
  return selected_ >= 0 && selected_ < Count() ? listed_[static_cast<std::size_t>(selected_)] : nullptr;
}

// An index out of range is ignored and the selection stays. Choosing the current index again still
// updates strip and details but raises no event. Listeners run last, so they see the new selection
// in place.
void JourneyStoryChaptersScreen::Select(int index, bool animate, bool reveal) {
  if (index < 0 || index >= Count()) return;
  const int previous = selected_;
  selected_ = index;
  if (JourneyCardStrip* s = strip.Get()) s->SetSelected(index, animate, reveal);
  UpdateDetails();
  if (index != previous) SelectionChanged.Invoke(SelectedStory());
}

void JourneyStoryChaptersScreen::Move(int direction) {
  if (listed_.empty()) return;
  // Stops at the ends instead of wrapping: with three stories and index 2 selected, a step of +1
  // stays on 2.
  Select(std::clamp(selected_ + direction, 0, Count() - 1), true, true);
}

// The first click on a card selects it; a click on the card already selected acts as the main
// button.
void JourneyStoryChaptersScreen::OnCardClicked(int index) {
  if (index < 0 || index >= Count()) return;
  if (index != selected_) {
    Select(index, true, true);
  } else if (R::CanEnterStory(StateOf(SelectedStory()))) {
    PressMain();
  }
}

void JourneyStoryChaptersScreen::PressMain() {
  const JourneyStoryDefinition* story = SelectedStory();
  // The state is worked out at the moment of the press, so a caller need not check it beforehand.
  if (story != nullptr && R::CanEnterStory(StateOf(story))) EnterRequested.Invoke(story);
}

float JourneyStoryChaptersScreen::ScrollPosition() const {
  return strip ? strip->ScrollPosition() : 0.0f;
}

void JourneyStoryChaptersScreen::SetScrollPosition(float value) {
  if (JourneyCardStrip* s = strip.Get()) s->SetScrollPosition(value);
}

void JourneyStoryChaptersScreen::UpdateDetails() {
  JourneyScreenController* c = controller_.Get();
  const JourneyStoryDefinition* story = SelectedStory();
  if (!details || c == nullptr || story == nullptr) return;
  const JourneyDetailsModel model =
      BuildDetailsModel(c->Database(), story, StateOf(story), c->TextsOrDefault(), c->Theme(), maxRewards);
  // The model is a local, so the pointer passed to Show is valid only during this call.
  details->Show(&model, c->Theme());
}

// Static and free of screen state: the result depends on the arguments alone. The database and
// theme may be null; a null story gives a default model.
JourneyDetailsModel JourneyStoryChaptersScreen::BuildDetailsModel(const JourneyDatabase* database,
                                                                  const JourneyStoryDefinition* story,
                                                                  JourneyStoryState state, const JourneyUIText& texts,
                                                                  const JourneyTheme* theme, int maxRewards) {
  JourneyDetailsModel m;
  if (story == nullptr) return m;
  const bool comingSoon = state == JourneyStoryState::ComingSoon;
  const bool isLocked = state == JourneyStoryState::Locked;
  m.header = !story->cardLabelOverride.empty()
                 ? story->cardLabelOverride
                 : JourneyUIUtil::Format(texts.storyLabel, database != nullptr ? database->DisplayNumberOf(story) : 1);
  // Same untitled test as on the card, but here the shared coming-soon text takes the title's
  // place instead of hiding it.
  m.title = comingSoon && (story->title.empty() || story->title == "Coming Soon") ? texts.comingSoon : story->title;
  if (comingSoon || isLocked) {
    m.titleColor = theme != nullptr ? theme->textSecondary : engine::Color(0.5f, 0.5f, 0.5f, 1);
  } else {
    m.titleColor = story->overrideAccent ? story->accentColor
                   : theme != nullptr    ? theme->accent
                                         : engine::Color(1, 0, 0, 1);
  }
  m.art = story->ResolveDetailPicture();
  if (!m.art && comingSoon && theme != nullptr) m.art = theme->comingSoonArt;
  m.artStyle = story->detailPicture;
  m.dimArt = comingSoon || isLocked;
  m.hideRewards = comingSoon;
  m.description = comingSoon && story->description.empty() ? texts.comingSoonDetails : story->description;
  const int chapters = static_cast<int>(story->chapters.size());
  if (!comingSoon && chapters == 1) m.infoLine = texts.storyContainsOneChapter;
  // A story without chapters matches neither condition and gets no info line.
  if (!comingSoon && chapters > 1) m.infoLine = JourneyUIUtil::Format(texts.storyContainsChapters, chapters);
  m.rewards = JourneyUIUtil::AggregateForPreview(story->CollectRewards());
  // The cap counts entries after aggregation and is at least 1: with maxRewards 4, seven entries
  // become four; with 0, one remains.
  if (static_cast<int>(m.rewards.size()) > std::max(maxRewards, 1)) m.rewards.resize(std::max(maxRewards, 1));
  m.rewardsLabel = texts.possibleRewards;
  m.noRewardsLabel = comingSoon ? std::string() : texts.noRewards;
  if (isLocked) {
    m.locked = true;
    m.lockText = JourneyUIUtil::FormatRequirement(R::GetStoryRequirement(database, story), &texts);
    m.ctaLabel = texts.ctaLocked;
  } else if (comingSoon) {
    m.ctaLabel = texts.ctaComingSoon;
  } else {
    m.ctaLabel = texts.ctaEnterStory;
    // Set for every state other than Locked and ComingSoon; PressMain still applies CanEnterStory
    // before anything opens.
    m.ctaEnabled = true;
  }
  return m;
}

}  // namespace game
