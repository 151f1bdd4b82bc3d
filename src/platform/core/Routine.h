#pragma once

#include <cstdint>
#include <utility>

#include "platform/core/Coroutine.h"

namespace engine {

/// Names a started routine; goes stale when the routine ends or is stopped.
struct RoutineHandle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  bool operator==(const RoutineHandle&) const = default;
};

/// A routine that runs over several frames: a C++20 coroutine that awaits nextFrame(),
/// waitSeconds() or waitRealSeconds(). Start it with Component::startRoutine. Parameters of a
/// routine function are taken by value: references would dangle across frames.
class Routine {
 public:
  struct promise_type {
    RoutineHandle self;  // set by the scheduler when the routine is started

    Routine get_return_object() {
      return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  /// Gives up ownership of the coroutine frame (to the scheduler).
  Handle release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

/// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { NextFrame, ScaledSeconds, RealSeconds };
  Kind kind = Kind::NextFrame;
  double seconds = 0.0;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Waits until the next frame's routine step.
inline RoutineWait nextFrame() { return {RoutineWait::Kind::NextFrame, 0.0}; }
/// Waits `seconds` of scaled game time (slowed by the time scale).
inline RoutineWait waitSeconds(double seconds) { return {RoutineWait::Kind::ScaledSeconds, seconds}; }
/// Waits `seconds` of real time, unaffected by the time scale.
inline RoutineWait waitRealSeconds(double seconds) {
  return {RoutineWait::Kind::RealSeconds, seconds};
}

}  // namespace engine
