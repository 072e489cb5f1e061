#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

enum class InputScriptClock { Game, Realtime };

enum class InputCommandKind {
  Press,
  Pointer,
  Touch,
  Tap,
  Swipe,
  Joystick,
  JoystickRelease,
  Key,
  Mouse,
  MouseMove,
  Text
};

enum class PointerCommand { Click, Down, Up, Enter, Exit };

enum class KeyAction { Down, Up, Tap };

// One timed line of an input script.
struct InputCommand {
  double time = 0.0;
  int line = 0;
  InputCommandKind kind = InputCommandKind::Press;
  std::string target;  // object name or path (press, pointer, joystick)
  PointerCommand pointer = PointerCommand::Click;
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 from;
  Vector2 to;
  float duration = 0.0f;
  float distance = 0.0f;
  KeyCode key = KeyCode::None;
  KeyAction keyAction = KeyAction::Tap;
  int button = 0;
  std::string text;
  // The wait form: the command runs as soon as its object is shown and takes it, at most this
  // many seconds after its time (negative: no wait).
  float waitTimeout = -1.0f;
  // The repeat form: the command runs every repeatEvery seconds for repeatFor seconds (0: not
  // repeated).
  float repeatEvery = 0.0f;
  float repeatFor = 0.0f;

  bool Waits() const { return waitTimeout >= 0.0f; }
  bool Repeats() const { return repeatEvery > 0.0f; }
};

// A timed input script (see docs/input-script.md). Commands are kept in time order between
// waits (equal times keep the file's order); a wait holds every command after it in the file.
class InputScript {
 public:
  // On a bad line, returns false and sets error to "line N: ..." (the whole script is rejected).
  static bool Parse(std::string_view text, InputScript& out, std::string& error);
  static bool Load(const std::string& path, InputScript& out, std::string& error);

  InputScriptClock Clock() const { return clock_; }
  const std::vector<InputCommand>& Commands() const { return commands_; }
  // The time of the last command's end (swipes, timed holds, repeats and the longest waits
  // included).
  double Length() const;

 private:
  InputScriptClock clock_ = InputScriptClock::Game;
  std::vector<InputCommand> commands_;
};

}  // namespace engine
