/*
 * Runs ten timed routines from Start: four raise an emission colour, one switches the lasers and
 * five play sounds. Only the timers keep them in step, since a light and its sound are separate
 * routines given the same delay. The light routines differ just in the bank index they pass to
 * Bank, and the sound routines in the laser flag they pass to Sound. The bank colours live in the
 * component's fields, so brightening changes them for good.
 */
#include "game/presentation/MegaArenaEmissionControl.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/services/Tweening.h"

namespace game {

void MegaArenaEmissionControl::Start() {
  engine::Tweening::Init();
  // The flag is set before the material check, so the lasers receive it even when no show starts.
  for (const auto& laser : laserAnimators) {
    if (engine::Animator* animator = laser.Get()) animator->SetBool("MegaArena", true);
  }
  auto* renderer = GetComponent<engine::Renderer>();
  const int materials = renderer != nullptr ? renderer->MaterialCount() : 0;
  // The second bank uses material index 4, so fewer than five materials would put it out of range;
  // a missing renderer counts as zero.
  if (materials < MaterialsNeeded) {
    engine::Log::Warning("MegaArenaEmissionControl on \"{0}\": {1} materials, the light show needs {2}; no show",
                         GetGameObject().Name(), materials, MaterialsNeeded);
    return;
  }
  const std::string property(EmissionColor);
  // Only the four bank materials are reset; material 0 keeps its own emission.
  for (int index : BankMaterials) {
    if (auto material = renderer->GetMaterial(index)) material->SetColor(property, startValue);
  }
  StartRoutine(FirstLight(firstLightTimer));
  StartRoutine(SecondLight(secondLightTimer));
  StartRoutine(ThirdLight(thirdLightTimer));
  StartRoutine(FinalLight(fourthLightTimer));
  StartRoutine(SpotLights(laserLightTimer));
  StartRoutine(FirstLightSound(firstLightTimer));
  StartRoutine(SecondLightSound(secondLightTimer));
  StartRoutine(ThirdLightSound(thirdLightTimer));
  StartRoutine(FourthLightSound(fourthLightTimer));
  StartRoutine(LaserLightSound(laserLightTimer));
}

engine::Color& MegaArenaEmissionControl::BankColor(int bank) {
  // Returning a reference lets Bank raise the field itself; bank must lie in 0 to 3.
  engine::Color* colors[] = {&lightSwitch1, &lightSwitch2, &lightSwitch3, &lightSwitch4};
  return *colors[bank];
}

engine::Routine MegaArenaEmissionControl::FirstLight(float waitTime) {
  return Bank(0, waitTime);
}
engine::Routine MegaArenaEmissionControl::SecondLight(float waitTime) {
  return Bank(1, waitTime);
}
engine::Routine MegaArenaEmissionControl::ThirdLight(float waitTime) {
  return Bank(2, waitTime);
}
engine::Routine MegaArenaEmissionControl::FinalLight(float waitTime) {
  return Bank(3, waitTime);
}

engine::Routine MegaArenaEmissionControl::Bank(int bank, float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  const std::string property(EmissionColor);
  for (;;) {
    // The renderer and material are looked up again after each wait, because either may be gone by
    // then, and the bank stops if so.
    auto* renderer = GetComponent<engine::Renderer>();
    std::shared_ptr<engine::Material> material = renderer != nullptr && renderer->MaterialCount() >= MaterialsNeeded
                                                     ? renderer->GetMaterial(BankMaterials[bank])
                                                     : nullptr;
    if (material == nullptr) co_return;
    // The steps build on the bank's own colour, not on startValue: from 0 the channels show 0.5 at
    // once, reach 1.0 after 0.2 s, flash at 5.0 and fade back to 1.0.
    engine::Color& color = BankColor(bank);
    color.r += BrightenStep;
    color.g += BrightenStep;
    color.b += BrightenStep;
    material->SetColor(property, color);
    if (color.r < 1.0f && color.g < 1.0f && color.b < 1.0f) {
      co_await engine::WaitForSeconds(StepSeconds);
      continue;
    }
    // The flash, fading back to the raised colour; the fade ends with the renderer.
    material->SetColor(property, color * FlashFactor);
    // The lambdas hold copies of the material pointer and the property name, since the fade runs
    // on after this routine has returned.
    engine::Tweening::To([material, property] { return material->GetColor(property); },
                         [material, property](engine::Color c) { material->SetColor(property, c); }, color, FadeSeconds)
        ->SetLink(renderer);
    co_return;
  }
}

engine::Routine MegaArenaEmissionControl::SpotLights(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  for (const auto& laser : laserAnimators) {
    if (engine::Animator* animator = laser.Get()) {
      animator->SetTrigger("TurnOnLights");
      animator->SetBool("MegaArena", false);
    }
  }
}

engine::Routine MegaArenaEmissionControl::FirstLightSound(float waitTime) {
  return Sound(waitTime, false);
}
engine::Routine MegaArenaEmissionControl::SecondLightSound(float waitTime) {
  return Sound(waitTime, false);
}
engine::Routine MegaArenaEmissionControl::ThirdLightSound(float waitTime) {
  return Sound(waitTime, false);
}
engine::Routine MegaArenaEmissionControl::FourthLightSound(float waitTime) {
  return Sound(waitTime, false);
}
engine::Routine MegaArenaEmissionControl::LaserLightSound(float waitTime) {
  return Sound(waitTime, true);
}

// All five share the object's one source: a sound started over another cuts it.
engine::Routine MegaArenaEmissionControl::Sound(float waitTime, bool lasers) {
  co_await engine::WaitForSeconds(waitTime);
  if (auto* source = GetComponent<engine::AudioSource>()) {
    source->SetClip(lasers ? laserTurnOnSound : lightTurnOnSound);
    source->Play();
  }
  // The crowd belongs to the laser cue alone and starts even when the object has no audio source
  // of its own.
  if (lasers) {
    if (engine::AudioSource* crowd = laserCrowdWild.Get()) crowd->Play();
  }
}

}  // namespace game
