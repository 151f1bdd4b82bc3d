#include "platform/core/InvocationScheduler.h"

#include <algorithm>

namespace engine {

std::uint32_t InvocationScheduler::schedule(Component* owner, MethodKey key,
                                            std::function<void()> call, double now, double delay,
                                            double period, bool repeat) {
  std::uint32_t slot = slots_.take();
  Slot& s = slots_[slot];
  s.owner = owner;
  s.key = key;
  s.call = std::move(call);
  s.due = now + std::max(0.0, delay);
  s.period = period;
  s.repeat = repeat;
  s.live = true;
  ++s.generation;
  ++live_;
  queue_.push(s.due, {slot, s.generation});
  return slot;
}

void InvocationScheduler::cancel(std::uint32_t slot) {
  if (slot < slots_.size() && slots_[slot].live) release(slot);
}

bool InvocationScheduler::pending(std::uint32_t slot) const {
  return slot < slots_.size() && slots_[slot].live;
}

void InvocationScheduler::release(std::uint32_t slot) {
  Slot& s = slots_[slot];
  s.live = false;
  s.call = nullptr;
  ++s.generation;  // stale queue entries no longer match
  --live_;
  if (s.owner) {
    auto& mine = s.owner->invocations_;
    mine.erase(std::remove(mine.begin(), mine.end(), slot), mine.end());
  }
  s.owner = nullptr;
  slots_.give(slot);
}

void InvocationScheduler::runDue(double now) {
  due_.clear();
  queue_.popDue(now, due_);
  // Work on a copy: calls may schedule (new entries wait for the next frame) or cancel.
  std::vector<Ticket> batch;
  batch.swap(due_);
  for (const Ticket& t : batch) {
    if (t.slot >= slots_.size()) continue;  // cancelled, and dropped from the pool since
    Slot& s = slots_[t.slot];
    if (!s.live || s.generation != t.generation) continue;
    std::function<void()> call = s.call;  // the slot may be reused during the call
    if (s.repeat) {
      s.due += s.period;
      queue_.push(s.due, {t.slot, s.generation});
    } else {
      release(t.slot);
    }
    if (call) call();
  }
  releaseSpareCapacity(batch);
  due_.swap(batch);
}

void InvocationScheduler::clear() {
  slots_.clear();
  queue_.clear();
  live_ = 0;
}

}  // namespace engine
