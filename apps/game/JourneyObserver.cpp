#include "apps/game/JourneyObserver.h"

#include "engine/core/Engine.h"
#include "engine/core/FramePhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/presentation/Transcript.h"
#include "game/story/JourneyCardStrip.h"
#include "game/story/JourneyCurrencyCounter.h"
#include "game/story/JourneyDetailsPanel.h"
#include "game/story/JourneyLockOverlay.h"
#include "game/story/JourneyNoticePopup.h"
#include "game/story/JourneyPrimaryCTA.h"
#include "game/story/JourneyProgressView.h"
#include "game/story/JourneyScreenController.h"
#include "game/story/JourneyStoryCard.h"
#include "game/story/JourneyStoryChaptersScreen.h"
#include "game/story/JourneyTopBar.h"

namespace runner {

namespace {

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
  line += ", " + game::JourneyEnumText(card.Model().state);
  if (card.lockOverlay && card.lockOverlay->GetGameObject().ActiveInHierarchy()) {
    line += ", " + Read(card.lockOverlay->requirement);
  } else if (card.progress && card.progress->GetGameObject().ActiveInHierarchy()) {
    line += ", progress " + Read(card.progress->valueText);
  }
  return line;
}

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
  loadedListener_ = engine::SceneManager::AddSceneLoadedListener(
      [this](const engine::Scene&, engine::LoadSceneMode) { search_ = true; });
  frameHook_ = engine::Engine::AddPhaseHook(engine::FramePhase::EndOfFrame, [this] { Frame(); });
}

JourneyObserver::~JourneyObserver() {
  engine::SceneManager::RemoveSceneLoadedListener(loadedListener_);
  engine::Engine::RemovePhaseHook(frameHook_);
}

void JourneyObserver::Frame() {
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
  }
  const game::JourneyScreenController* c = controller_.Get();
  if (c == nullptr) return;
  if (const game::JourneyStoryChaptersScreen* list = c->storyScreen.Get()) {
    if (const game::JourneyCardStrip* strip = list->strip.Get()) {
      std::vector<std::string> cards;
      for (const auto& ref : strip->Cards()) {
        const auto* card = dynamic_cast<const game::JourneyStoryCard*>(ref.Get());
        if (card != nullptr && card->GetGameObject().ActiveInHierarchy()) cards.push_back(Card(*card));
      }
      for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i >= cards_.size() || cards_[i] != cards[i]) Add("card " + cards[i]);
      }
      cards_ = cards;
      auto shown = [](const engine::Ref<engine::Button>& b) { return b && b->GetGameObject().ActiveSelf(); };
      // The strip lays its cards out over the scene's first frames.
      if (!cards.empty() && ++framesShown_ > 2) {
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
      details_ = details;
    }
  }
  if (const game::JourneyTopBar* bar = c->topBar.Get()) {
    std::vector<std::string> counters;
    for (const auto& ref : bar->counters) {
      if (const game::JourneyCurrencyCounter* counter = ref.Get()) {
        const std::string value = Read(counter->valueText);
        if (!value.empty()) counters.push_back(counter->GetGameObject().Name() + " " + value);
      }
    }
    for (std::size_t i = 0; i < counters.size(); ++i) {
      if (i >= counters_.size() || counters_[i] != counters[i]) Add("counter " + counters[i]);
    }
    counters_ = counters;
  }
  const std::string badge = c->dataBadge && c->dataBadge->ActiveInHierarchy() ? Read(c->dataBadgeText) : "";
  if (badge != badge_ && !badge.empty()) Add("badge " + badge);
  badge_ = badge;
  if (const game::JourneyNoticePopup* n = c->notice.Get()) {
    std::string notice;
    if (n->IsOpen()) {
      notice = Read(n->title) + " | " + Read(n->body) + " | " + Read(n->detail);
      if (n->simulateWinButton && n->simulateWinButton->GetGameObject().ActiveSelf()) notice += " | simulate win";
      if (n->simulateLossButton && n->simulateLossButton->GetGameObject().ActiveSelf()) notice += " | simulate loss";
    }
    if (notice != notice_) Add(notice.empty() ? "notice closed" : "notice " + notice);
    notice_ = notice;
    const std::string toast = n->toastRoot && n->toastRoot->ActiveInHierarchy() ? Read(n->toastText) : "";
    if (toast != toast_ && !toast.empty()) Add("toast " + toast);
    toast_ = toast;
  }
}

}  // namespace runner
