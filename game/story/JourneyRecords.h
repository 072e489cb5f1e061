#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "game/story/JourneyEnums.h"

namespace engine {
class AnimationClip;
}

namespace game {

// The small sub-records of story content, each owned by the record that holds it. Copying one
// copies all its fields (the referenced clip is shared).

// When a story or chapter opens (JourneyProgressRules gives the meaning).
struct JourneyUnlockRule {
  JourneyUnlockType type = JourneyUnlockType::Default;
  std::string storyId;
  std::string chapterId;
  int playerLevel = 1;
  std::string requirementText;  // replaces the generated lock text when set
};

// A fight objective; only authoring checks read it.
struct JourneyObjective {
  JourneyObjectiveType type = JourneyObjectiveType::Win;
  int target = 0;
  std::string description;
  bool optional = false;
};

// A cinematic played around a chapter or an event (carried for the fight integration).
struct JourneyCinematicRef {
  std::string sceneName;
  std::shared_ptr<engine::AnimationClip> clip;
  std::string note;

  bool IsSet() const { return !sceneName.empty() || clip != nullptr; }
};

// Simulated progress of one story in preview data.
struct JourneyPreviewProgress {
  int completedChapters = 0;
  int completedEventsInCurrentChapter = 0;
};

// Which picture a card or panel shows and how it sits in its frame.
struct JourneyPictureStyle {
  static constexpr float MinZoom = 0.5f;
  static constexpr float MaxZoom = 4.0f;

  JourneyPictureSource source = JourneyPictureSource::Auto;
  JourneyPortraitOf portraitOf = JourneyPortraitOf::StoryFighter;
  bool customPlacement = false;
  JourneyArtFit fit = JourneyArtFit::Fill;
  engine::Vector2 position{0.5f, 0.5f};  // the focus point
  float zoom = 1.0f;
  bool trimEdges = true;

  bool IsDefault() const { return source == JourneyPictureSource::Auto && !customPlacement; }
  // A filled picture never zooms out below its frame.
  static float MinZoomFor(JourneyArtFit fit) { return fit == JourneyArtFit::Fill ? 1.0f : 0.5f; }
};

// The look of a story or chapter card.
struct JourneyCardStyle {
  JourneyPictureStyle picture;
  std::string badgeText;  // empty: no badge
  engine::Color badgeColor{1, 1, 1, 1};
  bool overrideTitleColor = false;
  engine::Color titleColor{0.95686275f, 0.9411765f, 0.9098039f, 1};
  JourneyFrameVariant frame = JourneyFrameVariant::Gold;
  bool tintFrame = false;
  engine::Color frameTint{1, 1, 1, 1};

  bool IsDefault() const {
    return picture.IsDefault() && badgeText.empty() && !overrideTitleColor && frame == JourneyFrameVariant::Gold &&
           !tintFrame;
  }
};

}  // namespace game
