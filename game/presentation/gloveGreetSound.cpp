/*
 * Plays the glove-touch clip on the referenced audio source when the method registered by name is
 * called, and stays silent while source or clip is unset.
 */
#include "game/presentation/gloveGreetSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/MethodTable.h"

namespace game {

void gloveGreetSound::RegisterMethods(engine::MethodTable& table) {
  table.Add("PlayGreetGloveGround", &gloveGreetSound::PlayGreetGloveGround);
}

void gloveGreetSound::PlayGreetGloveGround() {
  engine::AudioSource* source = ThisAudioSource.Get();
  if (source == nullptr || GloveGreetSound == nullptr) return;
  source->SetClip(GloveGreetSound);
  source->Play();
}

}  // namespace game
