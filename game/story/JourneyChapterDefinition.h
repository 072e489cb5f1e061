#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/story/JourneyCharacterRef.h"
#include "game/story/JourneyEventDefinition.h"
#include "game/story/JourneyRecords.h"
#include "game/story/JourneyRewardDefinition.h"

namespace game {

struct JourneyStoryDefinition;

// One chapter of a story: its events in play order and the rewards of the whole chapter.
struct JourneyChapterDefinition {
  std::string id;  // "ch_" identifier
  std::string title = "New Chapter";
  std::string summary;
  JourneyChapterCategory category = JourneyChapterCategory::Underground;
  std::string categoryLabel;
  std::shared_ptr<engine::Sprite> categoryIcon;
  std::shared_ptr<engine::Sprite> cardArt;
  std::shared_ptr<engine::Sprite> detailArt;
  std::string cardLabelOverride;
  bool overrideAccent = false;
  engine::Color accentColor{0.86f, 0.16f, 0.16f, 1};
  JourneyCardStyle cardStyle;
  JourneyPictureStyle detailPicture;
  JourneyCharacterRef narrativeCharacter;  // the chapter's mentor or narrator
  JourneyUnlockRule unlock;
  JourneyChapterCompletion completion = JourneyChapterCompletion::AllRequiredEvents;
  bool comingSoon = false;  // announced but closed
  std::vector<std::shared_ptr<JourneyEventDefinition>> events;
  std::vector<std::shared_ptr<JourneyRewardDefinition>> rewards;
  JourneyCinematicRef introCinematic;
  JourneyCinematicRef outroCinematic;
  std::string designerNotes;

  // Present events that are not optional.
  int RequiredEventCount() const;
  // The first assigned boss opponent, else the opponent of the last fight with one assigned.
  const JourneyCharacterRef* MainOpponent() const;
  const JourneyCharacterRef* CharacterFor(JourneyPortraitOf who, const JourneyStoryDefinition* story) const;
  std::shared_ptr<engine::Sprite> PortraitOf(JourneyPortraitOf who, const JourneyStoryDefinition* story) const;
  std::shared_ptr<engine::Sprite> ResolveDetailArt() const { return detailArt ? detailArt : cardArt; }
  std::shared_ptr<engine::Sprite> ResolveCardPicture(const JourneyStoryDefinition* story) const;
  std::shared_ptr<engine::Sprite> ResolveDetailPicture(const JourneyStoryDefinition* story) const;
  // A deep copy with fresh ids; requirements and jump targets follow the copied events.
  std::shared_ptr<JourneyChapterDefinition> CloneWithNewIds() const;
};

}  // namespace game
