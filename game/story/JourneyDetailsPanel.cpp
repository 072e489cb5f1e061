/*
 * Copies a details model into the panel's widgets, skipping those that are not assigned, and fades
 * the content in when the title has changed. Show writes all content first and starts the fade
 * last; OnDisable ends a running fade.
 */
#include "game/story/JourneyDetailsPanel.h"

#include "engine/data/Utf8Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/story/JourneyArtImage.h"
#include "game/story/JourneyDetailsModel.h"
#include "game/story/JourneyLockOverlay.h"
#include "game/story/JourneyPrimaryCTA.h"
#include "game/story/JourneyProgressView.h"
#include "game/story/JourneyRewardRow.h"
#include "game/story/JourneyTheme.h"
#include "game/story/JourneyUIUtil.h"

namespace game {

void JourneyDetailsPanel::Show(const JourneyDetailsModel* m, const JourneyTheme* theme) {
  if (m == nullptr) return;
  // Compares the title as given, before upper-casing. It is remembered even if no fade can run, so
  // showing the same title again later does not fade.
  const bool changed = lastTitle != m->title;
  lastTitle = m->title;
  if (JourneyArtImage* image = art.Get()) {
    image->Set(m->art);
    image->ApplyPlacement(m->artStyle ? &*m->artStyle : nullptr);
    if (theme != nullptr) image->SetFallback(theme->missingArt);
    // Dimmed art is a little brighter than the theme's locked brightness: 0.4 there gives 0.55
    // here, the value also used without a theme.
    const float x = theme != nullptr ? theme->lockedArtBrightness + 0.15f : 0.55f;
    image->SetColor(m->dimArt ? engine::Color(x, x, x, 1) : engine::Color(1, 1, 1, 1));
  }
  JourneyUIUtil::SetText(headerLabel.Get(), m->header.value_or(""));
  if (engine::Text* t = title.Get()) {
    t->SetText(engine::Utf8Text::ToUpperInvariant(m->title.value_or("")));
    t->SetColor(m->titleColor);
  }
  JourneyUIUtil::SetText(description.Get(), m->description);
  JourneyUIUtil::SetText(infoLine.Get(), m->infoLine);
  JourneyUIUtil::SetActive(infoLine.Get(), !m->infoLine.empty());
  JourneyUIUtil::SetActive(infoDivider.Get(), !m->infoLine.empty());
  if (JourneyProgressView* view = progress.Get()) {
    JourneyUIUtil::SetActive(view, m->showProgress);
    if (m->showProgress) view->Set(m->progress, m->progressLabel);
  }
  if (JourneyRewardRow* row = rewards.Get()) {
    JourneyUIUtil::SetActive(row, !m->hideRewards);
    if (!m->hideRewards) row->Set(m->rewards, theme, m->rewardsLabel, m->noRewardsLabel);
  }
  if (JourneyPrimaryCTA* button = cta.Get()) {
    button->ApplyTheme(theme);
    button->Set(m->ctaLabel, m->ctaEnabled, true);
  }
  if (JourneyLockOverlay* lock = lockInfo.Get()) {
    if (m->locked && !m->lockText.empty()) {
      lock->Show("", m->lockText, theme != nullptr ? theme->lockIcon : nullptr);
    } else {
      lock->Hide();
    }
  }
  engine::CanvasGroup* group = contentGroup.Get();
  // The fade runs as a routine on this component, so it starts only while the panel is enabled and
  // active; otherwise the alpha is left alone.
  if (changed && group != nullptr && Enabled() && GetGameObject().ActiveInHierarchy() && changeFade > 0.0f) {
    group->SetAlpha(0.25f);
    JourneyUIUtil::Restart(this, fade_, JourneyUIUtil::TweenAlpha(group, 1.0f, changeFade));
  }
}

void JourneyDetailsPanel::OnDisable() {
  JourneyUIUtil::Stop(this, fade_);
  // Without this a fade cut short would leave the content half transparent, as showing the same
  // title again starts no new one.
  if (engine::CanvasGroup* group = contentGroup.Get()) group->SetAlpha(1.0f);
}

}  // namespace game
