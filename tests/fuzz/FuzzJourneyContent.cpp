// Any text through the story content reader: a story, a render profile or none, warnings and errors logged,
// never a crash or an escaping exception.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/story/JourneyContent.h"
#include "game/story/JourneyContentReader.h"
#include "game/story/JourneyDatabase.h"
#include "game/story/JourneyFighterRenderProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Engine engine;
  static const bool quiet = [] {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    game::JourneyContent::Register();
    return true;
  }();
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto story = game::JourneyContentReader::ReadStory(text, "fuzz.json");
  if (story) (void)story->CollectRewards();
  auto profile = game::JourneyContentReader::ReadRenderProfile(text, "fuzz.json");
  if (profile) (void)profile->SafeMsaa();
  auto db = game::JourneyContentReader::ReadDatabase(text, "fuzz.json");
  if (db) (void)db->ListedStories();
  return 0;
}
