/*
 * Exposes the click handler by name through the method table and plays the clip once per call.
 */
#include "game/presentation/ButtonSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/MethodTable.h"

namespace game {

void ButtonSound::RegisterMethods(engine::MethodTable& table) {
  table.Add("PressedBtnSound", &ButtonSound::PressedBtnSound);
}

void ButtonSound::PressedBtnSound() {
  auto* source = GetComponent<engine::AudioSource>();
  // Without an audio source or a clip, the press does nothing.
  if (source != nullptr && BtnSound != nullptr) source->PlayOneShot(BtnSound);
}

}  // namespace game
