#pragma once

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

class CameraScript;

// The custom-settings panel: four sliders (0 to 1) for damage, speed, life regeneration and the
// fight camera's angle, kept in plain preferences. When the panel starts each slider takes its
// stored position (a stored 0 takes the default: 0.5, 0.5, 0.1, 0.21) and all four are applied;
// each slider's change applies it again. Only the camera angle acts on the game.
class CustomScript : public engine::Component {
 public:
  static constexpr float DefaultDamage = 0.5f, DefaultSpeed = 0.5f, DefaultLifeRegen = 0.1f, DefaultCamAngle = 0.21f;

  static void RegisterMethods(engine::MethodTable& table);
  void Start() override;

  // Damage, speed and life regeneration: value = slider x 200, label "<value 0.0> %".
  void Damage();
  void Speed();
  void LifeRegen();
  // Camera angle = slider x 180 degrees, label "<angle 0.0> degrees", set on the fight camera.
  void CamAngle();

  engine::Ref<engine::Slider> slider_Damage;
  engine::Ref<engine::Slider> slider_Speed;
  engine::Ref<engine::Slider> slider_LifeRegeneration;
  engine::Ref<engine::Slider> Slider_CamAngle;
  engine::Ref<engine::Text> Damage_Text;
  engine::Ref<engine::Text> Speed_Text;
  engine::Ref<engine::Text> LifeRegen_Text;
  engine::Ref<engine::Text> CamAngle_Text;
  engine::Ref<CameraScript> camscript;

 private:
  // value = slider x scale; the label, the value's and the slider's preferences; the value.
  float Apply(const engine::Ref<engine::Slider>& slider, float scale, const engine::Ref<engine::Text>& label,
              const char* unit, const char* valueKey, const char* sliderKey);
};

}  // namespace game
