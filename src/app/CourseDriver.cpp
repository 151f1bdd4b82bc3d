#include "app/CourseDriver.h"

#include <algorithm>
#include <cmath>

#include "app/PedalControl.h"
#include "app/Pursuit.h"

CourseDriver::CourseDriver(DriveCourse course, const VehicleGeometry& car, const DrivePace& pace)
    : course_(std::move(course)), car_(car), pace_(pace), route_(course_) {}

DriveInputs CourseDriver::reverseTo(const RouteTracker::Step& step, const DriveObservation& seen) const {
  const engine::Vector3 to{step.position.x - seen.position.x, 0.0f, step.position.z - seen.position.z};
  float speed = pace_.reverse;
  if (step.stopThere) {
    if (to.magnitude() < RouteTracker::kStopReach) return PedalControl::hold(seen.forwardSpeed);
    speed = std::min(speed, std::sqrt(2.0f * pace_.stopping * to.magnitude()));
  }
  DriveInputs in = PedalControl::toward(-std::max(speed, ParkingManoeuvre::kCreepSpeed), seen.forwardSpeed);
  in.steer = Pursuit::towards(car_, seen, step.position, true);
  return in;
}

DriveInputs CourseDriver::decide(const DriveObservation& seen) {
  if (!seen.objective) return {};
  if (const auto step = route_.next(seen)) {
    if (step->reverse) return reverseTo(*step, seen);
    return Autopilot::decide(seen.position, seen.forward, seen.forwardSpeed, {step->position, step->stopThere}, pace_);
  }
  if (seen.objective->parking && course_.bay) {
    if (!parking_) {
      const bool backwards = RouteTracker::entersBackwards(course_.bay->entry, route_.lastWasReverse());
      parking_.emplace(*course_.bay, car_, pace_, backwards);
    }
    return parking_->decide(seen);
  }
  return Autopilot::decide(seen.position, seen.forward, seen.forwardSpeed,
                           {seen.objective->position, seen.objective->parking}, pace_);
}
