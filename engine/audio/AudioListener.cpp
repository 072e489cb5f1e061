/*
 * Holds the global volume and pause flag as a service of the current engine, so the static
 * accessors share one state per engine rather than per listener component.
 */
#include "engine/audio/AudioListener.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

namespace {
struct State {
  float volume = 1.0f;
  bool paused = false;
};
State& S() {
  return Engine::CurrentService<State>();
}  // per engine: each run starts from the defaults
}  // namespace

float AudioListener::Volume() {
  return S().volume;
}

void AudioListener::SetVolume(float volume) {
  // NaN is tested first because it fails both range comparisons and would otherwise be stored.
  S().volume = std::isnan(volume) ? 0.0f : (volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume));
}

bool AudioListener::Pause() {
  return S().paused;
}
void AudioListener::SetPause(bool paused) {
  S().paused = paused;
}

}  // namespace engine
