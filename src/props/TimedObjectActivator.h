#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace Ravelin::Utilities {

/// Stages a scene over time without code: when created it starts one timer per entry, all in
/// parallel on scaled time, and on each expiry shows, hides or removes the entry's object or
/// reloads the scene. Pending shows, hides and reloads end with this component; removals are
/// held by the engine and still happen.
class TimedObjectActivator : public engine::Component {
 public:
  /// What an entry does once its delay is over.
  enum class Action {
    Activate = 0,
    Deactivate = 1,
    Destroy = 2,
    ReloadLevel = 3,  // reload the first loaded scene; no target needed
    Call = 4,         // nothing
  };

  /// One timed action.
  struct Entry {
    engine::Ref<engine::GameObject> target;
    Action action = Action::Activate;
    float delay = 0.0f;  // scaled seconds from the component's creation
  };

  /// The scene's list of entries, in the order it gives them.
  struct Entries {
    std::vector<Entry> entries;
  };

  Entries entries;

  /// Starts every entry's timer.
  void awake() override;

  /// Returns the scaled seconds left before `entry`'s action runs, on the clock its timer runs
  /// on (from this component's creation); 0 from the frame it runs in on.
  double secondsLeft(const Entry& entry) const;

  /// Returns the routine that activates `entry.target` after its delay.
  engine::Routine Activate(Entry entry);
  /// Returns the routine that deactivates `entry.target` after its delay.
  engine::Routine Deactivate(Entry entry);
  /// Returns the routine that reloads the first loaded scene after `entry.delay`.
  engine::Routine ReloadLevel(Entry entry);

 private:
  // Returns whether `entry` has a live target; logs one error line naming `action` if not.
  bool hasTarget(const Entry& entry, const char* action) const;

  double createdAt_ = 0.0;  // scaled time the timers started
};

}  // namespace Ravelin::Utilities
