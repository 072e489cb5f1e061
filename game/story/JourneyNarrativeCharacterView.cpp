/*
 * Shows a character through the base view and adds upper-case role and name labels. ShowCharacter
 * sets the texts, then the presentation, then the labels; OnPresentationChanged records whether
 * there is content and switches the root off when there is none. Turning the root on is left to
 * ShowCharacter.
 */
#include "game/story/JourneyNarrativeCharacterView.h"

#include <string>

#include "engine/data/Utf8Text.h"
#include "engine/ui/Text.h"
#include "game/story/JourneyUIUtil.h"

namespace game {

void JourneyNarrativeCharacterView::ShowCharacter(const JourneyCharacterRef* character,
                                                  std::shared_ptr<const JourneyUIText> characterTexts) {
  SetTexts(std::move(characterTexts));
  std::string role;
  std::string name;
  bool hidden = true;
  if (character != nullptr) {
    hidden = character->ResolvePresentation() == JourneyPresentationMode::Hidden;
    // Activated before Show, so that a root switched off by an earlier character is on again when
    // the presentation is set.
    if (!hidden) SetRootActive(true);
    Show(character);
    role = character->roleLabel;
    name = character->ResolveDisplayName();
  } else {
    Show(nullptr);
  }
  JourneyUIUtil::SetText(roleLabel.Get(), engine::Utf8Text::ToUpperInvariant(role));
  JourneyUIUtil::SetText(nameText.Get(), engine::Utf8Text::ToUpperInvariant(name));
  JourneyUIUtil::SetActive(labelRoot.Get(), !hidden && (!role.empty() || !name.empty()));
}

void JourneyNarrativeCharacterView::OnPresentationChanged(bool visible) {
  const bool previous = hasContent_;
  // Stored before the event is raised, so a listener that calls HasContent reads the new state.
  // Repeats of the same state raise nothing.
  hasContent_ = visible;
  if (!visible) SetRootActive(false);
  if (visible != previous) VisibilityChanged.Invoke(visible);
}

void JourneyNarrativeCharacterView::SetRootActive(bool active) {
  JourneyUIUtil::SetActive(root ? root.Get() : &GetGameObject(), active);
}

}  // namespace game
