#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class LevelScript;
class LevelSystemGameModes;

// The menu's player level: the level bar on the currency bar's "XP" display (its number, its
// progress fill and the button that opens the information panel), the level-up and
// information panels, and the level locks over menu entries.
class MenuLevelBar {
 public:
  // The level display on `owner`, drawn on the bar's "XP" display (the bar must be built).
  static LevelScript* Build(engine::GameObject* canvas, engine::GameObject* owner);
  // A lock over the entry, open from `levelRequired` on; its press only says so.
  static void Lock(LevelSystemGameModes& gates, engine::GameObject* entry, std::int32_t levelRequired);
};

}  // namespace game
