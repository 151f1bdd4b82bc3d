/*
 * Turns a vehicle's pose and speed plus a target into one frame of pedal and steering values.
 * Nothing is kept between calls, so the result depends on the arguments alone.
 */
#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Angles.h"

using engine::Vector3;

float Autopilot::headingError(Vector3 forward, Vector3 to) {
  // Forward (0, 0, 1) gives right (1, 0, 0).
  const Vector3 right{forward.z, 0.0f, -forward.x};  // Y up, left-handed
  const float ahead = forward.x * to.x + forward.z * to.z;
  const float aside = right.x * to.x + right.z * to.z;
  return std::atan2(aside, ahead) * engine::kRadToDeg;
}

DriveInputs Autopilot::decide(Vector3 position, Vector3 forward, float forwardSpeed,
                              const DriveTarget& target) {
  const Vector3 to{target.position.x - position.x, 0.0f, target.position.z - position.z};
  const float distance = to.magnitude();
  DriveInputs in;
  if (target.stopThere && distance < kParkedRadius) {
    in.brake = 1.0f;
    in.handbrake = std::abs(forwardSpeed) < 0.5f ? 1.0f : 0.0f;
    return in;
  }
  const float error = headingError(forward, to);
  // Full lock from 25 degrees off; 10 degrees steers 0.4.
  in.steer = std::clamp(error / 25.0f, -1.0f, 1.0f);

  float wanted = std::abs(error) > 45.0f ? kCorneringSpeed : kCruiseSpeed;
  // Arrive at a parking zone at walking pace: v = sqrt(2 a d) for a gentle 1.5 m/s^2 stop.
  if (target.stopThere) wanted = std::min(wanted, std::sqrt(2.0f * 1.5f * distance));
  // Gaps from -0.8 to 0.3 m/s coast, which keeps throttle and brake from alternating. Parking 3 m
  // away wants 3 m/s.
  const float gap = wanted - forwardSpeed;
  if (gap > 0.3f) {
    in.throttle = std::clamp(gap * 0.4f, 0.3f, 1.0f);
  } else if (gap < -0.8f) {
    in.brake = std::clamp(-gap * 0.3f, 0.2f, 1.0f);
  }
  return in;
}
