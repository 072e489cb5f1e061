/*
 * Connects the story file types to the engine's resource system and loads the shipped database
 * through it. Each loader passes a file's text, with its path and extension as the name for
 * warnings, to the matching reader; a file whose text cannot be read gives null.
 */
#include "game/story/JourneyContent.h"

#include <memory>

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "game/story/JourneyArt.h"
#include "game/story/JourneyContentReader.h"
#include "game/story/JourneyDatabase.h"
#include "game/story/JourneyFighterRenderProfile.h"

namespace game {

void JourneyContent::Register() {
  // The static initialiser runs the lambda on the first call, and later calls skip it. Nothing
  // inside may lead back to Register, since re-entering a static's initialisation is undefined.
  static const bool registered = [] {
    engine::Sprite::RegisterLoader();
    JourneyArt::Register();
    engine::Resources::RegisterLoader<JourneyDatabase>(
        {".json"}, [](const engine::ResourceFile& file) -> std::unique_ptr<JourneyDatabase> {
          const auto text = file.ReadText();
          return text ? JourneyContentReader::ReadDatabase(*text, file.path + file.extension) : nullptr;
        });
    engine::Resources::RegisterLoader<JourneyStoryDefinition>(
        {".json"}, [](const engine::ResourceFile& file) -> std::unique_ptr<JourneyStoryDefinition> {
          const auto text = file.ReadText();
          return text ? JourneyContentReader::ReadStory(*text, file.path + file.extension) : nullptr;
        });
    engine::Resources::RegisterLoader<JourneyFighterRenderProfile>(
        {".json"}, [](const engine::ResourceFile& file) -> std::unique_ptr<JourneyFighterRenderProfile> {
          const auto text = file.ReadText();
          return text ? JourneyContentReader::ReadRenderProfile(*text, file.path + file.extension) : nullptr;
        });
    return true;
  }();
  (void)registered;
}

JourneyDatabase* JourneyContent::LoadDatabase() {
  // Must come first: reading the database loads its stories and pictures through the loaders
  // registered here.
  Register();
  return engine::Resources::Load<JourneyDatabase>(DatabasePath);
}

}  // namespace game
