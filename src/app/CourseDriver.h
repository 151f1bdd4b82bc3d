#pragma once

#include <optional>

#include "app/Autopilot.h"
#include "app/DriveCourse.h"
#include "app/DriveObservation.h"
#include "app/DrivePace.h"
#include "app/ParkingManoeuvre.h"
#include "app/RouteTracker.h"
#include "app/VehicleGeometry.h"

/// Drives one course from what it sees: through the waypoints (forward with the Autopilot,
/// backing up with pursuit steering), at the checkpoint that shows, and into the bay with a
/// ParkingManoeuvre once the bay shows and no waypoint is left.
class CourseDriver {
 public:
  /// Drives `car` along `course` at `pace`.
  CourseDriver(DriveCourse course, const VehicleGeometry& car, const DrivePace& pace);
  CourseDriver(const CourseDriver&) = delete;
  CourseDriver& operator=(const CourseDriver&) = delete;

  static constexpr float kBarrierLookAhead = 40.0f;  // metres: a closed barrier seen ahead
  static constexpr float kBarrierHalfWidth = 6.0f;   // metres either side of its centre
  static constexpr float kBarrierStandOff = 5.0f;    // metres short of it where the car waits

  /// Returns the inputs for what `seen` shows; none when nothing is left to reach. A closed
  /// timed barrier on the way is waited for short of it.
  DriveInputs decide(const DriveObservation& seen);

 private:
  // Where the course leads, barriers aside.
  DriveInputs drive(const DriveObservation& seen);
  // `in`, slowed to stop short of a closed barrier ahead.
  DriveInputs waitForBarriers(DriveInputs in, const DriveObservation& seen) const;
  // Backs up toward `step`.
  DriveInputs reverseTo(const RouteTracker::Step& step, const DriveObservation& seen) const;

  DriveCourse course_;
  VehicleGeometry car_;
  DrivePace pace_;
  RouteTracker route_;  // reads course_
  std::optional<ParkingManoeuvre> parking_;
};
