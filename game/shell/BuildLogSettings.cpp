/*
 * Switches traces off for two log levels and leaves other levels as they are.
 */
#include "game/shell/BuildLogSettings.h"

#include "engine/core/Log.h"

namespace game {

void BuildLogSettings::DisableLogStackTraces() {
  engine::Log::SetStackTrace(engine::LogLevel::Info, false);
  engine::Log::SetStackTrace(engine::LogLevel::Warning, false);
}

}  // namespace game
