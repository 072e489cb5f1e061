#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"

namespace game {

// The ring's middle zone: counts the fighters standing inside it.
class MidPosition : public engine::Component {
 public:
  static constexpr const char* PlayerTag = "Player1";
  static constexpr const char* ComputerTag = "Player2";

  static void RegisterMethods(engine::MethodTable& table);

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  // Hides the zone, empties the count and shows the zone again 0.35 s later (the engine then
  // reports the fighters inside afresh).
  void ResetFunc();
  void ShowAgain();

  std::int32_t PlayersInTheRing = 0;
  bool Player1InsideBool = false;
};

}  // namespace game
