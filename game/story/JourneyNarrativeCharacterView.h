#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "game/story/JourneyCharacterViewBase.h"

namespace engine {
class Text;
}

namespace game {

// A chapter's narrative character (its mentor) beside the chapter strip; its root hides when it
// has nothing to show, and VisibilityChanged tells the chapter screen when that changes.
class JourneyNarrativeCharacterView : public JourneyCharacterViewBase {
 public:
  engine::Ref<engine::GameObject> labelRoot;
  engine::Ref<engine::Text> roleLabel;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::GameObject> root;  // the view's own object when unset
  engine::UiEvent<bool> VisibilityChanged;

  bool HasContent() const { return hasContent_; }
  // `character` may be absent: the view then shows nothing.
  void ShowCharacter(const JourneyCharacterRef* character, std::shared_ptr<const JourneyUIText> characterTexts);

 protected:
  void OnPresentationChanged(bool visible) override;

 private:
  void SetRootActive(bool active);
  bool hasContent_ = false;
};

}  // namespace game
