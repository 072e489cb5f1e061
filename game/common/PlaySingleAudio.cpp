/*
 * Plays one clip at a time on the audio source of its own object: both public calls, registered by
 * name in the method table, end in PlayOnce, which looks the source up on each play.
 */
#include "game/common/PlaySingleAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Random.h"

namespace game {

void PlaySingleAudio::RegisterMethods(engine::MethodTable& table) {
  table.Add("SucessSound", &PlaySingleAudio::SucessSound);
  table.Add("SucessSoundRandom", &PlaySingleAudio::SucessSoundRandom);
}

void PlaySingleAudio::SucessSound() {
  PlayOnce(SoundFile);
}

void PlaySingleAudio::SucessSoundRandom() {
  if (soundFiles.empty()) return;
  PlayOnce(engine::Random::Pick(soundFiles));
}

void PlaySingleAudio::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
  auto* source = GetComponent<engine::AudioSource>();
  if (source == nullptr) {
    engine::Log::WarningOnce("PlaySingleAudio.NoSource." + GetGameObject().Name(),
                             "PlaySingleAudio on \"" + GetGameObject().Name() + "\": no audio source to play on");
    return;
  }
  // The source keeps its settings between plays, so looping is switched off each time before the
  // clip starts.
  source->SetLoop(false);
  source->SetClip(clip);
  source->Play();
}

}  // namespace game
