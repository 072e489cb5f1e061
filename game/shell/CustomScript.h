#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CameraScript;

// The custom-settings panel: four sliders (0 to 1) stored in preferences.
class CustomScript : public engine::Component {
 public:
  // Camera angle = slider x 180 degrees; stores "CustomCamAngle" and "CustomCamAngleSlider".
  void CamAngle();

  float slider_Damage = 0.0f;
  float slider_Speed = 0.0f;
  float slider_LifeRegeneration = 0.0f;
  float Slider_CamAngle = 0.0f;
  std::string Damage_Text;
  std::string Speed_Text;
  std::string LifeRegen_Text;
  std::string CamAngle_Text;
  engine::Ref<CameraScript> camscript;
};

}  // namespace game
