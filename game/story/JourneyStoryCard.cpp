/*
 * Turns a story model into the visible state of one card. Bind first stores the theme and a copy
 * of the model, then fills label, title, art, progress, lock, teaser block and badge from them.
 * Locked and coming-soon stories share a dimmed look without progress. A later selection change
 * recolours the title alone, working from the model and theme that Bind left behind.
 */
#include "game/story/JourneyStoryCard.h"

#include "engine/data/Utf8Text.h"
#include "engine/ui/Text.h"
#include "game/story/JourneyArtImage.h"
#include "game/story/JourneyLockOverlay.h"
#include "game/story/JourneyProgressView.h"
#include "game/story/JourneyStoryDefinition.h"
#include "game/story/JourneyTheme.h"
#include "game/story/JourneyUIText.h"
#include "game/story/JourneyUIUtil.h"

namespace game {

namespace {

// The match is exact and case-sensitive: "Coming Soon" counts as untitled, "COMING SOON" does not.
bool UntitledTeaser(const JourneyStoryDefinition* story) {
  return story == nullptr || story->title.empty() || story->title == "Coming Soon";
}

}  // namespace

void JourneyStoryCard::Bind(const JourneyStoryCardModel& model, std::shared_ptr<const JourneyTheme> cardTheme,
                            const JourneyUIText* texts) {
  theme = std::move(cardTheme);
  model_ = model;
  const JourneyStoryDefinition* story = model.story;
  const bool comingSoon = model.state == JourneyStoryState::ComingSoon;
  const bool isLocked = model.state == JourneyStoryState::Locked;
  const bool dim = comingSoon || isLocked;
  if (story != nullptr && !story->cardLabelOverride.empty()) {
    JourneyUIUtil::SetText(label.Get(), story->cardLabelOverride);
  } else {
    JourneyUIUtil::SetText(label.Get(), JourneyUIUtil::Format(texts ? texts->storyLabel : "STORY {0}", model.number));
  }
  JourneyUIUtil::SetText(title.Get(), story != nullptr ? engine::Utf8Text::ToUpperInvariant(story->title) : "");
  if (JourneyArtImage* image = art.Get()) {
    std::shared_ptr<engine::Sprite> picture = story != nullptr ? story->ResolveCardPicture() : nullptr;
    // Only a coming-soon story without a picture takes the theme's teaser art; for other states a
    // null picture goes to the image, which also receives missingArt as its fallback.
    if (!picture && comingSoon && theme) picture = theme->comingSoonArt;
    image->Set(picture);
    image->ApplyPlacement(story != nullptr ? &story->cardStyle.picture : nullptr);
    if (theme) image->SetFallback(theme->missingArt);
    // With the theme's default values a locked card gets 0.38 and a coming-soon one 0.22; without
    // a theme the constants 0.4 and 0.25 apply.
    const float brightness = comingSoon ? (theme ? theme->comingSoonArtBrightness : 0.25f)
                             : isLocked ? (theme ? theme->lockedArtBrightness : 0.4f)
                                        : 1.0f;
    TintArt(image, brightness, dim);
  }
  if (JourneyProgressView* view = progress.Get()) {
    if (dim) {
      JourneyUIUtil::SetActive(view, false);
    } else {
      view->Set(model.progress, texts ? texts->progress : std::string("PROGRESS"));
    }
  }
  if (JourneyLockOverlay* lock = lockOverlay.Get()) {
    if (isLocked) {
      lock->Show(texts ? texts->locked : "LOCKED", model.requirementText, theme ? theme->lockIcon : nullptr);
    } else {
      lock->Hide();
    }
  }
  JourneyUIUtil::SetActive(comingSoonRoot.Get(), comingSoon);
  if (comingSoon) {
    JourneyUIUtil::SetText(comingSoonTitle.Get(), texts ? texts->comingSoon : "COMING SOON");
    // The story's own lines win over the shared default; with neither, the empty string replaces
    // whatever an earlier Bind wrote.
    const std::string lines = story != nullptr && !story->comingSoonText.empty() ? story->comingSoonText
                              : texts                                            ? texts->comingSoonDefaultLines
                                                                                 : "";
    JourneyUIUtil::SetText(comingSoonLines.Get(), lines);
  }
  JourneyUIUtil::SetActive(completedBadge.Get(), model.state == JourneyStoryState::Completed);
  // An untitled teaser hides its title, since the coming-soon block already shows a heading of its
  // own.
  JourneyUIUtil::SetActive(title.Get(), !(comingSoon && UntitledTeaser(story)));
  ApplyCardStyle(story != nullptr ? &story->cardStyle : nullptr, dim);
  ApplyTitleColor();
}

void JourneyStoryCard::OnSelectionChanged(bool) {
  ApplyTitleColor();
}

void JourneyStoryCard::ApplyTitleColor() {
  engine::Text* text = title.Get();
  if (text == nullptr || !theme) return;
  const JourneyStoryDefinition* story = model_.story;
  // Returns before Selected() is read, so selecting a dimmed card never gives its title the accent
  // colour.
  if (model_.state == JourneyStoryState::ComingSoon || model_.state == JourneyStoryState::Locked) {
    engine::Color c = theme->textSecondary;
    c.a = theme->lockedTextAlpha;
    text->SetColor(c);
    return;
  }
  // The two overrides are independent: a story may replace the selected colour, the normal colour,
  // both or neither.
  const engine::Color selectedColor = story != nullptr && story->overrideAccent ? story->accentColor : theme->accent;
  const engine::Color normal =
      story != nullptr && story->cardStyle.overrideTitleColor ? story->cardStyle.titleColor : theme->cardTitleNormal;
  text->SetColor(Selected() ? selectedColor : normal);
}

}  // namespace game
