/*
 * Switches the objects of muzzleFX on and off through two methods registered by name; empty
 * references in the list are skipped.
 */
#include "game/shell/MuzzleScript.h"

#include "engine/audio/AudioSource.h"

namespace game {

void MuzzleScript::RegisterMethods(engine::MethodTable& table) {
  table.Add("FireOn", &MuzzleScript::FireOn);
  table.Add("FireOff", &MuzzleScript::FireOff);
}

void MuzzleScript::FireOn() {
  for (const auto& flash : muzzleFX) {
    if (engine::GameObject* go = flash.Get()) go->SetActive(true);
  }
  if (auto* source = GetGameObject().GetComponent<engine::AudioSource>()) source->Play();
}

// Touches only the flashes; a sound started by FireOn is left alone.
void MuzzleScript::FireOff() {
  for (const auto& flash : muzzleFX) {
    if (engine::GameObject* go = flash.Get()) go->SetActive(false);
  }
}

}  // namespace game
