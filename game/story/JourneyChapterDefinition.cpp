/*
 * Answers questions about a chapter's events and pictures, and makes copies of a chapter under new
 * ids. Picture lookups go from a style setting to a character, through CharacterFor and
 * PortraitOf, or straight to the chapter's art. Null entries in the event and reward lists are
 * tolerated and skipped.
 */
#include "game/story/JourneyChapterDefinition.h"

#include <unordered_map>

#include "game/story/JourneyIds.h"
#include "game/story/JourneyStoryDefinition.h"

namespace game {

int JourneyChapterDefinition::RequiredEventCount() const {
  int count = 0;
  for (const auto& ev : events) {
    if (ev && !ev->optional) ++count;
  }
  return count;
}

// With assigned fights A, boss B and C in that order the result is B; if B were no boss it would
// be C. The pointer refers into the event, so it lives no longer than that event, and it is null
// when no fight has an opponent.
const JourneyCharacterRef* JourneyChapterDefinition::MainOpponent() const {
  const JourneyCharacterRef* last = nullptr;
  for (const auto& ev : events) {
    if (!ev || !ev->IsFight() || !ev->opponent.IsAssigned()) continue;
    if (ev->type == JourneyEventType::BossFight) return &ev->opponent;
    last = &ev->opponent;
  }
  return last;
}

const JourneyCharacterRef* JourneyChapterDefinition::CharacterFor(JourneyPortraitOf who,
                                                                  const JourneyStoryDefinition* story) const {
  switch (who) {
    case JourneyPortraitOf::MainOpponent:
      return MainOpponent();
    case JourneyPortraitOf::ChapterCharacter:
      return &narrativeCharacter;
    default:
      return story != nullptr ? &story->protagonist : nullptr;
  }
}

std::shared_ptr<engine::Sprite> JourneyChapterDefinition::PortraitOf(JourneyPortraitOf who,
                                                                     const JourneyStoryDefinition* story) const {
  const JourneyCharacterRef* character = CharacterFor(who, story);
  return character != nullptr ? character->ResolvePortrait() : nullptr;
}

// A portrait that cannot be resolved gives null here; cardArt does not step in for it.
std::shared_ptr<engine::Sprite> JourneyChapterDefinition::ResolveCardPicture(
    const JourneyStoryDefinition* story) const {
  if (cardStyle.picture.source == JourneyPictureSource::FighterPortrait) {
    return PortraitOf(cardStyle.picture.portraitOf, story);
  }
  return cardArt;
}

// An explicit Image source returns detailArt even when it is null; the default case is the one
// that falls back to cardArt.
std::shared_ptr<engine::Sprite> JourneyChapterDefinition::ResolveDetailPicture(
    const JourneyStoryDefinition* story) const {
  switch (detailPicture.source) {
    case JourneyPictureSource::Image:
      return detailArt;
    case JourneyPictureSource::FighterPortrait:
      return PortraitOf(detailPicture.portraitOf, story);
    case JourneyPictureSource::ChapterArt:
      return cardArt;
    default:
      return ResolveDetailArt();
  }
}

std::shared_ptr<JourneyChapterDefinition> JourneyChapterDefinition::CloneWithNewIds() const {
  auto copy = std::make_shared<JourneyChapterDefinition>(*this);
  copy->id = JourneyIds::NewChapterId();
  // The member-wise copy shares its events with this chapter, so the list is emptied before clones
  // are added.
  copy->events.clear();
  std::unordered_map<std::string, std::string> renamed;
  // Sources run parallel to the copied events. Indexing the original list instead would slip after
  // a skipped null.
  std::vector<const JourneyEventDefinition*> sources;
  for (const auto& ev : events) {
    if (!ev) continue;
    copy->events.push_back(ev->CloneWithNewIds());
    sources.push_back(ev.get());
    if (!ev->id.empty()) renamed[ev->id] = copy->events.back()->id;
  }
  // References are mapped in a second pass because an event may name a later one, whose new id is
  // unknown until the first pass ends. If e1 became n1, a requirement on e1 becomes n1; a required
  // id from outside the chapter is not carried over by this loop.
  for (std::size_t i = 0; i < sources.size(); ++i) {
    JourneyEventDefinition& made = *copy->events[i];
    for (const std::string& required : sources[i]->requiredEventIds) {
      auto found = renamed.find(required);
      if (found != renamed.end()) made.requiredEventIds.push_back(found->second);
    }
    if (auto found = renamed.find(made.onWinTargetEventId); found != renamed.end()) {
      made.onWinTargetEventId = found->second;
    }
    if (auto found = renamed.find(made.onLoseTargetEventId); found != renamed.end()) {
      made.onLoseTargetEventId = found->second;
    }
  }
  copy->rewards.clear();
  for (const auto& reward : rewards) {
    if (reward) copy->rewards.push_back(reward->CloneWithNewId());
  }
  return copy;
}

}  // namespace game
