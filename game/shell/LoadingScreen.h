#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
}

namespace game {

// The loading screen's row of arrows: one more lit every half second, then from one again.
class LoadingScreen : public engine::Component {
 public:
  static constexpr float StepSeconds = 0.5f;

  static void RegisterMethods(engine::MethodTable& table);

  void Start() override;
  engine::Routine StartArrows();

  std::vector<engine::Ref<engine::Image>> LoadingArrows;
  std::int32_t CounterInt = 0;
};

}  // namespace game
