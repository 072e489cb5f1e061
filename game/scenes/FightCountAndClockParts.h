#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/scenes/FightHudParts.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class CountDown;
class RoundPoints;
class RoundTimer;
struct FightSceneValues;

// The fight scene's count and clock: the knock-down count's text with its animator and beeps,
// the round clock and the round scores on the HUD, and the knock-down's places and views (where
// the downed fighter lies and the counting referee stands, the getting-up camera rig, the HUD
// parts hidden during the count, the clock's display and the logo wipe).
class FightCountAndClockParts {
 public:
  // The count on the canvas, hidden until a knock-down.
  static CountDown* BuildCount(engine::GameObject& canvas);
  static void WireCount(CountDown& count, engine::GameObject& player1, engine::GameObject& player2);

  struct ClockScene {
    RoundTimer* timer;
    RoundPoints* points;
    engine::GameObject* logic;
    engine::GameObject* soundsObject;
    engine::GameObject* computer;  // its striking is held at the bell
    const FightHudParts::Hud* hud;
    const FightSceneValues* values;
  };
  static void WireClock(const ClockScene& s);

  struct KnockDownScene {
    engine::GameObject* marks;
    engine::GameObject* cameras;
    engine::GameObject* logo;
    engine::GameObject* clock;
    std::vector<engine::Ref<engine::GameObject>> hudDuringCount;
    const FightSceneValues* values;
  };
  static void WireKnockDown(const KnockDownScene& s, engine::GameObject* player1, engine::GameObject* player2);
};

}  // namespace game
