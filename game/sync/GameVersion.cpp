/*
 * Falls back to the build's version when the configured text is empty, so Current gives a
 * configured text precedence.
 */
#include "game/sync/GameVersion.h"

#include "engine/core/AppSettings.h"

namespace game {

std::string GameVersion::Current() {
  const std::string& configured = engine::AppSettings::Current().version;
  return configured.empty() ? engine::AppSettings::BuildVersion() : configured;
}

}  // namespace game
