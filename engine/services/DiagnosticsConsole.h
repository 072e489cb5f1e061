#pragma once

namespace engine {

// The in-game diagnostics console. Headless it is only state: started or not, shown or not;
// a windowed front end draws it from the same state.
class DiagnosticsConsole {
 public:
  // Starts it (shown); later calls change nothing.
  static void Initialize();
  static bool IsInitialized();
  // Shows or hides it; does nothing before Initialize.
  static void Toggle();
  static bool IsVisible();
  static void Reset();
};

}  // namespace engine
