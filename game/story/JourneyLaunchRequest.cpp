/*
 * Flattens a story, a chapter and an event into one launch request, and prints such a request as a
 * line of text. Fighters are carried by the name of their game object, not by reference.
 */
#include "game/story/JourneyLaunchRequest.h"

#include "game/common/FighterStats.h"
#include "game/story/JourneyChapterDefinition.h"
#include "game/story/JourneyStoryDefinition.h"

namespace game {

namespace {

// Gives "" when the character has no fighter, so a request can be built for an unfinished story.
std::string FighterName(const JourneyCharacterRef& character) {
  const FighterStats* stats = character.fighter.Get();
  return stats != nullptr ? stats->GetGameObject().Name() : "";
}

}  // namespace

// Each argument may be null on its own; its fields then keep the request's defaults. The
// protagonist comes from the story, the opponent from the event.
JourneyLaunchRequest JourneyLaunchRequest::From(const JourneyStoryDefinition* story,
                                                const JourneyChapterDefinition* chapter,
                                                const JourneyEventDefinition* ev) {
  JourneyLaunchRequest request;
  if (story != nullptr) {
    request.storyId = story->id;
    request.castingPolicy = story->castingPolicy;
    request.protagonistFighter = FighterName(story->protagonist);
  }
  if (chapter != nullptr) request.chapterId = chapter->id;
  if (ev != nullptr) {
    request.eventId = ev->id;
    request.eventTitle = ev->title;
    request.eventType = ev->type;
    request.ruleSet = ev->ruleSet;
    request.mapId = ev->mapId;
    request.rounds = ev->rounds;
    request.difficulty = ev->difficulty;
    request.opponentFighter = FighterName(ev->opponent);
  }
  return request;
}

// The layout is: type 'title' [rule set @ map] protagonist vs opponent, then the three ids in
// brackets. A missing fighter leaves its side of "vs" blank.
std::string JourneyLaunchRequest::ToString() const {
  return JourneyEnumText(eventType) + " '" + eventTitle + "' [" + JourneyEnumText(ruleSet) + " @ " + mapId + "] " +
         protagonistFighter + " vs " + opponentFighter + " (story " + storyId + ", chapter " + chapterId + ", event " +
         eventId + ")";
}

}  // namespace game
