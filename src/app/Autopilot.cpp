/*
 * Steers a vehicle at a point on the ground plane, choosing a speed from the heading error and the
 * distance left, and passes the result on as axis values.
 */
#include "app/Autopilot.h"

#include "platform/core/Input.h"

#include <algorithm>
#include <cmath>

#include "app/PedalControl.h"
#include "platform/core/Angles.h"

using engine::Vector3;

void DriveInputs::applyTo(engine::InputState& input) const {
  input.setAxis("Throttle", throttle);
  input.setAxis("Brake", brake);
  input.setAxis("Steer", steer);
  input.setAxis("Handbrake", handbrake);
}

float Autopilot::headingError(Vector3 forward, Vector3 to) {
  // Facing +Z gives a right of +X, so a target at (1, 0, 1) is 45 degrees to the right.
  const Vector3 right{forward.z, 0.0f, -forward.x};  // Y up, left-handed
  const float ahead = forward.x * to.x + forward.z * to.z;
  const float aside = right.x * to.x + right.z * to.z;
  return std::atan2(aside, ahead) * engine::kRadToDeg;
}

DriveInputs Autopilot::decide(Vector3 position, Vector3 forward, float forwardSpeed,
                              const DriveTarget& target, const DrivePace& pace) {
  const Vector3 to{target.position.x - position.x, 0.0f, target.position.z - position.z};
  const float distance = to.magnitude();
  if (target.stopThere && distance < kParkedRadius) return PedalControl::hold(forwardSpeed);
  const float error = headingError(forward, to);
  float wanted = std::abs(error) > 45.0f ? pace.cornering : pace.cruise;
  // Arrive at walking pace: v = sqrt(2 a d) for a gentle stop.
  if (target.stopThere) wanted = std::min(wanted, std::sqrt(2.0f * pace.stopping * distance));
  DriveInputs in = PedalControl::toward(wanted, forwardSpeed);
  // Steering grows with the error: 10 degrees gives 0.4, and 25 or more gives full lock.
  in.steer = std::clamp(error / 25.0f, -1.0f, 1.0f);
  return in;
}
