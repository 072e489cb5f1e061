/*
 * Answers lookups in a story's chapters and events and chooses its pictures. Chapter, event and
 * reward entries may be null, so the loops that look into them skip gaps without closing them up.
 * Picture choice follows the configured source first; only the default case falls back from one
 * image to another.
 */
#include "game/story/JourneyStoryDefinition.h"

namespace game {

const JourneyChapterDefinition* JourneyStoryDefinition::FindChapter(const std::string& chapterId) const {
  const int index = IndexOfChapter(chapterId);
  return index < 0 ? nullptr : chapters[static_cast<std::size_t>(index)].get();
}

int JourneyStoryDefinition::IndexOfChapter(const std::string& chapterId) const {
  if (chapterId.empty()) return -1;
  for (std::size_t i = 0; i < chapters.size(); ++i) {
    // The index counts null entries too, so it can be used directly on chapters: a match after one
    // gap has index 1, not 0.
    if (chapters[i] && chapters[i]->id == chapterId) return static_cast<int>(i);
  }
  return -1;
}

const JourneyEventDefinition* JourneyStoryDefinition::FindEvent(const std::string& eventId,
                                                                const JourneyChapterDefinition*& chapter) const {
  // Cleared first, so a failed search never leaves the caller with an old chapter.
  chapter = nullptr;
  if (eventId.empty()) return nullptr;
  for (const auto& ch : chapters) {
    if (!ch) continue;
    for (const auto& ev : ch->events) {
      if (ev && ev->id == eventId) {
        chapter = ch.get();
        return ev.get();
      }
    }
  }
  return nullptr;
}

int JourneyStoryDefinition::TotalEventCount() const {
  int count = 0;
  for (const auto& ch : chapters) {
    if (ch) count += static_cast<int>(ch->events.size());
  }
  return count;
}

std::vector<std::shared_ptr<JourneyRewardDefinition>> JourneyStoryDefinition::CollectRewards() const {
  std::vector<std::shared_ptr<JourneyRewardDefinition>> all;
  for (const auto& ch : chapters) {
    if (!ch) continue;
    for (const auto& reward : ch->rewards) {
      // The list shares ownership of the rewards. One that is referenced twice appears twice,
      // which keeps both grants for a later sum.
      if (reward) all.push_back(reward);
    }
    for (const auto& ev : ch->events) {
      if (!ev) continue;
      for (const auto& reward : ev->rewards) {
        if (reward) all.push_back(reward);
      }
    }
  }
  return all;
}

// The story's own art wins; the protagonist's portrait is the substitute.
std::shared_ptr<engine::Sprite> JourneyStoryDefinition::ResolveCardArt() const {
  return cardArt ? cardArt : protagonist.ResolvePortrait();
}

std::shared_ptr<engine::Sprite> JourneyStoryDefinition::FirstChapterArt(bool detail) const {
  for (const auto& ch : chapters) {
    if (!ch) continue;
    // A chapter without art is passed over, so the result may come from a later chapter.
    std::shared_ptr<engine::Sprite> art = detail ? ch->ResolveDetailArt() : ch->cardArt;
    if (art) return art;
  }
  return nullptr;
}

std::shared_ptr<engine::Sprite> JourneyStoryDefinition::ResolveDetailArt() const {
  return detailArt ? detailArt : FirstChapterArt(true);
}

// An explicit source is strict: Image with no cardArt returns null rather than the portrait. Only
// the default case uses the fallback chain.
std::shared_ptr<engine::Sprite> JourneyStoryDefinition::ResolveCardPicture() const {
  switch (cardStyle.picture.source) {
    case JourneyPictureSource::ChapterArt:
      return FirstChapterArt(false);
    case JourneyPictureSource::FighterPortrait:
      return protagonist.ResolvePortrait();
    case JourneyPictureSource::Image:
      return cardArt;
    default:
      return ResolveCardArt();
  }
}

std::shared_ptr<engine::Sprite> JourneyStoryDefinition::ResolveDetailPicture() const {
  switch (detailPicture.source) {
    case JourneyPictureSource::ChapterArt:
      return FirstChapterArt(true);
    case JourneyPictureSource::FighterPortrait:
      return protagonist.ResolvePortrait();
    case JourneyPictureSource::Image:
      return detailArt;
    // Falls back from detailArt to the first chapter's detail art, not to the portrait as the card
    // does.
    default:
      return ResolveDetailArt();
  }
}

}  // namespace game
