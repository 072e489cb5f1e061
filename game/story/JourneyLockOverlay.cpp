/*
 * Fills and shows the lock notice, or hides it, by switching its own object. Show activates the
 * object first, then turns off each part that has nothing to display.
 */
#include "game/story/JourneyLockOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/story/JourneyUIUtil.h"

namespace game {

void JourneyLockOverlay::Show(const std::string& titleText, const std::string& requirementText,
                              std::shared_ptr<engine::Sprite> lockSprite) {
  JourneyUIUtil::SetActive(&GetGameObject(), true);
  if (engine::Image* image = icon.Get()) {
    if (lockSprite) image->SetSprite(std::move(lockSprite));
    // A null lockSprite keeps the icon's present sprite; the image is disabled when it has none at
    // all.
    image->SetEnabled(image->GetSprite() != nullptr);
  }
  JourneyUIUtil::SetText(title.Get(), titleText);
  JourneyUIUtil::SetActive(title.Get(), !titleText.empty());
  JourneyUIUtil::SetText(requirement.Get(), requirementText);
  JourneyUIUtil::SetActive(requirement.Get(), !requirementText.empty());
}

void JourneyLockOverlay::Hide() {
  JourneyUIUtil::SetActive(&GetGameObject(), false);
}

}  // namespace game
