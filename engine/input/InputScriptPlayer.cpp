/*
 * Turns a script's timed commands into queued input events and calls on the target. Each tick
 * converts the caller's clock to seconds since the start, runs what has come due, then the due
 * repeats, and last moves swipes and ends timed holds. A wait stops the command list from
 * advancing and shifts every later command by the time it took. The pending wait, the repeats and
 * the swipes point into the script's own command list, so that list must not change while the
 * player is in use. Failed commands are recorded and playing goes on.
 */
#include "engine/input/InputScriptPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// The state is held by reference and must outlive the player. The target may be null: commands
// that need an object then fail, while touch, key, mouse and text commands still work.
InputScriptPlayer::InputScriptPlayer(InputScript script, InputState& state, InputScriptTarget* target)
    : script_(std::move(script)), state_(state), target_(target) {}

// Restarts from the first command and drops everything in progress, including old failures and
// repeat counts. Held joysticks are not released here.
void InputScriptPlayer::Start(double now) {
  started_ = true;
  startTime_ = now;
  next_ = 0;
  shift_ = 0.0;
  waiting_ = nullptr;
  repeats_.clear();
  repeatCounts_.clear();
  swipes_.clear();
  holds_.clear();
  failures_.clear();
}

bool InputScriptPlayer::Finished() const {
  // Reaching the end of the list is not enough, because a last wait, repeat, swipe or hold can
  // outlast it.
  return started_ && next_ >= script_.Commands().size() && waiting_ == nullptr && repeats_.empty() && swipes_.empty() &&
         holds_.empty();
}

void InputScriptPlayer::Fail(const InputCommand& cmd, const std::string& what) {
  std::string message = "line " + std::to_string(cmd.line) + ": " + what;
  Log::Warning("Input script {0}", message);
  failures_.push_back(std::move(message));
}

// The time passed in is when the command was due, not when the tick came, so a late tick does not
// stretch a swipe or hold. A swipe of 0.5 s due at 1.0 and started by a tick at 1.1 is already a
// fifth of the way along.
void InputScriptPlayer::Run(const InputCommand& cmd, double at) {
  switch (cmd.kind) {
    case InputCommandKind::Press:
      if (target_ == nullptr || !target_->Press(cmd.target)) {
        Fail(cmd, "cannot press '" + cmd.target + "'");
      }
      break;
    case InputCommandKind::Pointer:
      if (target_ == nullptr || !target_->Pointer(cmd.target, cmd.pointer)) {
        Fail(cmd, "cannot send a pointer event to '" + cmd.target + "'");
      }
      break;
    case InputCommandKind::Touch:
      state_.QueueTouch(cmd.fingerId, cmd.phase, cmd.from);
      break;
    case InputCommandKind::Tap:
      state_.QueueTouch(cmd.fingerId, TouchPhase::Began, cmd.from);
      // Both events are queued at once; the input state puts off the end to its next frame, so the
      // tap is seen to begin first.
      state_.QueueTouch(cmd.fingerId, TouchPhase::Ended, cmd.from);
      break;
    case InputCommandKind::Swipe:
      state_.QueueTouch(cmd.fingerId, TouchPhase::Began, cmd.from);
      swipes_.push_back(ActiveSwipe{&cmd, at});
      break;
    case InputCommandKind::Joystick:
      // A new hold replaces any timed one still running on that stick.
      holds_.erase(
          std::remove_if(holds_.begin(), holds_.end(), [&cmd](const ActiveHold& h) { return h.target == cmd.target; }),
          holds_.end());
      if (target_ == nullptr || !target_->HoldJoystick(cmd.target, cmd.to, cmd.distance)) {
        Fail(cmd, "cannot hold the joystick '" + cmd.target + "'");
      } else if (cmd.duration > 0.0f) {
        holds_.push_back(ActiveHold{cmd.target, at + static_cast<double>(cmd.duration), cmd.line});
      }
      break;
    case InputCommandKind::JoystickRelease:
      holds_.erase(
          std::remove_if(holds_.begin(), holds_.end(), [&cmd](const ActiveHold& h) { return h.target == cmd.target; }),
          holds_.end());
      if (target_ == nullptr || !target_->ReleaseJoystick(cmd.target)) {
        Fail(cmd, "cannot release the joystick '" + cmd.target + "'");
      }
      break;
    case InputCommandKind::Key:
      // A tap is neither Up nor Down, so it passes both tests and queues a press followed by a
      // release.
      if (cmd.keyAction != KeyAction::Up) state_.QueueKey(cmd.key, true);
      if (cmd.keyAction != KeyAction::Down) state_.QueueKey(cmd.key, false);
      break;
    case InputCommandKind::Mouse:
      if (cmd.keyAction != KeyAction::Up) state_.QueueMouseButton(cmd.button, true);
      if (cmd.keyAction != KeyAction::Down) state_.QueueMouseButton(cmd.button, false);
      break;
    case InputCommandKind::MouseMove:
      state_.QueueMouseMove(cmd.from);
      break;
    case InputCommandKind::Text:
      state_.QueueText(cmd.text);
      break;
  }
}

