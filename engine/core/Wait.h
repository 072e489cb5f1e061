#pragma once

#include <functional>
#include <utility>

namespace engine {

// What a routine can co_await. Besides these: another Routine (runs nested, the caller goes on
// when it ends), a RoutineHandle from StartRoutine, and any object with `bool IsDone() const`
// (by reference, pointer or shared_ptr), polled once per frame from the next frame on.

// Resumes in the routine phase of the next frame.
struct NextFrame {};

// Resumes once this many seconds of scaled game time have passed (0 or less: next frame).
struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
};

// Same on real time: time scale does not matter.
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
};

// Resumes after the next fixed step's physics.
struct WaitForFixedUpdate {};

// Resumes after this frame's late-frame calls.
struct WaitForEndOfFrame {};

// Resumes in the first frame (from the next one on) where the predicate holds.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
};

// Resumes in the first frame (from the next one on) where the predicate no longer holds.
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
};

}  // namespace engine
