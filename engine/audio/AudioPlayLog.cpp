/*
 * Gives access to the current engine's play log and counts its entries for a clip by a linear scan
 * with exact, case-sensitive name comparison.
 */
#include "engine/audio/AudioPlayLog.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

AudioPlayLog& AudioPlayLog::Current() {
  return Engine::Current().Service<AudioPlayLog>();
}

std::size_t AudioPlayLog::Count(std::string_view clip) const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [clip](const AudioPlayEntry& e) { return e.clip == clip; }));
}

}  // namespace engine
