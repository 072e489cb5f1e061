#pragma once

#include "engine/core/Component.h"

namespace engine {

// The ears of the scene. The volume (0..1) scales every source; pause stops time for all.
class AudioListener : public Component {
 public:
  static float Volume();
  // Clamped to 0..1.
  static void SetVolume(float volume);
  static bool Pause();
  static void SetPause(bool paused);
};

}  // namespace engine
