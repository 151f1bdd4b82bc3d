/*
 * Starts an independent timer for each entry that acts, when the component awakes. Shows, hides
 * and reloads are coroutines that wait out their delay and then act, while a removal is handed to
 * the engine at once together with its delay. secondsLeft works from the creation time stored in
 * awake, so it means something only after awake has run.
 */
#include "props/TimedObjectActivator.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace Ravelin::Utilities {

void TimedObjectActivator::awake() {
  createdAt_ = engine::Time::time();
  for (const Entry& entry : entries.entries) {
    switch (entry.action) {
      case Action::Activate:
        startRoutine(Activate(entry));
        break;
      case Action::Deactivate:
        startRoutine(Deactivate(entry));
        break;
      case Action::Destroy:
        // The target is checked now, not at expiry, because the engine takes over from here.
        if (hasTarget(entry, "Destroy")) engine::destroy(entry.target, entry.delay);
        break;
      case Action::ReloadLevel:
        startRoutine(ReloadLevel(entry));
        break;
      case Action::Call:
        break;
    }
  }
}

// The entry is taken by value: the coroutine resumes after its caller has moved on, when a
// reference into the list could dangle.
engine::Routine TimedObjectActivator::Activate(Entry entry) {
  co_await engine::waitSeconds(entry.delay);
  // Checked after the wait, since the target may have been destroyed meanwhile.
  if (hasTarget(entry, "Activate")) entry.target->setActive(true);
}

engine::Routine TimedObjectActivator::Deactivate(Entry entry) {
  co_await engine::waitSeconds(entry.delay);
  if (hasTarget(entry, "Deactivate")) entry.target->setActive(false);
}

engine::Routine TimedObjectActivator::ReloadLevel(Entry entry) {
  co_await engine::waitSeconds(entry.delay);
  engine::Engine& current = engine::Engine::current();
  // The name is read after the wait, so a scene change during the delay counts.
  current.loadScene(current.activeScene().name());
}

// Created at 10 with a delay of 5, this gives 3 at time 12 and 0 at 16; a negative delay counts as
// 0.
double TimedObjectActivator::secondsLeft(const Entry& entry) const {
  // The sum the routine's wait is due at, so the two agree to the frame.
  return std::max(0.0, createdAt_ + std::max(0.0, static_cast<double>(entry.delay)) -
                           engine::Time::time());
}

bool TimedObjectActivator::hasTarget(const Entry& entry, const char* action) const {
  if (entry.target) return true;
  engine::Log::error("TimedObjectActivator on '" + gameObject().name() + "': a " + action +
                     " entry has no target; skipped");
  return false;
}

}  // namespace Ravelin::Utilities
