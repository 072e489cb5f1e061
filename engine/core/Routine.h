/*
 * Defines a coroutine type whose co_await expressions become waits handled by the routinedetail
 * functions. Calling a routine function only creates a suspended frame, owned by the returned
 * Routine until Release hands it over. Each co_await picks an await_transform overload, whose
 * awaiter passes the wait, child routine or handle on together with the promise's state. That
 * state starts as null, so it has to be set before the body runs.
 */
#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/RoutineHandle.h"
#include "engine/core/Wait.h"
#include "engine/core/internal/RoutineAwait.h"

namespace engine {

// The coroutine type of routines: a member function returning Routine, started with
// Component::StartRoutine. Its first step runs at once; it belongs to the component and ends
// when the component's object is deactivated or destroyed. Parameters go by value.
class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    // The body does not start at the call, which leaves time to set state first.
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Suspending at the end keeps the frame alive, so the stored exception can still be read and
    // destroy() stays valid; otherwise the frame would free itself.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // Stored and not rethrown, so it does not escape through the resume call.
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    struct WaitAwaiter {
      promise_type* promise;
      routinedetail::WaitSpec waitSpec;
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) { routinedetail::Suspend(promise->state, std::move(waitSpec)); }
      void await_resume() const noexcept {}
    };
    struct NestedAwaiter {
      promise_type* promise;
      Routine* child;
      bool await_ready() const noexcept { return false; }
      bool await_suspend(std::coroutine_handle<>);
      void await_resume() const noexcept {}
    };
    struct HandleAwaiter {
      promise_type* promise;
      RoutineHandle handle;
      // A finished handle skips suspension; when await_suspend returns false, the routine also
      // continues at once.
      bool await_ready() const { return handle.IsDone(); }
      bool await_suspend(std::coroutine_handle<>) { return routinedetail::AwaitHandle(promise->state, handle); }
      void await_resume() const noexcept {}
    };

    WaitAwaiter await_transform(NextFrame) { return {this, {routinedetail::WaitKind::NextFrame}}; }
    WaitAwaiter await_transform(WaitForSeconds w) {
      return {this, {routinedetail::WaitKind::Seconds, static_cast<double>(w.seconds)}};
    }
    WaitAwaiter await_transform(WaitForSecondsRealtime w) {
      return {this, {routinedetail::WaitKind::Realtime, static_cast<double>(w.seconds)}};
    }
    WaitAwaiter await_transform(WaitForFixedUpdate) { return {this, {routinedetail::WaitKind::FixedStep}}; }
    WaitAwaiter await_transform(WaitForEndOfFrame) { return {this, {routinedetail::WaitKind::EndOfFrame}}; }
    WaitAwaiter await_transform(WaitUntil w) {
      return {this, {routinedetail::WaitKind::Condition, 0.0, std::move(w.predicate)}};
    }
    WaitAwaiter await_transform(WaitWhile w) {
      std::function<bool()> p = std::move(w.predicate);
      // The negation lets WaitWhile share the Condition kind with WaitUntil.
      return {this, {routinedetail::WaitKind::Condition, 0.0, [p] { return !p(); }}};
    }
    // The pointer stays valid because an awaited temporary lives until the whole co_await
    // expression ends.
    NestedAwaiter await_transform(Routine&& child) { return {this, &child}; }
    HandleAwaiter await_transform(RoutineHandle handle) { return {this, handle}; }
    template <routinedetail::Pollable T>
    WaitAwaiter await_transform(T&& object) {
      // Only the address is captured, so the object must outlive the wait.
      const auto* p = &object;
      return {this, {routinedetail::WaitKind::Condition, 0.0, [p] { return static_cast<bool>(p->IsDone()); }}};
    }
    template <routinedetail::Pollable T>
    WaitAwaiter await_transform(T* object) {
      // A null pointer counts as done, so awaiting it cannot wait forever.
      return {this,
              {routinedetail::WaitKind::Condition, 0.0, [object] { return object == nullptr || object->IsDone(); }}};
    }
    template <routinedetail::Pollable T>
    WaitAwaiter await_transform(std::shared_ptr<T> object) {
      // The predicate holds its own shared_ptr, which keeps the object alive during the wait even
      // if the caller drops theirs.
      return {this,
              {routinedetail::WaitKind::Condition, 0.0, [object] { return object == nullptr || object->IsDone(); }}};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      // The frame held so far must be destroyed first, or overwriting the handle would leak it.
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool Valid() const { return static_cast<bool>(handle_); }

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : handle_(handle) {}
  // Gives up ownership: the destructor then does nothing, and the receiver must destroy the frame.
  Handle Release() { return std::exchange(handle_, nullptr); }
  Handle handle_{};
};

inline bool Routine::promise_type::NestedAwaiter::await_suspend(std::coroutine_handle<>) {
  return routinedetail::StartNested(promise->state, std::move(*child));
}

}  // namespace engine
