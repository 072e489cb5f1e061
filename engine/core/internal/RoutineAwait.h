#pragma once

// The hooks through which a routine's awaiters reach the scheduler; only Routine.h and the
// scheduler use them.
#include <concepts>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/RoutineHandle.h"

namespace engine {

struct RoutineState;
class Routine;

namespace routinedetail {

enum class WaitKind { Ready, NextFrame, Seconds, Realtime, FixedStep, EndOfFrame, Condition, Routine };

struct WaitSpec {
  WaitSpec() = default;
  WaitSpec(WaitKind k, double s = 0.0, std::function<bool()> c = nullptr, std::uint64_t t = 0)
      : kind(k), seconds(s), condition(std::move(c)), target(t) {}
  WaitKind kind = WaitKind::Ready;
  double seconds = 0.0;
  std::function<bool()> condition;
  std::uint64_t target = 0;
};

void Suspend(RoutineState* state, WaitSpec waitSpec);
// Starts a nested routine for `parent`; true when the parent has to wait for it.
bool StartNested(RoutineState* parent, Routine child);
bool AwaitHandle(RoutineState* state, RoutineHandle handle);

template <class T>
concept Pollable = requires(const T& t) {
  { t.IsDone() } -> std::convertible_to<bool>;
};

}  // namespace routinedetail

}  // namespace engine
