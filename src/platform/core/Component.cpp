/*
 * Carries out a component's enabling, delayed calls and routines by passing them to the current
 * Engine and its schedulers. The component keeps its own lists of invocation slots and routine
 * handles, which limit cancelling and stopping to what belongs to it.
 */
#include "platform/core/Component.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

// On an inactive object only the flag changes. Otherwise runnable_ is updated before the engine is
// told, so isActiveAndEnabled already gives the new answer during that call.
void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!gameObject_->activeInHierarchy()) return;
  runnable_ = enabled;
  Engine& engine = Engine::current();
  if (enabled) {
    engine.componentBecameActive(*this);
  } else {
    engine.componentBecameInactive(*this);
  }
}

void Component::schedule(MethodKey key, std::function<void()> call, float delay, float period,
                         bool repeat) {
  if (!call) {
    Log::error("invoke: the method does not belong to this component's type");
    return;
  }
  // Written as a negated comparison so that a NaN period is caught along with zero and negative
  // ones.
  if (repeat && !(period > 0.0f)) {
    Log::error("invokeRepeating needs a period above 0; calling once instead");
    repeat = false;
  }
  Engine& engine = Engine::current();
  invocations_.push_back(engine.invocations().schedule(this, key, std::move(call),
                                                       engine.time().time, delay, period, repeat));
}

void Component::cancelInvocations(MethodKey key, bool matchKey) {
  InvocationScheduler& scheduler = Engine::current().invocations();
  std::vector<std::uint32_t> mine = invocations_;  // cancel edits the list
  for (std::uint32_t slot : mine) {
    if (!matchKey || scheduler.key(slot) == key) scheduler.cancel(slot);
  }
}

// With matchKey false the key is ignored and any pending slot counts.
bool Component::hasInvocation(MethodKey key, bool matchKey) const {
  if (!matchKey) return !invocations_.empty();
  InvocationScheduler& scheduler = Engine::current().invocations();
  return std::any_of(invocations_.begin(), invocations_.end(),
                     [&](std::uint32_t slot) { return scheduler.key(slot) == key; });
}

RoutineHandle Component::startRoutine(Routine routine) {
  Routine::Handle coroutine = routine.release();
  if (!coroutine) return {};
  if (!gameObject_->activeInHierarchy()) {
    Log::error("Routine couldn't be started because '" + gameObject_->name() + "' is inactive");
    // release() handed the coroutine over to this function, so it must be destroyed here or its
    // frame would leak.
    coroutine.destroy();
    return {};
  }
  return Engine::current().routines().start(this, coroutine);
}

// Only handles in this component's own list reach the scheduler, so it can't stop another
// component's routine.
void Component::stopRoutine(RoutineHandle handle) {
  if (std::find(routines_.begin(), routines_.end(), handle) == routines_.end()) return;
  Engine::current().routines().stop(handle);
}

void Component::stopAllRoutines() {
  if (routines_.empty()) return;
  RoutineScheduler& scheduler = Engine::current().routines();
  // Looping over a copy keeps the iteration valid if stopping a routine changes routines_.
  std::vector<RoutineHandle> mine = routines_;
  for (RoutineHandle h : mine) scheduler.stop(h);
}

}  // namespace engine
