/*
 * Offers one method by name that follows the link to the fight controls and plays their glove
 * sound, staying silent if either link is missing.
 */
#include "game/fight_controls/SecondaryFighterMesh.h"

#include "engine/audio/AudioSource.h"
#include "game/fight_controls/Controller.h"

namespace game {

void SecondaryFighterMesh::RegisterMethods(engine::MethodTable& table) {
  table.Add("PlayGreetGloveGround", &SecondaryFighterMesh::PlayGreetGloveGround);
}

void SecondaryFighterMesh::PlayGreetGloveGround() {
  if (Controller* controls = Controller_Script.Get()) {
    if (engine::AudioSource* sound = controls->gloveSound.Get()) sound->Play();
  }
}

}  // namespace game
