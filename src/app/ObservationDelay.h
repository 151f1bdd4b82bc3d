#pragma once

#include <deque>

#include "app/DriveObservation.h"

/// A driver's reaction time: keeps what the driver saw over the last moments and hands back
/// what it saw `delay` seconds ago, so its decisions act on the world as it was then.
class ObservationDelay {
 public:
  /// Hands back observations `delay` seconds old (0: the newest).
  explicit ObservationDelay(double delay) : delay_(delay) {}

  /// Keeps `now` and returns the newest observation at least `delay` seconds older than it (the
  /// oldest kept while none is that old yet).
  const DriveObservation& see(const DriveObservation& now);

 private:
  double delay_;
  std::deque<DriveObservation> history_;  // oldest first
};
