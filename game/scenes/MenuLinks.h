#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace game {

// The main menu's small platform pieces: the scene report to analytics, the device identifier
// "Device ID" and the rate-the-game link "Rate" (its address from "Scenes/MenuLinks.json").
class MenuLinks {
 public:
  static void Build(engine::GameObject* canvas, engine::GameObject* menu);
  // A link of "Scenes/MenuLinks.json" by key; empty (and logged) when missing.
  static std::string Link(const std::string& key);
};

}  // namespace game
