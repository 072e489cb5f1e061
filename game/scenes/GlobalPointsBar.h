#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The currency bar of the menu scenes, "All_GlobalPoints_Prefab": one display per wallet, named
// as CurrencyBar::Displays() lists them, each carrying its counter ("Gold" GlobalGoldScript,
// "Coins" GlobalExpScript, "AbillityPoints" GlobalAbillityPoints, "MultiplayerAbillityPoints"
// GlobalMultiplayerAttributes, "Boost" Boosts, "PermanentBoost" GlobalPermanentBoost). "XP" is
// a plain text that the main menu's level display draws on. The counters render when the scene starts.
class GlobalPointsBar {
 public:
  static engine::GameObject* Build(engine::GameObject* parent);
};

}  // namespace game
