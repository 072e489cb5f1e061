/*
 * Turns the story screens into transcript lines, writing a line when the text built for a part
 * differs from the one remembered for it. The constructor hooks scene loads and the end of the
 * frame; a load only raises search_, and the next Frame looks up the screen controller and forgets
 * the old scene's texts. Frame then goes from that controller to the story list, the chapter
 * screen, the hero, the counters, the badge and the notices. The small helpers build the texts
 * from labels and card models, and the remembered members carry them from one frame to the next.
 */
#include "apps/game/JourneyObserver.h"

#include "engine/core/Engine.h"
#include "engine/core/FramePhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/common/Transcript.h"
#include "game/story/JourneyArtImage.h"
#include "game/story/JourneyCardStrip.h"
#include "game/story/JourneyChapterCard.h"
#include "game/story/JourneyCurrencyCounter.h"
#include "game/story/JourneyDetailsPanel.h"
#include "game/story/JourneyHeroFighterView.h"
#include "game/story/JourneyLockOverlay.h"
#include "game/story/JourneyNarrativeCharacterView.h"
#include "game/story/JourneyNoticePopup.h"
#include "game/story/JourneyPrimaryCTA.h"
#include "game/story/JourneyProgressView.h"
#include "game/story/JourneyScreenController.h"
#include "game/story/JourneySelectedFighterStoryScreen.h"
#include "game/story/JourneyStoryCard.h"
#include "game/story/JourneyStoryChaptersScreen.h"
#include "game/story/JourneyStoryDefinition.h"
#include "game/story/JourneyTopBar.h"

namespace runner {

namespace {

// A missing label and one hidden in the hierarchy both read as empty, so callers can take an empty
// result as "the player sees nothing here".
std::string Read(const engine::Ref<engine::Text>& label) {
  const engine::Text* text = label.Get();
  return text != nullptr && text->GetGameObject().ActiveInHierarchy() ? text->GetText() : "";
}

void Add(const std::string& line) {
  game::Transcript::Current().Add("Story: " + line);
}

// "STORY 2 THE IRON ROAD, Locked, COMPLETE STORY 1" or "..., InProgress, progress 4/6".
std::string Card(const game::JourneyStoryCard& card) {
  std::string line = Read(card.label);
  if (const std::string title = Read(card.title); !title.empty()) line += " " + title;
  // The state comes from the card's model, while the number and title come from the labels on
  // show.
  line += ", " + game::JourneyEnumText(card.Model().state);
  // The lock is tried first, so a card showing both its lock and its progress reports just the
  // lock's requirement.
  if (card.lockOverlay && card.lockOverlay->GetGameObject().ActiveInHierarchy()) {
    line += ", " + Read(card.lockOverlay->requirement);
  } else if (card.progress && card.progress->GetGameObject().ActiveInHierarchy()) {
    line += ", progress " + Read(card.progress->valueText);
  }
  return line;
}

// "CHAPTER 2 THE CLOSED GYM, InProgress, progress 1/4" or "CHAPTER 3 TITLE SHOT, ComingSoon".
std::string Card(const game::JourneyChapterCard& card) {
  std::string line = Read(card.label);
  if (const std::string title = Read(card.title); !title.empty()) line += " " + title;
  line += ", " + game::JourneyEnumText(card.Model().state);
  // The order is the reverse of a story card's: visible progress wins, and the requirement, taken
  // from the model and not from a label, fills in when there is no progress on show.
  if (card.progress && card.progress->GetGameObject().ActiveInHierarchy()) {
    line += ", progress " + Read(card.progress->valueText);
  } else if (!card.Model().requirementText.empty()) {
    line += ", " + card.Model().requirementText;
  }
  return line;
}

// Lines for the cards that changed since the last frame.
template <typename T>
void Cards(const game::JourneyCardStrip& strip, const std::string& prefix, std::vector<std::string>& seen) {
  // Only active cards are collected, so an index here is a place among the visible cards, not a
  // slot of the strip. If the first of three cards hides, the other two move up a place and are
  // written again under their new places.
  std::vector<std::string> cards;
  for (const auto& ref : strip.Cards()) {
    // The cast gives null for an empty reference and for a card of another type, and both are
    // skipped.
    const auto* card = dynamic_cast<const T*>(ref.Get());
    if (card != nullptr && card->GetGameObject().ActiveInHierarchy()) cards.push_back(Card(*card));
  }
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // With two cards seen and three now, the third has no old text to compare with and is written
    // as new. A card that goes away writes nothing.
    if (i >= seen.size() || seen[i] != cards[i]) Add(prefix + cards[i]);
  }
  // Stored even when empty, so once the cards have been hidden for a frame they are all written
  // again when they return.
  seen = cards;
}

// Who a character view shows: "live Ricky Valdez", "picture Ricky Valdez" or "none".
std::string Presence(const game::JourneyCharacterViewBase& view) {
  // An enabled live image counts only once it has a texture; until then the view may still report
  // its picture.
  const bool live = view.liveImage && view.liveImage->Enabled() && view.liveImage->GetTexture() != nullptr &&
                    view.GetGameObject().ActiveInHierarchy();
  const bool picture =
      view.image && view.image->Enabled() && view.image->HasArt() && view.GetGameObject().ActiveInHierarchy();
  const std::string who = view.Current() ? view.Current()->ResolveDisplayName() : "";
  if (live) return "live " + who;
  if (picture) return "picture " + who;
  return "none";
}

// The lock text is quoted and kept even when there is no lock, giving lock "", so each details
// line has the same layout. The button part is left out when the panel has no main button.
std::string Details(const game::JourneyDetailsPanel& d) {
  std::string line = Read(d.headerLabel) + " " + Read(d.title);
  const std::string lock =
      d.lockInfo && d.lockInfo->GetGameObject().ActiveInHierarchy() ? Read(d.lockInfo->requirement) : "";
  line += ", lock \"" + lock + "\"";
  if (const game::JourneyPrimaryCTA* cta = d.cta.Get()) {
    line += ", button " + Read(cta->label) + (cta->interactable ? " on" : " off");
  }
  return line;
}

}  // namespace

