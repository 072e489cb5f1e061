/*
 * Turns keys into text and back, and gives the character a key types. Letters, digits, keypad
 * digits and f1 to f9 are worked out by their distance from the first key of their run, so those
 * runs must stay unbroken and in order in the KeyCode enum. The remaining names sit in one table
 * that FromName and Name read in opposite directions.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {

struct NamedKey {
  const char* name;
  KeyCode key;
};

// Searched from the top, so order matters where a key has two names: "enter" stands before
// "[enter]" and is what Name gives for KeypadEnter, while FromName takes either. Names must be
// lower case, since FromName compares them with lowered input. f10 to f12 are listed because the
// rule for f keys reads a single digit.
constexpr std::array<NamedKey, 32> fixedNames{{
    {"backspace", KeyCode::Backspace},
    {"tab", KeyCode::Tab},
    {"return", KeyCode::Return},
    {"escape", KeyCode::Escape},
    {"space", KeyCode::Space},
    {"delete", KeyCode::Delete},
    {"enter", KeyCode::KeypadEnter},
    {"[enter]", KeyCode::KeypadEnter},
    {"[+]", KeyCode::KeypadPlus},
    {"[-]", KeyCode::KeypadMinus},
    {"up", KeyCode::UpArrow},
    {"down", KeyCode::DownArrow},
    {"left", KeyCode::LeftArrow},
    {"right", KeyCode::RightArrow},
    {"left shift", KeyCode::LeftShift},
    {"right shift", KeyCode::RightShift},
    {"left ctrl", KeyCode::LeftControl},
    {"right ctrl", KeyCode::RightControl},
    {"left alt", KeyCode::LeftAlt},
    {"right alt", KeyCode::RightAlt},
    {"-", KeyCode::Minus},
    {"+", KeyCode::Plus},
    {",", KeyCode::Comma},
    {".", KeyCode::Period},
    {"/", KeyCode::Slash},
    {"mouse 0", KeyCode::Mouse0},
    {"mouse 1", KeyCode::Mouse1},
    {"mouse 2", KeyCode::Mouse2},
    {"f10", KeyCode::F10},
    {"f11", KeyCode::F11},
    {"f12", KeyCode::F12},
    {"none", KeyCode::None},
}};

// No range check: the caller must keep n inside the run that starts at first.
KeyCode Offset(KeyCode first, int n) {
  return static_cast<KeyCode>(static_cast<int>(first) + n);
}

}  // namespace

std::optional<KeyCode> KeyCodes::FromName(std::string_view name) {
  std::string lower;
  for (char c : name) {
    // tolower is undefined for negative values, which a plain char may hold, hence the cast.
    lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  // A single character that is neither letter nor digit, such as "-", falls through to the table.
  if (lower.size() == 1) {
    const char c = lower[0];
    if (c >= 'a' && c <= 'z') {
      return Offset(KeyCode::A, c - 'a');
    }
    if (c >= '0' && c <= '9') {
      return Offset(KeyCode::Alpha0, c - '0');
    }
  }
  if (lower.size() == 3 && lower[0] == '[' && lower[2] == ']' && lower[1] >= '0' && lower[1] <= '9') {
    return Offset(KeyCode::Keypad0, lower[1] - '0');
  }
  // "F5" is lowered to "f5" and gives F1 + 4, which is F5; "f0" fits no rule and ends as nullopt.
  if (lower.size() == 2 && lower[0] == 'f' && lower[1] >= '1' && lower[1] <= '9') {
    return Offset(KeyCode::F1, lower[1] - '1');
  }
  for (const NamedKey& entry : fixedNames) {
    if (lower == entry.name) {
      return entry.key;
    }
  }
  return std::nullopt;
}

std::string KeyCodes::Name(KeyCode key) {
  const int k = static_cast<int>(key);
  if (key >= KeyCode::A && key <= KeyCode::Z) {
    return std::string(1, static_cast<char>('a' + (k - static_cast<int>(KeyCode::A))));
  }
  if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) {
    return std::string(1, static_cast<char>('0' + (k - static_cast<int>(KeyCode::Alpha0))));
  }
  if (key >= KeyCode::Keypad0 && key <= KeyCode::Keypad9) {
    return std::string("[") + static_cast<char>('0' + (k - static_cast<int>(KeyCode::Keypad0))) + "]";
  }
  if (key >= KeyCode::F1 && key <= KeyCode::F9) {
    return std::string("f") + static_cast<char>('1' + (k - static_cast<int>(KeyCode::F1)));
  }
  // None is found here as "none"; a value with no entry, such as Count, gets the same text from
  // the last line.
  for (const NamedKey& entry : fixedNames) {
    if (entry.key == key) {
      return entry.name;
    }
  }
  return "none";
}

char KeyCodes::Character(KeyCode key, bool shifted) {
  const int k = static_cast<int>(key);
  if (key >= KeyCode::A && key <= KeyCode::Z) {
    return static_cast<char>((shifted ? 'A' : 'a') + (k - static_cast<int>(KeyCode::A)));
  }
  // Shift changes letters only: a digit key gives its digit either way.
  if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) {
    return static_cast<char>('0' + (k - static_cast<int>(KeyCode::Alpha0)));
  }
  if (key >= KeyCode::Keypad0 && key <= KeyCode::Keypad9) {
    return static_cast<char>('0' + (k - static_cast<int>(KeyCode::Keypad0)));
  }
  switch (key) {
    case KeyCode::Space:
      return ' ';
    case KeyCode::Backspace:
      return '\b';
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
      return '\n';
    case KeyCode::Minus:
    case KeyCode::KeypadMinus:
      return '-';
    case KeyCode::Plus:
    case KeyCode::KeypadPlus:
      return '+';
    case KeyCode::Comma:
      return ',';
    case KeyCode::Period:
      return '.';
    case KeyCode::Slash:
      return '/';
    default:
      return 0;
  }
}

}  // namespace engine
