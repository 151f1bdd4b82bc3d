#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/SlotPool.h"
#include "platform/core/TimerQueue.h"

namespace engine {

class Component;

/// Owns suspended routines and resumes them when their wait is over. Frame waits resume in the
/// next frame's routine step; timed waits sit in two timer queues (scaled and real clocks).
class RoutineScheduler {
 public:
  ~RoutineScheduler();

  /// Takes the coroutine, runs its first step now and returns its handle (stale if it finished).
  RoutineHandle start(Component* owner, Routine::Handle coroutine);
  /// Destroys a routine's frame; a routine that is running right now is destroyed when it next
  /// suspends, so a routine may stop itself (e.g. by deactivating its own object).
  void stop(RoutineHandle handle);
  /// Returns whether the routine is still running or waiting.
  bool alive(RoutineHandle handle) const;
  /// Records what the routine that just suspended waits for (called from the awaitable).
  void wait(RoutineHandle handle, const struct RoutineWait& wait);
  /// Resumes every routine whose wait ended: frame waits from earlier frames, timed waits due.
  void runDue(std::uint64_t frame, double scaledNow, double realNow);
  /// Returns the number of routines alive.
  std::size_t aliveCount() const { return alive_; }
  /// Sets the clocks that timed waits start from.
  void setClocks(std::uint64_t frame, double scaledNow, double realNow) {
    frame_ = frame;
    scaledNow_ = scaledNow;
    realNow_ = realNow;
  }

 private:
  struct Slot {
    Routine::Handle coroutine;
    Component* owner = nullptr;
    std::uint32_t generation = 0;
    std::uint64_t waitFrame = 0;
    bool running = false;
    bool stopRequested = false;
  };
  void resume(RoutineHandle handle);
  void release(std::uint32_t slot);

  SlotPool<Slot> slots_{1};  // slot 0 unused: the null handle
  std::vector<RoutineHandle> frameWaiters_;
  TimerQueue<RoutineHandle> scaled_;
  TimerQueue<RoutineHandle> real_;
  std::vector<RoutineHandle> due_;
  std::size_t alive_ = 0;
  std::uint64_t frame_ = 0;
  double scaledNow_ = 0.0;
  double realNow_ = 0.0;
};

}  // namespace engine
