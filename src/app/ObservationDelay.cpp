#include "app/ObservationDelay.h"

const DriveObservation& ObservationDelay::see(const DriveObservation& now) {
  history_.push_back(now);
  const double seenAt = now.time - delay_;
  // Keep the newest one old enough; anything older is no longer needed.
  while (history_.size() > 1 && history_[1].time <= seenAt + 1e-9) history_.pop_front();
  return history_.front();
}
