/*
 * Plays one sound from the start, without looping, on the audio source of its own object; without
 * a source it logs a warning and stays silent.
 */
#include "game/presentation/PlaySingleAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"

namespace game {

void PlaySingleAudio::RegisterMethods(engine::MethodTable& table) {
  table.Add("SucessSound", &PlaySingleAudio::SucessSound);
}

void PlaySingleAudio::SucessSound() {
  auto* source = GetComponent<engine::AudioSource>();
  if (source == nullptr) {
    // The key holds the object's name, so differently named objects each get their own warning.
    engine::Log::WarningOnce("PlaySingleAudio.NoSource." + GetGameObject().Name(),
                             "PlaySingleAudio on \"" + GetGameObject().Name() + "\": no audio source to play on");
    return;
  }
  source->SetLoop(false);
  source->SetClip(SoundFile);
  source->Play();
}

}  // namespace game
