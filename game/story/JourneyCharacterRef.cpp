/*
 * Resolves what a character reference can show: a model, a name, a portrait and a presentation
 * mode. The source field picks which reference counts, and explicitly set names and portraits come
 * before those of the fighter.
 */
#include "game/story/JourneyCharacterRef.h"

#include "engine/data/Utf8Text.h"
#include "engine/render/Sprite.h"
#include "game/common/FighterStats.h"

namespace game {

// A fighter left set while source is ModelPrefab does not count as a model, nor the other way
// round.
bool JourneyCharacterRef::HasModel() const {
  switch (source) {
    case JourneyCharacterSource::Fighter:
      return fighter.Get() != nullptr;
    case JourneyCharacterSource::ModelPrefab:
      return modelPrefab.Get() != nullptr;
    default:
      return false;
  }
}

// A display name alone is enough, but a nickname or role label is not.
bool JourneyCharacterRef::IsAssigned() const {
  return HasModel() || presentationImage != nullptr || portrait != nullptr || !displayName.empty();
}

std::string JourneyCharacterRef::ResolveDisplayName() const {
  if (!displayName.empty()) return displayName;
  if (source == JourneyCharacterSource::Fighter) {
    if (const FighterStats* stats = fighter.Get()) {
      // Trimming removes the joining space when one name is empty; when both are, the result is
      // empty and the object's name is used.
      std::string name = engine::Utf8Text::Trim(stats->ShownName + " " + stats->Surname);
      return name.empty() ? stats->GetGameObject().Name() : name;
    }
  }
  if (source == JourneyCharacterSource::ModelPrefab) {
    if (const engine::GameObject* model = modelPrefab.Get()) return model->Name();
  }
  return "";
}

std::shared_ptr<engine::Sprite> JourneyCharacterRef::ResolvePortrait() const {
  if (portrait) return portrait;
  if (source == JourneyCharacterSource::Fighter) {
    if (const FighterStats* stats = fighter.Get()) return stats->profileImage;
  }
  return nullptr;
}

JourneyPresentationMode JourneyCharacterRef::ResolvePresentation() const {
  if (presentation == JourneyPresentationMode::Hidden) return JourneyPresentationMode::Hidden;
  // Live3D without a model falls through to the picture test, while Image2D skips the model even
  // if there is one.
  if ((presentation == JourneyPresentationMode::Auto || presentation == JourneyPresentationMode::Live3D) &&
      HasModel()) {
    return JourneyPresentationMode::Live3D;
  }
  return presentationImage != nullptr || ResolvePortrait() != nullptr ? JourneyPresentationMode::Image2D
                                                                      : JourneyPresentationMode::Hidden;
}

}  // namespace game
