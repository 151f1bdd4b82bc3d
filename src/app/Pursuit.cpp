/*
 * Turns a ground point, or a line, into a steering fraction: alongLine picks a target ahead on the
 * line, and towards finds the wheel angle whose arc leads the rear axle through that target.
 */
#include "app/Pursuit.h"

#include <algorithm>
#include <cmath>

#include "app/Autopilot.h"
#include "app/GroundPlane.h"
#include "platform/core/Angles.h"

using engine::Vector3;

namespace {

Vector3 rearAxleOf(const VehicleGeometry& car, const DriveObservation& seen) {
  return flat(seen.position) + flat(seen.forward) * car.rearAxle;
}

}  // namespace

float Pursuit::towards(const VehicleGeometry& car, const DriveObservation& seen, Vector3 point, bool backwards) {
  const Vector3 to = flat(point) - rearAxleOf(car, seen);
  const Vector3 travel = backwards ? flat(seen.forward) * -1.0f : flat(seen.forward);
  const float alpha = Autopilot::headingError(travel, to) * engine::kDegToRad;
  const float lock = car.lockAt(seen.forwardSpeed);
  float degrees = alpha > 0.0f ? lock : -lock;  // a point behind: full lock round to it
  if (std::abs(alpha) < 90.0f * engine::kDegToRad) {
    const float distance = std::max(to.magnitude(), 0.5f);
    // The arc through the point has radius distance / (2 sin alpha), and the wheel angle is
    // atan(wheelbase / radius). The 0.5 m floor keeps the division finite on the point itself.
    degrees = std::atan(2.0f * car.wheelbase * std::sin(alpha) / distance) * engine::kRadToDeg;
  }
  const float steer = lock > 0.0f ? std::clamp(degrees / lock, -1.0f, 1.0f) : 0.0f;
  return backwards ? -steer : steer;
}

float Pursuit::alongLine(const VehicleGeometry& car, const DriveObservation& seen, Vector3 through,
                         Vector3 direction, bool backwards, float lookahead) {
  const Vector3 along = flat(direction);
  // Metres along the line from `through`: with foot 3 and lookahead 5 the target lies 8 m along
  // it.
  const float foot = Vector3::dot(rearAxleOf(car, seen) - flat(through), along);
  return towards(car, seen, flat(through) + along * (foot + lookahead), backwards);
}
