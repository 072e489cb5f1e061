#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class KeyCode {
  None,
  Backspace,
  Tab,
  Return,
  Escape,
  Space,
  Delete,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Keypad0,
  Keypad1,
  Keypad2,
  Keypad3,
  Keypad4,
  Keypad5,
  Keypad6,
  Keypad7,
  Keypad8,
  Keypad9,
  KeypadEnter,
  KeypadPlus,
  KeypadMinus,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Minus,
  Plus,
  Comma,
  Period,
  Slash,
  Mouse0,
  Mouse1,
  Mouse2,
  Count
};

// Key names as text: "a".."z", "0".."9", "[0]".."[9]", "[enter]", "space", "escape",
// "return", "enter" (the keypad one), "backspace", "tab", "delete", "up", "down", "left",
// "right", "left shift", "right shift", "left ctrl", "right ctrl", "left alt", "right alt",
// "f1".."f12", "-", "+", ",", ".", "/", "mouse 0".."mouse 2". Matching ignores case.
class KeyCodes {
 public:
  static std::optional<KeyCode> FromName(std::string_view name);
  static std::string Name(KeyCode key);
  // The character a key types, or 0.
  static char Character(KeyCode key, bool shifted);
};

}  // namespace engine
