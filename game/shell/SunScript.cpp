/*
 * Start records the light's initial intensity, its gap to DayIntensity and the starting position;
 * Update feeds these and the current turn into the formula.
 */
#include "game/shell/SunScript.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"

namespace game {

float SunScript::IntensityAt(float startIntensity, float difference, float startHeight, float turnDegrees) {
  // Intensity 0.5, difference 0.93, height 10 and a turn of 180 give 0.5 - 0.45 + 15.81 / 50,
  // about 0.37.
  return startIntensity + (-0.45f) + (difference / (startHeight / (turnDegrees - startHeight))) / 50.0f;
}

void SunScript::Start() {
  if (auto* light = GetGameObject().GetComponent<engine::Light>()) StartIntensityNight = light->Intensity();
  difIntensity = DayIntensity - StartIntensityNight;
  DarkSundV = GetTransform().Position();
}

void SunScript::Update() {
  auto* light = GetGameObject().GetComponent<engine::Light>();
  if (light == nullptr) return;
  const float intensity = IntensityAt(StartIntensityNight, difIntensity, DarkSundV.y, GetTransform().EulerAngles().y);
  if (std::isfinite(intensity)) light->SetIntensity(intensity);
}

}  // namespace game