JourneyObserver::JourneyObserver() {
  // Both callbacks capture this, which is why the class can't be copied and why the destructor has
  // to take them off again. The load listener only sets the flag; the lookup itself waits for the
  // end of a frame.
  loadedListener_ = engine::SceneManager::AddSceneLoadedListener(
      [this](const engine::Scene&, engine::LoadSceneMode) { search_ = true; });
  frameHook_ = engine::Engine::AddPhaseHook(engine::FramePhase::EndOfFrame, [this] { Frame(); });
}

// Both registrations must go before the members do, or a later scene load or frame would call into
// a destroyed observer.
JourneyObserver::~JourneyObserver() {
  engine::SceneManager::RemoveSceneLoadedListener(loadedListener_);
  engine::Engine::RemovePhaseHook(frameHook_);
}

void JourneyObserver::Frame() {
  // search_ starts out true, so the first frame looks for the controller even when no load was
  // heard. Forgetting the texts makes the new scene report its parts afresh, even where they read
  // the same as before.
  if (search_) {
    search_ = false;
    controller_ = engine::Object::FindObjectOfType<game::JourneyScreenController>(true);
    cards_.clear();
    details_.clear();
    arrows_.clear();
    framesShown_ = 0;
    counters_.clear();
    badge_.clear();
    notice_.clear();
    toast_.clear();
    screen_.clear();
    chapterCards_.clear();
    chapterDetails_.clear();
    mentor_.clear();
    hero_.clear();
  }
  const game::JourneyScreenController* c = controller_.Get();
  // Scenes without the story screens stop here, and no new search is made until another scene
  // loads.
  if (c == nullptr) return;
  if (const game::JourneyStoryChaptersScreen* list = c->storyScreen.Get()) {
    if (const game::JourneyCardStrip* strip = list->strip.Get()) {
      Cards<game::JourneyStoryCard>(*strip, "card ", cards_);
      const std::vector<std::string>& cards = cards_;
      // This asks for the button's own active flag, not the hierarchy's, so hiding a parent of the
      // strip does not turn the arrows to "off".
      auto shown = [](const engine::Ref<engine::Button>& b) { return b && b->GetGameObject().ActiveSelf(); };
      // The strip lays its cards out over the scene's first frames.
      if (!cards.empty() && ++framesShown_ > 2) {
        // The count grows only in frames with visible cards and must pass 2, so the arrows are
        // first read on the third such frame.
        const std::string arrows = std::string("arrows: previous ") + (shown(strip->previousButton) ? "on" : "off") +
                                   ", next " + (shown(strip->nextButton) ? "on" : "off");
        if (arrows != arrows_) Add(arrows);
        arrows_ = arrows;
      }
    }
    if (const game::JourneyDetailsPanel* d = list->details.Get();
        d != nullptr && d->GetGameObject().ActiveInHierarchy() && list->SelectedStory() != nullptr) {
      const std::string details = Details(*d);
      if (details != details_) Add("details " + details);
      // Updated only while the panel is visible with a story selected. Hiding the panel and
      // showing it again with the same text therefore writes nothing.
      details_ = details;
    }
  }
  const bool onChapters = c->ActiveScreen() == game::JourneyScreenController::StartScreen::SelectedFighterStory;
  const game::JourneySelectedFighterStoryScreen* chapters = c->chapterScreen.Get();
  // The chapter screen is named only when it is active and has a story; in the other cases the
  // line falls back to "story list".
  const std::string screen = onChapters && chapters != nullptr && chapters->Story() != nullptr
                                 ? "chapters of " + chapters->Story()->title
                                 : "story list";
  // Moving to another screen or another story drops the chapter texts, so the cards and details
  // are written in full under the new screen line.
  if (screen != screen_) {
    Add("screen " + screen);
    chapterCards_.clear();
    chapterDetails_.clear();
  }
  screen_ = screen;
  if (onChapters && chapters != nullptr && chapters->GetGameObject().ActiveInHierarchy()) {
    if (const game::JourneyCardStrip* strip = chapters->strip.Get()) {
      Cards<game::JourneyChapterCard>(*strip, "chapter card ", chapterCards_);
    }
    const game::JourneyDetailsPanel* d = chapters->details.Get();
    const int selected = chapters->SelectedIndex();
    // The selected index may be negative or past the cards, and its slot may be empty, so all
    // three are checked before the card is used.
    if (d != nullptr && d->GetGameObject().ActiveInHierarchy() && selected >= 0 &&
        selected < static_cast<int>(chapters->Cards().size()) && chapters->Cards()[selected]) {
      const game::JourneyChapterCard& card = *chapters->Cards()[static_cast<std::size_t>(selected)];
      // The state is added from the selected card's model, because the panel's own text does not
      // include it.
      std::string details = Details(*d) + ", " + game::JourneyEnumText(card.Model().state);
      if (d->progress && d->progress->GetGameObject().ActiveInHierarchy()) {
        details += ", progress " + Read(d->progress->valueText);
      }
      if (details != chapterDetails_) Add("chapter details " + details);
      chapterDetails_ = details;
    }
    if (const game::JourneyNarrativeCharacterView* mentor = chapters->narrativeView.Get()) {
      // "hidden" means the view has no content, while "none" from Presence means it has content
      // but neither image is on show.
      const std::string line = mentor->HasContent() ? Presence(*mentor) : "hidden";
      if (line != mentor_) Add("mentor " + line);
      mentor_ = line;
    }
  }
  if (const game::JourneyHeroFighterView* hero = c->hero.Get()) {
    const std::string line = Presence(*hero);
    if (line != hero_) Add("hero " + line);
    hero_ = line;
  }
  if (const game::JourneyTopBar* bar = c->topBar.Get()) {
    std::vector<std::string> counters;
    for (const auto& ref : bar->counters) {
      if (const game::JourneyCurrencyCounter* counter = ref.Get()) {
        const std::string value = Read(counter->valueText);
        // An unreadable counter is skipped, so the ones after it move up a place and may be
        // written again. The object's name tells which counter a value belongs to.
        if (!value.empty()) counters.push_back(counter->GetGameObject().Name() + " " + value);
      }
    }
    for (std::size_t i = 0; i < counters.size(); ++i) {
      if (i >= counters_.size() || counters_[i] != counters[i]) Add("counter " + counters[i]);
    }
    counters_ = counters;
  }
  const std::string badge = c->dataBadge && c->dataBadge->ActiveInHierarchy() ? Read(c->dataBadgeText) : "";
  // A badge that disappears writes no line but clears the memory, so the same badge is reported
  // again when it returns.
  if (badge != badge_ && !badge.empty()) Add("badge " + badge);
  badge_ = badge;
  if (const game::JourneyNoticePopup* n = c->notice.Get()) {
    std::string notice;
    if (n->IsOpen()) {
      notice = Read(n->title) + " | " + Read(n->body) + " | " + Read(n->detail);
      if (n->simulateWinButton && n->simulateWinButton->GetGameObject().ActiveSelf()) notice += " | simulate win";
      if (n->simulateLossButton && n->simulateLossButton->GetGameObject().ActiveSelf()) notice += " | simulate loss";
    }
    // Closing is reported too, unlike for the badge. The memory starts empty, so "notice closed"
    // can only follow a notice that was seen open.
    if (notice != notice_) Add(notice.empty() ? "notice closed" : "notice " + notice);
    notice_ = notice;
    const std::string toast = n->toastRoot && n->toastRoot->ActiveInHierarchy() ? Read(n->toastText) : "";
    // A toast is written once while it stays up with the same text; it must be gone for a frame
    // before that text can be written again.
    if (toast != toast_ && !toast.empty()) Add("toast " + toast);
    toast_ = toast;
  }
}

}  // namespace runner
