/*
 * Ties input to the engine's frame: a hook on the input phase ticks the playing script, if there
 * is one, and then begins the state's frame.
 */
#include "engine/input/InputRuntime.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

InputRuntime::InputRuntime() {
  hook_ = Engine::AddPhaseHook(FramePhase::Input, [this] { BeginFrame(); });
}

InputRuntime::~InputRuntime() {
  // The hook holds a bare `this`, so it must be gone before the object is.
  Engine::RemovePhaseHook(hook_);
}

InputRuntime& InputRuntime::Current() {
  return Engine::Current().Service<InputRuntime>();
}

void InputRuntime::PlayScript(InputScript script, InputScriptTarget* target) {
  player_ = std::make_unique<InputScriptPlayer>(std::move(script), state_, target);
}

void InputRuntime::BeginFrame() {
  if (player_) {
    const double now = player_->Script().Clock() == InputScriptClock::Game ? static_cast<double>(Time::GameTime())
                                                                           : Time::RealtimeSinceStartup();
    player_->Tick(now);
  }
  state_.BeginFrame(Time::UnscaledDeltaTime());
}

}  // namespace engine
