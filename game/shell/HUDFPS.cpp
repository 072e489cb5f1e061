/*
 * Collects per-frame rates and, when the interval runs out, averages them for the label. Colour
 * follows every interval, while a separate real-time routine raises a flag that lets the number
 * change.
 */
#include "game/shell/HUDFPS.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/data/NumberFormat.h"
#include "engine/ui/Text.h"

namespace game {

void HUDFPS::Start() {
  TextCopmponent = GetGameObject().GetComponent<engine::Text>();
  timeleft = updateInterval;
  StartRoutine(AllowRefresh());
}

engine::Routine HUDFPS::AllowRefresh() {
  while (true) {
    co_await engine::WaitForSecondsRealtime(1.0f);
    TestB = true;
  }
}

void HUDFPS::Update() {
  AddFrame(engine::Time::UnscaledDeltaTime());
}

void HUDFPS::AddFrame(float frameSeconds) {
  // A frame of no time adds no rate.
  if (!(frameSeconds > 0.0f)) return;
  timeleft -= frameSeconds;
  // Each frame adds its own rate. At time scale 1, two frames of 0.25 s add 4 each and use up the
  // 0.5 s interval: 8 / 2 gives 4, shown in red.
  accum += engine::Time::TimeScale() / frameSeconds;
  ++frames;
  if (timeleft > 0.0f) return;
  const float rate = accum / static_cast<float>(frames);
  if (engine::Text* text = TextCopmponent.Get()) {
    if (TestB) {
      text->SetText(engine::NumberFormat::Format(rate, "0.00") + " FPS");
      TestB = false;
    }
    if (rate < 10.0f) {
      text->SetColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    } else if (rate < 30.0f) {
      text->SetColor(engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
    } else {
      text->SetColor(engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    }
  }
  timeleft = updateInterval;
  accum = 0.0f;
  frames = 0;
}

}  // namespace game
