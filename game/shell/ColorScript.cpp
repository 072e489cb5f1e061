/*
 * Runs an endless routine that steps a counter and tints the material according to its value. The
 * counter is a public field, so its starting value decides where the cycle begins.
 */
#include "game/shell/ColorScript.h"

#include "engine/core/Color.h"
#include "engine/core/Wait.h"
#include "engine/render/Material.h"

namespace game {

void ColorScript::Start() {
  StartRoutine(Cycle());
}

engine::Routine ColorScript::Cycle() {
  bool first = true;
  while (true) {
    ++ColorCounter;
    // The first wait is zero, so red does not lag behind the start by a full step.
    co_await engine::WaitForSeconds(first ? 0.0f : StepSeconds);
    first = false;
    engine::Material* material = LightMaterial.get();
    switch (ColorCounter) {
      case 1:
        if (material != nullptr) material->SetColor("_TintColor", engine::Color(1, 0, 0, 1));
        break;
      case 2:
        if (material != nullptr) material->SetColor("_TintColor", engine::Color(0, 0, 1, 1));
        break;
      case 3:
        if (material != nullptr) material->SetColor("_TintColor", engine::Color(1, 1, 1, 1));
        // Back to 0 so that the next increment gives 1, making the sequence 1, 2, 3, 1.
        ColorCounter = 0;
        break;
      default:
        break;
    }
  }
}

}  // namespace game
