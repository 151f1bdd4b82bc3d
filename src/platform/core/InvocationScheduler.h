#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SlotPool.h"
#include "platform/core/TimerQueue.h"

namespace engine {

/// Delayed and repeating calls on scaled time (invoke, invokeRepeating, delayed destroy).
/// Cancelling marks the slot dead; its queue entry is dropped when it comes due.
class InvocationScheduler {
 public:
  /// Schedules `call` at `now + delay`; a repeating one then every `period`. `owner` may be null
  /// (engine-owned, e.g. delayed destroy). Returns the slot.
  std::uint32_t schedule(Component* owner, MethodKey key, std::function<void()> call, double now,
                         double delay, double period, bool repeat);
  /// Cancels one slot.
  void cancel(std::uint32_t slot);
  /// Returns whether a slot still waits to be called.
  bool pending(std::uint32_t slot) const;
  /// Returns the key a slot was scheduled with.
  MethodKey key(std::uint32_t slot) const { return slots_[slot].key; }
  /// Runs everything due at `now` that was scheduled before this call, oldest due first.
  void runDue(double now);
  /// Returns how many invocations are waiting.
  std::size_t waitingCount() const { return live_; }
  /// Drops everything (engine teardown).
  void clear();

 private:
  struct Slot {
    Component* owner = nullptr;
    MethodKey key;
    std::function<void()> call;
    double due = 0.0;
    double period = 0.0;
    std::uint32_t generation = 0;
    bool repeat = false;
    bool live = false;
  };
  struct Ticket {
    std::uint32_t slot;
    std::uint32_t generation;
  };
  void release(std::uint32_t slot);

  SlotPool<Slot> slots_;
  TimerQueue<Ticket> queue_;
  std::vector<Ticket> due_;
  std::size_t live_ = 0;
};

}  // namespace engine
