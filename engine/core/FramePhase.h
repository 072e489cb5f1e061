#pragma once

namespace engine {

// Points of the frame where other modules hook in (Engine::AddPhaseHook). See docs/frame-order.md.
enum class FramePhase {
  Physics,           // each fixed step, after the fixed-step calls (contacts, triggers)
  Input,             // before the frame calls
  Network,           // after the frame calls, before routines resume (request polling)
  Animation,         // after delayed and repeating calls, before late-frame calls
  EndOfFrame,        // last thing of a frame, after deferred destroys and scene activation
  ApplicationPause,  // when the application pauses or resumes (Engine::IsPaused tells which)
  ApplicationQuit,   // once, when the application quits
};

}  // namespace engine
