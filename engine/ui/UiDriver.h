#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputScript.h"

namespace engine {

class GameObject;

// For tests and the runner: find UI objects by name or path, press them or send them pointer
// events, and read what a panel shows.
class UiDriver {
 public:
  // "Canvas/Panel/Button" from a root object, else the first active object whose path ends
  // with the given one ("Panel/Button", "Button"). Null when none.
  static GameObject* Find(std::string_view path);
  // Names from the root down, joined by "/".
  static std::string PathOf(const GameObject& object);

  // Presses like a finger would: down, up and click at the object's centre, through the event
  // system. Fails (and says why) when the object is missing or hidden, nothing on it takes a
  // click, its control is not interactable, or something else covers that point.
  static bool Press(std::string_view path, std::string* why = nullptr);
  // Whether Press would go through now (same checks, nothing is sent).
  static bool CanPress(std::string_view path, std::string* why = nullptr);
  // One pointer event straight to the object's handlers (or its nearest parent's).
  static bool Send(std::string_view path, PointerCommand command, std::string* why = nullptr);

  // The texts shown under an object, in hierarchy order: every drawn Text (markup removed)
  // and, for input fields, their text. Hidden objects and disabled texts are left out.
  static std::vector<std::string> Texts(const GameObject& root);
  // Those texts joined by line feeds; empty when the object is missing.
  static std::string ReadText(std::string_view path);
};

}  // namespace engine
