#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/story/JourneyEnums.h"

namespace engine {
class AnimatorController;
class Sprite;
}  // namespace engine

namespace game {

class FighterStats;
class JourneyFighterRenderProfile;

// A person in a story: protagonist, opponent, narrator or speaker. The fighter record, the
// template object, the pictures and the render profile are shared, never owned.
struct JourneyCharacterRef {
  JourneyCharacterSource source = JourneyCharacterSource::None;
  engine::Ref<FighterStats> fighter;            // used with source Fighter
  engine::Ref<engine::GameObject> modelPrefab;  // used with source ModelPrefab
  std::string displayName;                      // overrides the fighter's names
  std::string nickname;
  std::string roleLabel;
  std::shared_ptr<engine::Sprite> portrait;
  std::shared_ptr<engine::Sprite> presentationImage;  // full picture shown instead of a live model
  JourneyPresentationMode presentation = JourneyPresentationMode::Auto;
  std::shared_ptr<JourneyFighterRenderProfile> renderProfile;
  std::shared_ptr<engine::AnimatorController> animatorOverride;

  bool HasModel() const;
  bool IsAssigned() const;
  // The display name, else the fighter's "ShownName Surname" (or its template's name), else the
  // model template's name, else "".
  std::string ResolveDisplayName() const;
  // The portrait, else the fighter's profile picture.
  std::shared_ptr<engine::Sprite> ResolvePortrait() const;
  // Never Auto: Live3D with a model, else Image2D with a picture, else Hidden.
  JourneyPresentationMode ResolvePresentation() const;
  JourneyCharacterRef Clone() const { return *this; }
};

}  // namespace game
