#pragma once

#include <memory>
#include <string>

#include "engine/input/InputScript.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class UiScriptTarget;

// The running engine's UI: the event system, run at the input phase right after input begins
// its frame, and the layout of every canvas, run at the end of each frame. Installed by the
// first canvas (or any use of the UI helpers).
class UiRuntime {
 public:
  UiRuntime();
  ~UiRuntime();
  UiRuntime(const UiRuntime&) = delete;
  UiRuntime& operator=(const UiRuntime&) = delete;

  static UiRuntime& Ensure();

  EventSystem& Events() { return events_; }
  // Applies canvas scalers and lays out every active root canvas.
  void UpdateLayouts();
  // Plays an input script whose presses and pointer events reach the UI by object path.
  void PlayInputScript(InputScript script);
  // Loads and plays a script file; false (and why) when it cannot be read or has a bad line.
  bool PlayInputScriptFile(const std::string& path, std::string& error);

 private:
  EventSystem events_;
  std::unique_ptr<UiScriptTarget> scriptTarget_;
  int inputHook_ = 0;
  int layoutHook_ = 0;
};

}  // namespace engine
