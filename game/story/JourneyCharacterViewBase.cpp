#include "game/story/JourneyCharacterViewBase.h"

#include "engine/render/Sprite.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/story/JourneyArtImage.h"
#include "game/story/JourneyUIUtil.h"

namespace game {

bool JourneyCharacterViewBase::SameCharacter(const JourneyCharacterRef& a, const JourneyCharacterRef& b) {
  return a.source == b.source && a.fighter.Get() == b.fighter.Get() && a.modelPrefab.Get() == b.modelPrefab.Get() &&
         a.animatorOverride == b.animatorOverride && a.renderProfile == b.renderProfile;
}

bool JourneyCharacterViewBase::Show(const JourneyCharacterRef* character) {
  if (character == nullptr) {
    current.reset();
    ShowNothing();
    return false;
  }
  const JourneyPresentationMode mode = character->ResolvePresentation();
  current = *character;
  if (mode == JourneyPresentationMode::Hidden) {
    ShowNothing();
    return false;
  }
  placeholderShown = false;
  // A live model shows its still picture until a render of it is ready.
  ShowImage(character, "");
  return true;
}

void JourneyCharacterViewBase::ShowImage(const JourneyCharacterRef* character, const std::string& message) {
  if (engine::RawImage* live = liveImage.Get()) live->SetEnabled(false);
  std::shared_ptr<engine::Sprite> picture;
  if (character != nullptr)
    picture = character->presentationImage ? character->presentationImage : character->ResolvePortrait();
  if (JourneyArtImage* art = image.Get()) {
    art->Set(picture);
    art->SetColor({1, 1, 1, 1});
    art->SetEnabled(picture != nullptr);
  }
  JourneyUIUtil::SetText(fallbackLabel.Get(), message);
  JourneyUIUtil::SetActive(fallbackLabel.Get(), !message.empty());
  OnPresentationChanged(picture != nullptr || !message.empty());
}

void JourneyCharacterViewBase::ShowPlaceholder(std::shared_ptr<engine::Sprite> sprite, engine::Color tint,
                                               const std::string& message) {
  placeholderShown = true;
  if (engine::RawImage* live = liveImage.Get()) live->SetEnabled(false);
  const bool shown = sprite != nullptr;
  if (JourneyArtImage* art = image.Get()) {
    art->Set(std::move(sprite));
    art->SetColor(tint);
    art->SetEnabled(shown);
  }
  JourneyUIUtil::SetText(fallbackLabel.Get(), message);
  JourneyUIUtil::SetActive(fallbackLabel.Get(), !message.empty());
  OnPresentationChanged(shown);
}

void JourneyCharacterViewBase::ShowNothing() {
  if (engine::RawImage* live = liveImage.Get()) live->SetEnabled(false);
  if (JourneyArtImage* art = image.Get()) art->SetEnabled(false);
  JourneyUIUtil::SetActive(fallbackLabel.Get(), false);
  OnPresentationChanged(false);
}

}  // namespace game
