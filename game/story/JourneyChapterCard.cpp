/*
 * Fills a chapter card's widgets from a model and a theme, and recolours its title as selection
 * changes. Bind stores both inputs, then sets text, art, category, lock, badge, progress and
 * coming-soon parts from the chapter's state, and ends with the card style and title colour. Parts
 * tied to one state are switched off as well as on, so a card bound again to another chapter does
 * not keep them. A later selection change runs the title step alone, on the stored model.
 */
#include "game/story/JourneyChapterCard.h"

#include "engine/data/Utf8Text.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/story/JourneyArtImage.h"
#include "game/story/JourneyChapterDefinition.h"
#include "game/story/JourneyProgressView.h"
#include "game/story/JourneyTheme.h"
#include "game/story/JourneyUIText.h"
#include "game/story/JourneyUIUtil.h"

namespace game {

namespace {

// ComingSoon and Locked share the muted look: grey icon, muted category text and a title that
// ignores selection.
bool Dim(JourneyChapterState state) {
  return state == JourneyChapterState::ComingSoon || state == JourneyChapterState::Locked;
}

}  // namespace

void JourneyChapterCard::Bind(const JourneyChapterCardModel& model, std::shared_ptr<const JourneyTheme> cardTheme,
                              const JourneyUIText* texts) {
  // Theme and model are stored first because ApplyTitleColor reads them at the end of Bind and
  // again on selection changes. The stored model holds a raw chapter pointer, so the chapter must
  // stay alive for as long as the card is bound to it.
  theme = std::move(cardTheme);
  model_ = model;
  const JourneyChapterDefinition* chapter = model.chapter;
  const JourneyChapterState state = model.state;
  const bool dim = Dim(state);
  // A chapter's own label replaces the numbered one; without an override or texts, number 3 gives
  // "CHAPTER 3".
  if (chapter == nullptr || chapter->cardLabelOverride.empty()) {
    JourneyUIUtil::SetText(label.Get(),
                           JourneyUIUtil::Format(texts ? texts->chapterLabel : "CHAPTER {0}", model.number));
  } else {
    JourneyUIUtil::SetText(label.Get(), chapter->cardLabelOverride);
  }
  JourneyUIUtil::SetText(title.Get(), chapter != nullptr ? engine::Utf8Text::ToUpperInvariant(chapter->title) : "");
  if (JourneyArtImage* image = art.Get()) {
    image->Set(chapter != nullptr ? chapter->ResolveCardPicture(model.story) : nullptr);
    image->ApplyPlacement(chapter != nullptr ? &chapter->cardStyle.picture : nullptr);
    if (theme) image->SetFallback(theme->missingArt);
    // Without a theme, ComingSoon art drops to 0.25 and Locked art to 0.4; the other states keep
    // full brightness.
    const float brightness = state == JourneyChapterState::ComingSoon ? (theme ? theme->comingSoonArtBrightness : 0.25f)
                             : state == JourneyChapterState::Locked   ? (theme ? theme->lockedArtBrightness : 0.4f)
                                                                      : 1.0f;
    TintArt(image, brightness, dim);
  }
  if (engine::Image* icon = categoryIcon.Get()) {
    const bool own = chapter != nullptr && chapter->categoryIcon != nullptr;
    std::shared_ptr<engine::Sprite> sprite = own ? chapter->categoryIcon
                                             : chapter != nullptr && theme != nullptr
                                                 ? theme->GetCategoryIcon(chapter->category)
                                                 : nullptr;
    icon->SetSprite(sprite);
    icon->SetPreserveAspect(true);
    // With neither an own icon nor one from the theme, the image is disabled so that no blank
    // rectangle is drawn.
    icon->SetEnabled(sprite != nullptr);
    if (dim) {
      icon->SetColor({0.55f, 0.55f, 0.55f, 0.8f});
    } else {
      // A chapter's own icon keeps its colours under white, while the shared theme icon takes the
      // tint of its category.
      icon->SetColor(own || !theme || chapter == nullptr ? engine::Color(1, 1, 1, 1)
                                                         : theme->GetCategoryTint(chapter->category));
    }
  }
  if (engine::Text* text = categoryText.Get()) {
    JourneyUIUtil::SetText(text, chapter != nullptr ? engine::Utf8Text::ToUpperInvariant(chapter->categoryLabel) : "");
    if (theme) text->SetColor(dim ? theme->textMuted : theme->textPrimary);
  }
  if (engine::Image* lock = lockIcon.Get()) {
    JourneyUIUtil::SetActive(lock, state == JourneyChapterState::Locked);
    if (theme && theme->lockIcon) lock->SetSprite(theme->lockIcon);
  }
  JourneyUIUtil::SetActive(completedBadge.Get(), state == JourneyChapterState::Completed);
  if (JourneyProgressView* view = progress.Get()) {
    const bool inProgress = state == JourneyChapterState::InProgress;
    JourneyUIUtil::SetActive(view, inProgress);
    // Progress is written just for InProgress; in other states the hidden view keeps its old
    // numbers until the next such Bind.
    if (inProgress) view->Set(model.progress, std::nullopt);
  }
  JourneyUIUtil::SetActive(comingSoonRoot.Get(), state == JourneyChapterState::ComingSoon);
  if (state == JourneyChapterState::ComingSoon) {
    JourneyUIUtil::SetText(comingSoonTitle.Get(), texts ? texts->comingSoon : "COMING SOON");
  }
  ApplyCardStyle(chapter != nullptr ? &chapter->cardStyle : nullptr, dim);
  ApplyTitleColor();
}

void JourneyChapterCard::OnSelectionChanged(bool) {
  ApplyTitleColor();
}

void JourneyChapterCard::ApplyTitleColor() {
  engine::Text* text = title.Get();
  if (text == nullptr || !theme) return;
  // The dim state is tested before selection, so a selected Locked card still has the muted title.
  if (Dim(model_.state)) {
    engine::Color c = theme->textSecondary;
    c.a = theme->lockedTextAlpha;
    text->SetColor(c);
    return;
  }
  const JourneyChapterDefinition* chapter = model_.chapter;
  // For an open chapter the order is: accent when selected, then the card style's title colour,
  // then the chapter's own accent, then the theme's normal colour. A chapter with both overrides
  // thus shows titleColor at rest and accentColor when selected.
  const bool ownAccent = chapter != nullptr && chapter->overrideAccent;
  const engine::Color accent = ownAccent ? chapter->accentColor : theme->accent;
  if (Selected()) {
    text->SetColor(accent);
  } else if (chapter != nullptr && chapter->cardStyle.overrideTitleColor) {
    text->SetColor(chapter->cardStyle.titleColor);
  } else {
    text->SetColor(ownAccent ? accent : theme->cardTitleNormal);
  }
}

}  // namespace game
