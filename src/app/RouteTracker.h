#pragma once

#include <cstddef>
#include <optional>

#include "app/DriveCourse.h"
#include "app/DriveObservation.h"

/// Keeps a driver's place along the course's waypoints. While a checkpoint shows, the next
/// forward waypoint is taken while it lies nearer than the checkpoint (round cones, through
/// lanes); reverse waypoints lead into the bay, so they wait for it. Once the bay shows every
/// waypoint left leads into it and is taken in order. A waypoint is
/// passed within reach of it or once the car is beyond the line across the path through it;
/// one where the car changes direction only once the car has (nearly) stopped there.
class RouteTracker {
 public:
  /// The point to drive to now.
  struct Step {
    engine::Vector3 position;   // world metres
    bool reverse = false;       // back up to it
    bool stopThere = false;     // the car changes direction there
  };

  static constexpr float kReach = 4.0f;      // metres: passing a waypoint driven through
  static constexpr float kStopReach = 1.5f;  // metres: a waypoint the car stops at
  static constexpr float kStoppedSpeed = 0.5f;  // m/s: stopped enough to change direction

  /// Follows `course`.
  explicit RouteTracker(const DriveCourse& course) : course_(course) {}

  /// Returns the waypoint to drive to, seen what `seen` shows; nullopt when the objective itself
  /// is next.
  std::optional<Step> next(const DriveObservation& seen);
  /// Returns whether the last waypoint passed was backed up to (the bay is then backed into).
  bool lastWasReverse() const { return next_ > 0 && course_.waypoints[next_ - 1].reverse; }
  /// Returns whether the bay is entered backwards: a reverse-in bay, or an either-way bay after
  /// reverse waypoints.
  static bool entersBackwards(BayEntry entry, bool afterReverse);

 private:
  // Whether the car changes direction at waypoint `i`; `toBay`: the bay shows, so the reverse
  // waypoints after it are due.
  bool stopsAt(std::size_t i, bool toBay) const;
  // Whether waypoint `i` is the one to head for while the objective `seen` shows is up.
  bool due(std::size_t i, const DriveObservation& seen, bool toBay) const;
  // Whether waypoint `i` counts as passed for a car seen in `seen`.
  bool passed(std::size_t i, const DriveObservation& seen, bool toBay) const;

  const DriveCourse& course_;
  std::size_t next_ = 0;
};
