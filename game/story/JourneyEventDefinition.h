#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/story/JourneyCharacterRef.h"
#include "game/story/JourneyEnums.h"
#include "game/story/JourneyRecords.h"
#include "game/story/JourneyRewardDefinition.h"

namespace game {

// One event of a chapter. Lists may hold absent entries (null), which every walk skips. The
// outcome actions, texts, speaker, picture and cinematic are carried for the fight integration;
// no story screen reads them.
struct JourneyEventDefinition {
  std::string id;  // "ev_" identifier
  std::string title = "New Event";
  JourneyEventType type = JourneyEventType::Fight;
  std::string description;
  JourneyRuleSet ruleSet = JourneyRuleSet::Boxing;
  std::string mapId;  // arena key of JourneyArenaCatalog
  JourneyCharacterRef opponent;
  JourneyDifficulty difficulty = JourneyDifficulty::Normal;
  int rounds = 3;
  std::vector<std::shared_ptr<JourneyObjective>> objectives;
  JourneyOutcomeAction onWin = JourneyOutcomeAction::NextEvent;
  std::string onWinTargetEventId;
  JourneyOutcomeAction onLose = JourneyOutcomeAction::Retry;
  std::string onLoseTargetEventId;
  std::vector<std::string> requiredEventIds;  // other events of the same chapter
  bool optional = false;                      // counts towards neither completion nor progress
  std::string winText;
  std::string loseText;
  JourneyCharacterRef speaker;
  std::shared_ptr<engine::Sprite> presentationImage;
  JourneyCinematicRef cinematic;
  std::vector<std::shared_ptr<JourneyRewardDefinition>> rewards;
  std::string designerNotes;

  bool IsFight() const { return type == JourneyEventType::Fight || type == JourneyEventType::BossFight; }
  bool IsGameplay() const {
    return IsFight() || type == JourneyEventType::Training || type == JourneyEventType::Survival ||
           type == JourneyEventType::Tournament;
  }
  // A copy with a fresh "ev_" id, no requirements, default objectives for absent ones and fresh
  // reward ids (absent rewards dropped).
  std::shared_ptr<JourneyEventDefinition> CloneWithNewIds() const;
};

}  // namespace game
