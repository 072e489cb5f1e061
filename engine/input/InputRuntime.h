#pragma once

#include <memory>

#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/InputState.h"

namespace engine {

// The running engine's input: its InputState, begun at the input phase of every frame, and the
// input script being played (ticked just before, on the script's clock).
class InputRuntime {
 public:
  InputRuntime();
  ~InputRuntime();
  InputRuntime(const InputRuntime&) = delete;
  InputRuntime& operator=(const InputRuntime&) = delete;

  // The current engine's (installed on first use).
  static InputRuntime& Current();

  InputState& State() { return state_; }
  // Plays from the next frame on; replaces a script already playing.
  void PlayScript(InputScript script, InputScriptTarget* target);
  void StopScript() { player_.reset(); }
  const InputScriptPlayer* Player() const { return player_.get(); }

 private:
  void BeginFrame();

  InputState state_;
  std::unique_ptr<InputScriptPlayer> player_;
  int hook_ = 0;
};

}  // namespace engine
