#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/story/JourneyChapterDefinition.h"
#include "game/story/JourneyStoryDefinition.h"

namespace game {

// The chapter templates of the authoring tools; nothing in the game reads them.
struct JourneyChapterTemplateSet {
  struct Template {
    std::string templateName = "Blank";
    std::string description;
    JourneyChapterDefinition chapter;
  };
  std::vector<Template> templates;
};

// The root of all story content ("Journey/Database"): the stories in display order.
struct JourneyDatabase {
  static constexpr int CurrentSchemaVersion = 1;

  int schemaVersion = 1;  // nothing checks it at run time
  std::vector<std::shared_ptr<JourneyStoryDefinition>> stories;
  std::shared_ptr<JourneyChapterTemplateSet> chapterTemplates;

  const JourneyStoryDefinition* FindStory(const std::string& storyId) const;
  // Present stories that are not Hidden, in order (coming-soon ones listed).
  std::vector<const JourneyStoryDefinition*> ListedStories() const;
  // 1-based position among the listed stories; 0 for an absent, hidden or foreign story.
  int DisplayNumberOf(const JourneyStoryDefinition* story) const;
};

}  // namespace game
