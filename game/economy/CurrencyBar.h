#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The currency bar "All_GlobalPoints_Prefab": one display per wallet, each a child object named
// as in Displays(). Code that holds no counter reference finds a display by that name and
// writes a balance straight into its text.
class CurrencyBar {
 public:
  static constexpr const char* BarName = "All_GlobalPoints_Prefab";

  struct Display {
    const char* wallet;      // the preference key
    const char* objectName;  // its display's object on the bar
  };
  // Gold "Gold", Silver "Coins", AbillityPoints, MultiplayerAbillityPoints, Boosts "Boost",
  // PermanentBoosts "PermanentBoost", Experience "XP".
  static const std::vector<Display>& Displays();
  // The display's object name for a wallet, or empty when the bar has none.
  static std::string ObjectNameOf(std::string_view wallet);

  // The display among the scene's active objects, by object name.
  static engine::GameObject* Find(std::string_view objectName);
  // The display below the bar (inactive objects count), or none without a bar.
  static engine::GameObject* FindOnBar(std::string_view objectName);

  // Writes a balance into a display's text: plain digits, or grouped as the counters show it
  // (the counter's next redraw groups a plain value again). False when the object has no text.
  static bool Write(engine::GameObject* display, std::int64_t balance, bool grouped);
};

}  // namespace game
