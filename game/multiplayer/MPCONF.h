#pragma once

#include "engine/core/Component.h"

namespace game {

// Keeps the online state honest: whenever the app quits, pauses or loses focus the flags
// "!MP_Connected" and "!MP_WelcomeBack" go back to 0, so the next lobby visit logs in and greets
// again. Kept across scenes; each lobby visit brings a copy, and a copy beside the kept one
// removes itself.
class MPCONF : public engine::Component {
 public:
  static constexpr const char* ConnectedKey = "!MP_Connected";
  static constexpr const char* WelcomeBackKey = "!MP_WelcomeBack";

  // The kept copy of this engine, or null.
  static MPCONF* Instance();
  static void ClearOnlineState();

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
};

}  // namespace game
