#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace game {

// A light whose intensity follows the object's turn about the vertical axis. Where the rule
// has no finite value (a start height of 0, or the turn equal to it) the last finite
// intensity stays.
class SunScript : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  // The rule itself, in single precision.
  static float IntensityAt(float startIntensity, float difference, float startHeight, float turnDegrees);

  engine::Vector3 DarkSundV;
  float StartIntensityNight = 0.0f;
  float DayIntensity = 1.43f;
  float difIntensity = 0.0f;
};

}  // namespace game
