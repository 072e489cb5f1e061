#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/InputScriptTarget.h"
#include "engine/input/InputState.h"

namespace engine {

// Plays an input script: at each tick, runs the commands whose time has come (relative to
// Start) by queueing events on an InputState or calling the target. Call Tick before the
// input state begins its frame.
class InputScriptPlayer {
 public:
  InputScriptPlayer(InputScript script, InputState& state, InputScriptTarget* target);
  InputScriptPlayer(const InputScriptPlayer&) = delete;
  InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;

  const InputScript& Script() const { return script_; }
  void Start(double now);
  void Tick(double now);
  bool Started() const { return started_; }
  // Every command ran and every swipe and timed hold ended.
  bool Finished() const;
  // Commands whose object was missing or refused, as "line N: ...".
  const std::vector<std::string>& Failures() const { return failures_; }
  std::size_t Executed() const { return next_; }

  // What a repeat line did: runs that went through and runs its object refused (hidden or
  // greyed), which are counted here and not logged one by one.
  struct RepeatCount {
    int line = 0;
    std::string target;
    int done = 0;
    int refused = 0;
  };
  const std::vector<RepeatCount>& Repeats() const { return repeatCounts_; }
  // A wait line is holding the script.
  bool Waiting() const { return waiting_ != nullptr; }

 private:
  struct ActiveSwipe {
    const InputCommand* command;
    double start;
  };
  struct ActiveHold {
    std::string target;
    double end;
    int line;
  };
  struct ActiveRepeat {
    const InputCommand* command;
    double start;
    int runs;           // runs so far
    int total;          // runs in all
    std::size_t count;  // index into repeatCounts_
  };

  void Run(const InputCommand& cmd, double at);
  void RunRepeated(const InputCommand& cmd, RepeatCount& count);
  // Runs due commands; false while a wait holds the script.
  void RunDue(double elapsed);
  void Fail(const InputCommand& cmd, const std::string& what);
  void Advance(double elapsed);

  InputScript script_;
  InputState& state_;
  InputScriptTarget* target_;
  bool started_ = false;
  double startTime_ = 0.0;
  std::size_t next_ = 0;
  // Seconds the script's own clock was held by waits: a command of time t runs at t + shift_.
  double shift_ = 0.0;
  const InputCommand* waiting_ = nullptr;
  double waitStart_ = 0.0;
  std::vector<ActiveRepeat> repeats_;
  std::vector<RepeatCount> repeatCounts_;
  std::vector<ActiveSwipe> swipes_;
  std::vector<ActiveHold> holds_;
  std::vector<std::string> failures_;
};

}  // namespace engine
