/*
 * Shows a story's protagonist, or a placeholder, and keeps the name plate in step with it. The
 * plate is visible only while plateWanted, the screen's wish, and hasName, set by the story shown,
 * both hold. Either change goes through ApplyPlate, which switches the plate at once or hands it
 * to the FadePlate routine. plateFade_ holds the running fade, so a newer change can replace or
 * stop it.
 */
#include "game/story/JourneyHeroFighterView.h"

#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/data/Utf8Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/story/JourneyStoryDefinition.h"
#include "game/story/JourneyTheme.h"
#include "game/story/JourneyUIText.h"
#include "game/story/JourneyUIUtil.h"

namespace game {

void JourneyHeroFighterView::ShowStoryFighter(const JourneyStoryDefinition* story,
                                              std::shared_ptr<const JourneyUIText> storyTexts,
                                              const JourneyTheme* theme) {
  shownStory_ = story;
  SetTexts(std::move(storyTexts));
  const JourneyCharacterRef* hero = story != nullptr ? &story->protagonist : nullptr;
  std::string name;
  std::string role;
  if (hero != nullptr && (hero->HasModel() || hero->presentationImage || hero->ResolvePortrait())) {
    Show(hero);
    name = hero->ResolveDisplayName();
    // An empty name hides the plate even though the fighter itself is shown.
    hasName = !name.empty();
    role = hero->roleLabel;
  } else {
    ShowPlaceholder(theme != nullptr ? theme->comingSoonArt : nullptr, placeholderTint, "");
    if (hero != nullptr) {
      name = hero->ResolveDisplayName();
      role = hero->roleLabel;
    }
    // The texts are still filled from the protagonist, but the plate stays hidden over a
    // placeholder.
    hasName = false;
  }
  if (role.empty()) role = texts ? texts->storyFighter : "STORY FIGHTER";
  JourneyUIUtil::SetText(roleLabel.Get(), engine::Utf8Text::ToUpperInvariant(role));
  JourneyUIUtil::SetText(nameText.Get(), engine::Utf8Text::ToUpperInvariant(name));
  const std::string nickname = hero != nullptr ? engine::Utf8Text::ToUpperInvariant(hero->nickname) : "";
  JourneyUIUtil::SetText(nicknameText.Get(), nickname);
  JourneyUIUtil::SetActive(nicknameText.Get(), !nickname.empty());
  // Without animation, a fade begun for the previous story is stopped and the plate matches the
  // new one immediately.
  ApplyPlate(false);
}

void JourneyHeroFighterView::SetNamePlateVisible(bool visible, bool animate) {
  plateWanted = visible;
  ApplyPlate(animate);
}

void JourneyHeroFighterView::ApplyPlate(bool animate) {
  engine::GameObject* plate = namePlate.Get();
  if (plate == nullptr) return;
  const bool visible = plateWanted && hasName;
  engine::CanvasGroup* plateGroup = namePlateGroup.Get();
  if (plateGroup != nullptr && animate && Enabled() && GetGameObject().ActiveInHierarchy()) {
    // Fading in needs an active plate from the first frame; when fading out, FadePlate deactivates
    // it at the end.
    if (visible) JourneyUIUtil::SetActive(plate, true);
    JourneyUIUtil::Restart(this, plateFade_, FadePlate(visible));
    return;
  }
  JourneyUIUtil::Stop(this, plateFade_);
  JourneyUIUtil::SetActive(plate, visible);
  if (plateGroup != nullptr) plateGroup->SetAlpha(visible ? 1.0f : 0.0f);
}

engine::Routine JourneyHeroFighterView::FadePlate(bool visible) {
  engine::Ref<engine::CanvasGroup> plateGroup = namePlateGroup;
  // Starting at the current alpha avoids a jump when a fade is reversed: cut off at 0.4, a
  // fade-out runs from 0.4 to 0.
  const float from = plateGroup ? plateGroup->Alpha() : 0.0f;
  const float to = visible ? 1.0f : 0.0f;
  // A duration of 0 skips the loop, and with it the division by namePlateFade. The group is
  // checked again after each wait because it may be gone by then.
  for (float elapsed = 0.0f; elapsed < namePlateFade && plateGroup;) {
    co_await engine::NextFrame();
    elapsed += engine::Time::UnscaledDeltaTime();
    if (plateGroup) plateGroup->SetAlpha(from + (to - from) * JourneyUIUtil::EaseOut(elapsed / namePlateFade));
  }
  if (plateGroup) plateGroup->SetAlpha(to);
  // Reads the current flags, not the parameter, so a plate wanted again since the start stays
  // active.
  if (!plateWanted || !hasName) JourneyUIUtil::SetActive(namePlate.Get(), false);
  plateFade_ = {};
}

void JourneyHeroFighterView::OnDisable() {
  JourneyCharacterViewBase::OnDisable();
  plateFade_ = {};
  // A fade cut short would leave the alpha part way, so it jumps to its end value.
  if (engine::CanvasGroup* plateGroup = namePlateGroup.Get())
    plateGroup->SetAlpha(plateWanted && hasName ? 1.0f : 0.0f);
}

}  // namespace game
