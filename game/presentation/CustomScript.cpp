/*
 * Ties four settings sliders to stored preferences and text labels through one table. Start
 * restores each slider, hooks its change event and then runs each handler once, so labels, scaled
 * values and the camera angle are up to date before a slider is touched. The handlers differ only
 * in what they pass to Apply, except that CamAngle also forwards the result to the camera.
 */
#include "game/presentation/CustomScript.h"

#include "engine/data/NumberFormat.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/common/Stores.h"
#include "game/presentation/CameraScript.h"

namespace game {

namespace {

// `key` must equal the slider key that the `apply` handler hands to Apply, or a saved position
// would not be found at the next start.
struct SliderKey {
  engine::Ref<engine::Slider> CustomScript::*slider;
  const char* key;
  float fallback;
  void (CustomScript::*apply)();
};

// In the order they are applied.
const SliderKey kSliders[] = {
    {&CustomScript::slider_Damage, "CustomDamageSlider", CustomScript::DefaultDamage, &CustomScript::Damage},
    {&CustomScript::slider_Speed, "CustomSpeedSlider", CustomScript::DefaultSpeed, &CustomScript::Speed},
    {&CustomScript::slider_LifeRegeneration, "CustomDLifeRegenSlider", CustomScript::DefaultLifeRegen,
     &CustomScript::LifeRegen},
    {&CustomScript::Slider_CamAngle, "CustomCamAngleSlider", CustomScript::DefaultCamAngle, &CustomScript::CamAngle},
};

}  // namespace

void CustomScript::RegisterMethods(engine::MethodTable& table) {
  table.Add("Damage", &CustomScript::Damage);
  table.Add("Speed", &CustomScript::Speed);
  table.Add("LifeRegen", &CustomScript::LifeRegen);
  table.Add("CamAngle", &CustomScript::CamAngle);
}

void CustomScript::Start() {
  for (const SliderKey& entry : kSliders) {
    if (engine::Slider* slider = (this->*entry.slider).Get()) {
      slider->SetValueWithoutNotify(Stores::PlainPrefs().GetFloat(entry.key));
      // Zero counts as nothing saved, so the fallback is used. Setting it without notifying keeps
      // the restore from raising change events.
      if (slider->Value() == 0.0f) slider->SetValueWithoutNotify(entry.fallback);
      // The listener holds a checked reference and not a bare `this`, since the slider can outlive
      // this component.
      engine::Ref<CustomScript> self = this;
      slider->OnValueChanged().AddListener([self, apply = entry.apply](float) {
        if (CustomScript* custom = self.Get()) (custom->*apply)();
      });
    }
  }
  for (const SliderKey& entry : kSliders) (this->*entry.apply)();
}

float CustomScript::Apply(const engine::Ref<engine::Slider>& slider, float scale,
                          const engine::Ref<engine::Text>& label, const char* unit, const char* valueKey,
                          const char* sliderKey) {
  const engine::Slider* s = slider.Get();
  if (s == nullptr) return 0.0f;
  // A slider at 0.5 with scale 200 shows "100.0 %" and stores 100; the raw 0.5 is stored
  // separately to restore the slider.
  const float value = s->Value() * scale;
  if (engine::Text* text = label.Get()) text->SetText(engine::NumberFormat::Format(value, "0.0") + unit);
  Stores::PlainPrefs().SetFloat(valueKey, value);
  Stores::PlainPrefs().SetFloat(sliderKey, s->Value());
  return value;
}

void CustomScript::Damage() {
  Apply(slider_Damage, 200.0f, Damage_Text, " %", "CustomDamage", "CustomDamageSlider");
}

void CustomScript::Speed() {
  Apply(slider_Speed, 200.0f, Speed_Text, " %", "CustomSpeed", "CustomSpeedSlider");
}

void CustomScript::LifeRegen() {
  Apply(slider_LifeRegeneration, 200.0f, LifeRegen_Text, " %", "CustomDLifeRegen", "CustomDLifeRegenSlider");
}

void CustomScript::CamAngle() {
  // Apply returns 0 without a slider, so leaving here keeps the camera's own angle from being
  // overwritten with 0.
  if (!Slider_CamAngle) return;
  const float angle =
      Apply(Slider_CamAngle, 180.0f, CamAngle_Text, " degrees", "CustomCamAngle", "CustomCamAngleSlider");
  if (CameraScript* cam = camscript.Get()) {
    cam->CameraAngle = angle;
  }
}

}  // namespace game
