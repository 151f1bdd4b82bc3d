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

  /// Returns the inputs for what `seen` shows; none when nothing is left to reach.
  DriveInputs decide(const DriveObservation& seen);

 private:
  // Backs up toward `step`.
  DriveInputs reverseTo(const RouteTracker::Step& step, const DriveObservation& seen) const;

  DriveCourse course_;
  VehicleGeometry car_;
  DrivePace pace_;
  RouteTracker route_;  // reads course_
  std::optional<ParkingManoeuvre> parking_;
};
