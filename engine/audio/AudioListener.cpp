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
  // Per engine, so that every test (and run) starts from the defaults.
  if (Engine::HasCurrent()) {
    return Engine::Current().Service<State>();
  }
  static State standalone;
  return standalone;
}
}  // namespace

float AudioListener::Volume() { return S().volume; }

void AudioListener::SetVolume(float volume) {
  S().volume = std::isnan(volume) ? 0.0f : (volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume));
}

bool AudioListener::Pause() { return S().paused; }
void AudioListener::SetPause(bool paused) { S().paused = paused; }

}  // namespace engine
