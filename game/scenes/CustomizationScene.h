#pragma once

namespace game {

// "Customization" and its multiplayer variant "MultiplayerCustomization": the creation screen's
// object with its controller and four editors, the two preview rigs sharing one hair container,
// the main, looks and store pages, the currency bar, the cloud-save runner and the back button.
class CustomizationScene {
 public:
  static constexpr const char* Name = "Customization";
  static constexpr const char* MultiplayerName = "MultiplayerCustomization";

  static void Register();
  static void Build(bool multiplayer);
};

}  // namespace game
