/*
 * Start looks up the AudioSource beside this component once, and the method registered by name
 * plays the clip on it, doing nothing while there is no source.
 */
#include "game/shell/TriggerSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace game {

void TriggerSounds::RegisterMethods(engine::MethodTable& table) {
  table.Add("PlayAhSound2", &TriggerSounds::PlayAhSound2);
}

void TriggerSounds::Start() {
  AudioSourceThis = GetGameObject().GetComponent<engine::AudioSource>();
}

void TriggerSounds::PlayAhSound2() {
  if (engine::AudioSource* source = AudioSourceThis.Get()) source->PlayOneShot(AhSound);
}

}  // namespace game
