#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
class Renderer;
}  // namespace engine

namespace game {

// The mega arena's light show, run by itself from the location's start: four banks of
// emissive lights come on at their timers, each brightening by 0.5 every 0.2 s until a channel
// reaches 1, then flashing at five times the colour and fading back over 2 s; then the lasers
// start and the crowd roars. Banks 1 to 4 are the renderer's materials 1, 4, 3 and 2; a
// renderer with fewer than five materials gets no show.
class MegaArenaEmissionControl : public engine::Component {
 public:
  static constexpr std::string_view EmissionColor = "_EmissionColor";
  static constexpr int MaterialsNeeded = 5;
  static constexpr float StepSeconds = 0.2f;
  static constexpr float BrightenStep = 0.5f;
  static constexpr float FlashFactor = 5.0f;
  static constexpr float FadeSeconds = 2.0f;
  // The material of bank 1 to 4.
  static constexpr int BankMaterials[4] = {1, 4, 3, 2};

  void Start() override;

  engine::Routine FirstLight(float waitTime);
  engine::Routine SecondLight(float waitTime);
  engine::Routine ThirdLight(float waitTime);
  engine::Routine FinalLight(float waitTime);
  engine::Routine SpotLights(float waitTime);
  engine::Routine FirstLightSound(float waitTime);
  engine::Routine SecondLightSound(float waitTime);
  engine::Routine ThirdLightSound(float waitTime);
  engine::Routine FourthLightSound(float waitTime);
  engine::Routine LaserLightSound(float waitTime);

  engine::Color lightSwitch1;
  engine::Color lightSwitch2;
  engine::Color lightSwitch3;
  engine::Color lightSwitch4;
  engine::Color startValue;
  float firstLightTimer = 0.0f;
  float secondLightTimer = 0.0f;
  float thirdLightTimer = 0.0f;
  float fourthLightTimer = 0.0f;
  float laserLightTimer = 0.0f;
  std::shared_ptr<engine::AudioClip> lightTurnOnSound;
  std::shared_ptr<engine::AudioClip> laserTurnOnSound;
  engine::Ref<engine::AudioSource> laserCrowdWild;
  std::vector<engine::Ref<engine::Animator>> laserAnimators;

 private:
  // Bank 0 to 3: its colour field.
  engine::Color& BankColor(int bank);
  engine::Routine Bank(int bank, float waitTime);
  engine::Routine Sound(float waitTime, bool lasers);
};

}  // namespace game
