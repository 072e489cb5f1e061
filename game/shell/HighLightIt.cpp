/*
 * Lights the image by setting its alpha, then counts scaled frame time until the alpha returns to
 * zero.
 */
#include "game/shell/HighLightIt.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace game {

namespace {

void Tint(engine::GameObject& object, float alpha) {
  if (auto* image = object.GetComponent<engine::Image>()) image->SetColor(engine::Color(0, 1, 0.17254902f, alpha));
}

}  // namespace

void HighLightIt::HighLigtIt() {
  Tint(GetGameObject(), 0.23529412f);
  // Zeroing the timer gives a call made during a running flash the full duration again.
  timerF = 0.0f;
  StartBool = true;
}

void HighLightIt::Update() {
  if (!StartBool) return;
  timerF += engine::Time::DeltaTime();
  if (timerF > endtimeF) {
    StartBool = false;
    timerF = 0.0f;
    Tint(GetGameObject(), 0.0f);
  }
}

}  // namespace game
