#pragma once

namespace game {

// "MainMenu": the player's own fighters (first run and repairs), the currency bar, the mode
// choice with its map pages, the first-launch pop-ups, the sync information panel, the
// earned-points border, the data-path probe and the loading screen. Its values (mode buttons,
// map pages with their location keys) come from "Scenes/MainMenu.json".
class MainMenuScene {
 public:
  static constexpr const char* Name = "MainMenu";

  static void Register();
  static void Build();
};

}  // namespace game
