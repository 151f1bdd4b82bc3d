/*
 * Turns an observation into pedal and steering inputs in two stages. drive() picks the target,
 * taking waypoints first, then the bay or the objective, and waitForBarriers() may then replace
 * the pedals while keeping the steering.
 */
#include "app/CourseDriver.h"

#include <algorithm>
#include <cmath>

#include "app/PedalControl.h"
#include "app/Pursuit.h"

// route_ is built from the member course_, not the moved-from parameter, so course_ must stay
// declared before route_.
CourseDriver::CourseDriver(DriveCourse course, const VehicleGeometry& car, const DrivePace& pace)
    : course_(std::move(course)), car_(car), pace_(pace), route_(course_) {}

DriveInputs CourseDriver::reverseTo(const RouteTracker::Step& step, const DriveObservation& seen) const {
  const engine::Vector3 to{step.position.x - seen.position.x, 0.0f, step.position.z - seen.position.z};
  float speed = pace_.reverse;
  if (step.stopThere) {
    if (to.magnitude() < RouteTracker::kStopReach) return PedalControl::hold(seen.forwardSpeed);
    // Highest speed that can still stop in the distance left, v = sqrt(2ad): with stopping 2 and 4
    // m to go, 4 m/s. The creep speed below keeps the car moving until it is within kStopReach.
    speed = std::min(speed, std::sqrt(2.0f * pace_.stopping * to.magnitude()));
  }
  DriveInputs in = PedalControl::toward(-std::max(speed, ParkingManoeuvre::kCreepSpeed), seen.forwardSpeed);
  in.steer = Pursuit::towards(car_, seen, step.position, true);
  return in;
}

DriveInputs CourseDriver::decide(const DriveObservation& seen) { return waitForBarriers(drive(seen), seen); }

// A player who sees a barrier's countdown stops short of it rather than pushing against it.
DriveInputs CourseDriver::waitForBarriers(DriveInputs in, const DriveObservation& seen) const {
  // Barriers are only looked for ahead, so a car backing up is left alone.
  if (seen.forwardSpeed < -0.1f) return in;
  for (const engine::Vector3& barrier : seen.closedBarriers) {
    const engine::Vector3 to{barrier.x - seen.position.x, 0.0f, barrier.z - seen.position.z};
    const float ahead = to.x * seen.forward.x + to.z * seen.forward.z;
    const float aside = std::abs(to.x * seen.forward.z - to.z * seen.forward.x);
    if (ahead <= 0.0f || ahead > kBarrierLookAhead || aside > kBarrierHalfWidth) continue;
    // A barrier 20 m ahead leaves 15 m of room; with stopping 2 the car may do sqrt(60), about 7.7
    // m/s.
    const float room = ahead - kBarrierStandOff;
    const float allowed = std::sqrt(2.0f * pace_.stopping * std::max(room, 0.0f));
    if (room >= 0.5f && seen.forwardSpeed <= allowed) continue;
    DriveInputs slowed = room < 0.5f ? PedalControl::hold(seen.forwardSpeed) : PedalControl::toward(allowed, seen.forwardSpeed);
    slowed.steer = in.steer;
    return slowed;
  }
  return in;
}

DriveInputs CourseDriver::drive(const DriveObservation& seen) {
  if (!seen.objective) return {};
  if (const auto step = route_.next(seen)) {
    if (step->reverse) return reverseTo(*step, seen);
    return Autopilot::decide(seen.position, seen.forward, seen.forwardSpeed, {step->position, step->stopThere}, pace_);
  }
  if (seen.objective->parking && course_.bay) {
    if (!parking_) {
      // The direction is chosen once, when the manoeuvre is created, and kept for later frames.
      const bool backwards = RouteTracker::entersBackwards(course_.bay->entry, route_.lastWasReverse());
      parking_.emplace(*course_.bay, car_, pace_, backwards);
    }
    return parking_->decide(seen);
  }
  return Autopilot::decide(seen.position, seen.forward, seen.forwardSpeed,
                           {seen.objective->position, seen.objective->parking}, pace_);
}
