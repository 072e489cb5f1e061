#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class MethodTable;
}

namespace game {

// A countdown number in the text of its own object. On the main menu it counts 10 down to 1 by
// the second and then clears; elsewhere it shows 5 and a training flipbook counts it down.
class UI_Timer : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void Start() override;
  // Shows "5" again.
  void StartSeq();
  // One down, shown.
  void CountDown();

  std::int32_t Counter = 0;
  bool Main_MenuBool = false;

 private:
  engine::Routine MenuCountdown();
  void ShowCounter();
};

}  // namespace game
