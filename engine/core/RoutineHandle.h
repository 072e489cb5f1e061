#pragma once

#include <cstdint>

namespace engine {

// Names one started routine; awaitable from another routine, usable with StopRoutine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}
  std::uint64_t Id() const { return id_; }
  // True once the routine ended or was stopped (and for an empty handle).
  bool IsDone() const;
  explicit operator bool() const { return id_ != 0; }

 private:
  std::uint64_t id_ = 0;
};

}  // namespace engine
