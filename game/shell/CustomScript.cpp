/*
 * Turns a slider position into an angle, then shows it, stores it and hands it to the camera. A
 * slider at 0.25 gives 45, shown as "45.0 degrees"; without a camera the preferences are still
 * written.
 */
#include "game/shell/CustomScript.h"

#include "engine/core/Log.h"
#include "engine/stores/PreferenceStore.h"
#include "game/common/Stores.h"
#include "game/presentation/CameraScript.h"

namespace game {

void CustomScript::CamAngle() {
  const float angle = Slider_CamAngle * 180.0f;
  CamAngle_Text = engine::Log::Format("{0:F1}", angle) + " degrees";
  Stores::PlainPrefs().SetFloat("CustomCamAngle", angle);
  Stores::PlainPrefs().SetFloat("CustomCamAngleSlider", Slider_CamAngle);
  if (CameraScript* cam = camscript.Get()) {
    cam->CameraAngle = angle;
  }
}

}  // namespace game
