#include "game/story/JourneyHeroFighterView.h"

#include "game/story/JourneyStoryDefinition.h"

namespace game {

void JourneyHeroFighterView::ShowStoryFighter(const JourneyStoryDefinition* story,
                                              std::shared_ptr<const JourneyUIText> storyTexts, const JourneyTheme*) {
  shownStory_ = story;
  if (storyTexts) SetTexts(std::move(storyTexts));
  Show(story != nullptr ? &story->protagonist : nullptr);
}

void JourneyHeroFighterView::SetNamePlateVisible(bool, bool) {}

void JourneyHeroFighterView::ApplyPlate(bool) {}

}  // namespace game
