#include "game/story/JourneySelectedFighterStoryScreen.h"

#include "game/story/JourneyCardStrip.h"
#include "game/story/JourneyScreenController.h"
#include "game/story/JourneyStoryDefinition.h"

namespace game {

void JourneySelectedFighterStoryScreen::Setup(JourneyScreenController* controller) {
  controller_ = controller;
}

void JourneySelectedFighterStoryScreen::Open(const JourneyStoryDefinition* story, const std::string& chapterId) {
  story_ = story;
  selected_ = -1;
  Refresh(chapterId);
}

void JourneySelectedFighterStoryScreen::Refresh(const std::string&) {}

void JourneySelectedFighterStoryScreen::Select(int, bool, bool) {}

void JourneySelectedFighterStoryScreen::Move(int) {}

void JourneySelectedFighterStoryScreen::PressMain() {}

const JourneyChapterDefinition* JourneySelectedFighterStoryScreen::SelectedChapter() const {
  if (story_ == nullptr || selected_ < 0 || selected_ >= static_cast<int>(story_->chapters.size())) return nullptr;
  return story_->chapters[static_cast<std::size_t>(selected_)].get();
}

float JourneySelectedFighterStoryScreen::ScrollPosition() const {
  return strip ? strip->ScrollPosition() : 0.0f;
}

void JourneySelectedFighterStoryScreen::SetScrollPosition(float value) {
  if (JourneyCardStrip* s = strip.Get()) s->SetScrollPosition(value);
}

}  // namespace game