void InputScriptPlayer::Advance(double elapsed) {
  // Swipes move along a straight line and end at their end point.
  for (auto it = swipes_.begin(); it != swipes_.end();) {
    const InputCommand& cmd = *it->command;
    const double span = static_cast<double>(cmd.duration);
    // A swipe without a duration counts as complete at once, which also avoids dividing by zero.
    const double t = span > 0.0 ? (elapsed - it->start) / span : 1.0;
    if (t >= 1.0) {
      state_.QueueTouch(cmd.fingerId, TouchPhase::Moved, cmd.to);
      state_.QueueTouch(cmd.fingerId, TouchPhase::Ended, cmd.to);
      it = swipes_.erase(it);
      continue;
    }
    if (t > 0.0) {
      const float f = static_cast<float>(t);
      // Halfway through a swipe from x = 100 to x = 300, the finger is placed at x = 200.
      state_.QueueTouch(cmd.fingerId, TouchPhase::Moved, cmd.from + (cmd.to - cmd.from) * f);
    }
    ++it;
  }
  for (auto it = holds_.begin(); it != holds_.end();) {
    if (elapsed >= it->end) {
      if (target_ != nullptr) {
        target_->ReleaseJoystick(it->target);
      }
      it = holds_.erase(it);
    } else {
      ++it;
    }
  }
}

// Press and pointer commands bypass Run here, since Run would record a failure for every refusal.
// They are counted instead, and Tick judges the totals once the repeat is over.
void InputScriptPlayer::RunRepeated(const InputCommand& cmd, RepeatCount& count) {
  const bool onObject = cmd.kind == InputCommandKind::Press || cmd.kind == InputCommandKind::Pointer;
  if (onObject && (target_ == nullptr || !target_->CanTake(cmd.target, cmd.kind))) {
    ++count.refused;
    return;
  }
  if (cmd.kind == InputCommandKind::Press) {
    if (!target_->Press(cmd.target)) {
      ++count.refused;
      return;
    }
  } else if (cmd.kind == InputCommandKind::Pointer) {
    if (!target_->Pointer(cmd.target, cmd.pointer)) {
      ++count.refused;
      return;
    }
  } else {
    Run(cmd, 0.0);
  }
  ++count.done;
}

void InputScriptPlayer::RunDue(double elapsed) {
  const auto& commands = script_.Commands();
  if (waiting_ != nullptr) {
    const InputCommand& cmd = *waiting_;
    const bool ready = target_ != nullptr && target_->CanTake(cmd.target, cmd.kind);
    // A ready object wins even when the time limit has passed, and a limit of 0 settles the wait
    // on the first check.
    if (!ready && elapsed - waitStart_ < static_cast<double>(cmd.waitTimeout)) {
      return;
    }
    // The script's clock goes on from here, as if the wait had ended at the command's time.
    shift_ = elapsed - cmd.time;
    // A wait timed at 2.0 that ends at 3.5 gives a shift of 1.5, so a command timed at 2.5 runs at
    // 4.0. A timeout shifts the script the same way.
    waiting_ = nullptr;
    if (ready) {
      Run(cmd, elapsed);
    } else {
      Fail(cmd, "'" + cmd.target + "' was not ready within " + Log::Format("{0}", cmd.waitTimeout) + " s");
    }
  }
  while (next_ < commands.size() && commands[next_].time + shift_ <= elapsed) {
    const InputCommand& cmd = commands[next_];
    // Moves on before the command is handled, so the nested call below continues with the one
    // after it.
    ++next_;
    if (cmd.Waits()) {
      waiting_ = &cmd;
      waitStart_ = elapsed;
      // Checks the new wait at once, so an object that is already ready costs no tick. The nested
      // call also runs whatever is due after it.
      RunDue(elapsed);
      return;
    }
    const double at = cmd.time + shift_;
    if (cmd.Repeats()) {
      repeatCounts_.push_back(RepeatCount{cmd.line, cmd.target, 0, 0});
      // Both ends count: every 0.25 s for 1 s gives 4 + 1 = 5 runs. The small addition keeps a
      // quotient that rounding left just under a whole number from losing a run.
      const int total = static_cast<int>(std::floor(static_cast<double>(cmd.repeatFor) / cmd.repeatEvery + 1e-6)) + 1;
      // Keeps an index, because adding later repeats can move the counts in memory. The first run
      // happens in Tick, after the other commands due now.
      repeats_.push_back(ActiveRepeat{&cmd, at, 0, total, repeatCounts_.size() - 1});
      continue;
    }
    Run(cmd, at);
  }
}

void InputScriptPlayer::Tick(double now) {
  if (!started_) {
    Start(now);
  }
  const double elapsed = now - startTime_;
  RunDue(elapsed);
  // Repeats run on the script's start clock: a wait that holds the script does not hold them.
  for (auto it = repeats_.begin(); it != repeats_.end();) {
    const InputCommand& cmd = *it->command;
    RepeatCount& count = repeatCounts_[it->count];
    // Catches up after a long frame: with a start of 1.0 and a step of 0.25, a tick at 1.6 makes
    // the runs of 1.0, 1.25 and 1.5. Times are computed from the start, so no error builds up.
    while (it->runs < it->total && it->start + it->runs * static_cast<double>(cmd.repeatEvery) <= elapsed) {
      RunRepeated(cmd, count);
      ++it->runs;
    }
    if (it->runs >= it->total) {
      // Only a repeat that never got through is a failure; a partly refused one is just logged.
      if (count.done == 0 && count.refused > 0) {
        Fail(cmd, "'" + cmd.target + "' refused all " + std::to_string(count.refused) + " runs");
      } else if (count.refused > 0) {
        Log::Info("Input script line {0}: '{1}' took {2} of {3} runs", cmd.line, cmd.target, count.done,
                  count.done + count.refused);
      }
      it = repeats_.erase(it);
    } else {
      ++it;
    }
  }
  Advance(elapsed);
}

}  // namespace engine
