#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

namespace game {

// The frame-rate display: the rate averaged over `updateInterval` seconds of real time (time
// scale over frame time, so 0 while paused), its colour every interval (red below 10, yellow
// below 30, else green) and its number at most once a second ("59.94 FPS").
class HUDFPS : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  // One frame of `frameSeconds` at the current time scale; Update feeds the real frame time.
  void AddFrame(float frameSeconds);

  float updateInterval = 0.5f;
  float accum = 0.0f;
  std::int32_t frames = 0;
  float timeleft = 0.0f;
  engine::Ref<engine::Text> TextCopmponent;
  bool TestB = false;

 private:
  engine::Routine AllowRefresh();
};

}  // namespace game
