#include "engine/input/InputScriptPlayer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

InputScriptPlayer::InputScriptPlayer(InputScript script, InputState& state, InputScriptTarget* target)
    : script_(std::move(script)), state_(state), target_(target) {}

void InputScriptPlayer::Start(double now) {
  started_ = true;
  startTime_ = now;
  next_ = 0;
  swipes_.clear();
  holds_.clear();
  failures_.clear();
}

bool InputScriptPlayer::Finished() const {
  return started_ && next_ >= script_.Commands().size() && swipes_.empty() && holds_.empty();
}

void InputScriptPlayer::Fail(const InputCommand& cmd, const std::string& what) {
  std::string message = "line " + std::to_string(cmd.line) + ": " + what;
  Log::Warning("Input script {0}", message);
  failures_.push_back(std::move(message));
}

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
    const double t = span > 0.0 ? (elapsed - it->start) / span : 1.0;
    if (t >= 1.0) {
      state_.QueueTouch(cmd.fingerId, TouchPhase::Moved, cmd.to);
      state_.QueueTouch(cmd.fingerId, TouchPhase::Ended, cmd.to);
      it = swipes_.erase(it);
      continue;
    }
    if (t > 0.0) {
      const float f = static_cast<float>(t);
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

void InputScriptPlayer::Tick(double now) {
  if (!started_) {
    Start(now);
  }
  const double elapsed = now - startTime_;
  const auto& commands = script_.Commands();
  while (next_ < commands.size() && commands[next_].time <= elapsed) {
    Run(commands[next_], commands[next_].time);
    ++next_;
  }
  Advance(elapsed);
}

}  // namespace engine
