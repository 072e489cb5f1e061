#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/story/JourneyChapterDefinition.h"
#include "game/story/JourneyCharacterRef.h"
#include "game/story/JourneyRecords.h"

namespace game {

// One story: a content asset of its own ("Journey/Stories/<file>"), referenced by the database.
struct JourneyStoryDefinition {
  std::string id;  // "story_" identifier
  std::string title = "New Story";
  std::string subtitle;
  std::string description;
  std::string cardLabelOverride;
  JourneyStoryVisibility visibility = JourneyStoryVisibility::Visible;
  std::string comingSoonText;
  bool published = false;
  JourneyCastingPolicy castingPolicy = JourneyCastingPolicy::StoryProtagonist;
  JourneyCharacterRef protagonist;
  std::shared_ptr<engine::Sprite> cardArt;
  std::shared_ptr<engine::Sprite> detailArt;
  bool overrideAccent = false;
  engine::Color accentColor{0.86f, 0.16f, 0.16f, 1};
  JourneyCardStyle cardStyle;
  JourneyPictureStyle detailPicture;
  JourneyUnlockRule unlock;
  JourneyRuleSet defaultRuleSet = JourneyRuleSet::Boxing;
  JourneyProgressUnit progressUnit = JourneyProgressUnit::Events;
  std::vector<std::shared_ptr<JourneyChapterDefinition>> chapters;
  JourneyPreviewProgress previewProgress;
  std::string designerNotes;

  bool IsComingSoon() const { return visibility == JourneyStoryVisibility::ComingSoon; }
  bool IsHidden() const { return visibility == JourneyStoryVisibility::Hidden; }
  const JourneyChapterDefinition* FindChapter(const std::string& chapterId) const;
  // -1 for an empty id or no match.
  int IndexOfChapter(const std::string& chapterId) const;
  // The first event with the id, over the chapters in order, and the chapter that holds it.
  const JourneyEventDefinition* FindEvent(const std::string& eventId, const JourneyChapterDefinition*& chapter) const;
  // Every entry of every present chapter's event list (absent and optional ones included).
  int TotalEventCount() const;
  // Chapter by chapter: the chapter's rewards, then its events' rewards; nothing merged.
  std::vector<std::shared_ptr<JourneyRewardDefinition>> CollectRewards() const;

  std::shared_ptr<engine::Sprite> ResolveCardArt() const;
  std::shared_ptr<engine::Sprite> ResolveDetailArt() const;
  std::shared_ptr<engine::Sprite> FirstChapterArt(bool detail) const;
  std::shared_ptr<engine::Sprite> ResolveCardPicture() const;
  std::shared_ptr<engine::Sprite> ResolveDetailPicture() const;
};

}  // namespace game
