#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class MethodTable;
}  // namespace engine

namespace game {

// The shared success sound of stores and menus; on a second object with another clip, the
// refusal beep.
class PlaySingleAudio : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  // Plays SoundFile once on the audio source of this object (looping off). A caller may set
  // SoundFile just before the call.
  void SucessSound();
  // The same with a random clip of `soundFiles` (the fight's hit sounds); none without clips.
  void SucessSoundRandom();

  std::shared_ptr<engine::AudioClip> SoundFile;
  std::vector<std::shared_ptr<engine::AudioClip>> soundFiles;

 private:
  void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace game
