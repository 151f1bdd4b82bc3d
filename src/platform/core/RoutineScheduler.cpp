/*
 * Keeps coroutines in pooled slots and steps them as their waits end. start() runs a routine to
 * its first suspension; awaiting a RoutineWait calls wait(), which files the handle by frame,
 * scaled or real time, and runDue() gathers due handles and resumes them. Stopping a routine
 * leaves its queued handle behind, and alive() later rejects it by generation.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  // Nothing is rethrown, so the coroutine reaches its final suspend and resume() releases it like
  // a finished one.
  Log::write(LogType::Exception, "A routine ended with an exception");
}

void RoutineWait::await_suspend(Routine::Handle h) const {
  Engine::current().routines().wait(h.promise().self, *this);
}

RoutineScheduler::~RoutineScheduler() {
  for (Slot& s : slots_) {
    if (s.coroutine) s.coroutine.destroy();
  }
}

RoutineHandle RoutineScheduler::start(Component* owner, Routine::Handle coroutine) {
  std::uint32_t slot = slots_.take();
  Slot& s = slots_[slot];
  s.coroutine = coroutine;
  s.owner = owner;
  s.stopRequested = false;
  // Both start() and release() bump this: a slot at 4 starts as 5, is released to 6 and reused as
  // 7, so handle 5 no longer matches.
  ++s.generation;
  ++alive_;
  RoutineHandle handle{slot, s.generation};
  // Must be set before the first resume, because await_suspend() reads it.
  coroutine.promise().self = handle;
  // Listed on the owner before the first step, so a routine that stops itself at once is found.
  if (owner) owner->routines_.push_back(handle);
  resume(handle);
  return handle;
}

bool RoutineScheduler::alive(RoutineHandle handle) const {
  // The size check is needed because the pool drops free slots from its end.
  return handle.slot != 0 && handle.slot < slots_.size() &&
         slots_[handle.slot].generation == handle.generation && slots_[handle.slot].coroutine;
}

void RoutineScheduler::stop(RoutineHandle handle) {
  if (!alive(handle)) return;
  Slot& s = slots_[handle.slot];
  // A coroutine's frame can't be destroyed while it runs, so resume() releases it once it
  // suspends.
  if (s.running) {
    s.stopRequested = true;
    return;
  }
  release(handle.slot);
}

void RoutineScheduler::release(std::uint32_t slot) {
  Slot& s = slots_[slot];
  // Copied out first, as give() may shrink the pool and leave s dangling.
  Routine::Handle coroutine = s.coroutine;
  Component* owner = s.owner;
  RoutineHandle handle{slot, s.generation};
  s.coroutine = {};
  s.owner = nullptr;
  ++s.generation;
  --alive_;
  slots_.give(slot);
  if (owner) {
    auto& mine = owner->routines_;
    mine.erase(std::remove(mine.begin(), mine.end(), handle), mine.end());
  }
  // Comes last because destructors of the routine's locals may call back into the scheduler, which
  // must find the slot already released.
  if (coroutine) coroutine.destroy();
}

void RoutineScheduler::wait(RoutineHandle handle, const RoutineWait& w) {
  if (!alive(handle)) return;
  switch (w.kind) {
    case RoutineWait::Kind::NextFrame:
      slots_[handle.slot].waitFrame = frame_;
      frameWaiters_.push_back(handle);
      break;
    case RoutineWait::Kind::ScaledSeconds:
      // A negative wait counts as zero.
      scaled_.push(scaledNow_ + std::max(0.0, w.seconds), handle);
      break;
    case RoutineWait::Kind::RealSeconds:
      real_.push(realNow_ + std::max(0.0, w.seconds), handle);
      break;
  }
}

void RoutineScheduler::resume(RoutineHandle handle) {
  if (!alive(handle)) return;
  Slot* s = &slots_[handle.slot];
  s->running = true;
  s->coroutine.resume();
  s = &slots_[handle.slot];  // the pool may have grown while the routine ran
  s->running = false;
  if (s->stopRequested || s->coroutine.done()) release(handle.slot);
}

void RoutineScheduler::runDue(std::uint64_t frame, double scaledNow, double realNow) {
  // Set before anything resumes, so new waits count from this step's clocks.
  setClocks(frame, scaledNow, realNow);
  due_.clear();
  // Frame waits registered in an earlier frame are due; ones made during this step wait.
  std::vector<RoutineHandle> waiting;
  waiting.swap(frameWaiters_);
  for (RoutineHandle h : waiting) {
    if (!alive(h)) continue;
    // A wait made in frame 7 is due from frame 8 on.
    if (slots_[h.slot].waitFrame < frame) {
      due_.push_back(h);
    } else {
      frameWaiters_.push_back(h);
    }
  }
  scaled_.popDue(scaledNow, due_);
  real_.popDue(realNow, due_);
  std::vector<RoutineHandle> batch;
  batch.swap(due_);
  // A routine stopped by an earlier one in the batch is skipped by resume().
  for (RoutineHandle h : batch) resume(h);
  // Done before the next clear(), while the batch still has this step's size; the swap then keeps
  // its memory for reuse.
  releaseSpareCapacity(batch);
  due_.swap(batch);
}

}  // namespace engine
