#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class Wonder;

// A cube guarding one of the walking referee's path points: any collider entering it blocks
// the point, any leaving frees it (occupants are not counted), and it frees itself 3 s after
// each time it is switched on. The four cubes of the named set ask the wanderer to update its
// list of free points 0.1 s after each change.
class BlockAIPath : public engine::Component {
 public:
  static constexpr std::string_view CubeNames[] = {"Cube 0 (1)", "Cube (1) (2)", "Cube (2) (3)", "Cube (3) 0"};
  static constexpr float ResetSeconds = 3.0f;
  static constexpr float UpdateDelaySeconds = 0.1f;

  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  engine::Routine ResetBlocked(float waitTime);

  engine::Ref<Wonder> refAI_WonderS;
  bool blocked = false;

 private:
  void Changed();
};

}  // namespace game
