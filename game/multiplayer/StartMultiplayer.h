#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ScrollScript;
class ShowObjects;

// The lobby panel's start button: the belt fight at a win streak of exactly 10, else the event
// picker.
class StartMultiplayer : public engine::Component {
 public:
  static constexpr int BeltStreak = 10;

  static void RegisterMethods(engine::MethodTable& table);

  void StartFight();
  // The belt fight: event 7, no fee, straight to the opponent search.
  void StartBeltFight();

  engine::Ref<ShowObjects> SGO;
  engine::Ref<ScrollScript> SS;
};

}  // namespace game
