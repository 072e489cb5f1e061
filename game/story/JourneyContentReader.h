#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace game {

struct JourneyDatabase;
struct JourneyStoryDefinition;
class JourneyFighterRenderProfile;

// Reads the story content files (format in docs/content-format.md). A field of the wrong kind,
// an unknown field or value, or a resource path that finds nothing is a warning naming the file
// and the field, and the field keeps its default; text that does not parse is an error and gives
// none. `null` in a list is an absent entry.
class JourneyContentReader {
 public:
  // The database: its stories are resource paths of story files, loaded through Resources.
  static std::unique_ptr<JourneyDatabase> ReadDatabase(std::string_view text, const std::string& file);
  static std::unique_ptr<JourneyStoryDefinition> ReadStory(std::string_view text, const std::string& file);
  static std::unique_ptr<JourneyFighterRenderProfile> ReadRenderProfile(std::string_view text, const std::string& file);
};

}  // namespace game
