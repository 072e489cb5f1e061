/*
 * Keeps the console's two flags in a service of the current engine, so the static methods share
 * state through State() and hold none themselves.
 */
#include "engine/services/DiagnosticsConsole.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

struct ConsoleState {
  bool initialized = false;
  bool visible = false;
};

ConsoleState& State() {
  return Engine::CurrentService<ConsoleState>();
}

}  // namespace

void DiagnosticsConsole::Initialize() {
  // Without this return, a repeated call would show a console the player had hidden.
  if (State().initialized) return;
  State().initialized = true;
  State().visible = true;
}

bool DiagnosticsConsole::IsInitialized() {
  return State().initialized;
}

void DiagnosticsConsole::Toggle() {
  if (State().initialized) State().visible = !State().visible;
}

bool DiagnosticsConsole::IsVisible() {
  return State().visible;
}

void DiagnosticsConsole::Reset() {
  State() = ConsoleState{};
}

}  // namespace engine
