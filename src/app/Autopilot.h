#pragma once

#include "platform/core/Vector3.h"

/// Where the bot drives next: a checkpoint to pass through, or a parking zone to stop in.
struct DriveTarget {
  engine::Vector3 position;  // world metres; height is ignored
  bool stopThere = false;
};

/// One frame of vehicle input, as the driving axes take it.
struct DriveInputs {
  float throttle = 0.0f;   // 0 … 1
  float brake = 0.0f;      // 0 … 1
  float steer = 0.0f;      // −1 (left) … 1 (right)
  float handbrake = 0.0f;  // 0 … 1
};

/// The bot's driver: steers at the target, holds a cruising speed and slows to park. Works on
/// the vehicle's pose alone, so it drives any vehicle the way a player would, through its inputs.
class Autopilot {
 public:
  static constexpr float kCruiseSpeed = 13.0f;     // m/s between checkpoints
  static constexpr float kCorneringSpeed = 5.0f;   // m/s while the target is well off the nose
  static constexpr float kParkedRadius = 1.2f;     // metres from a zone's centre to hold still

  /// Returns the inputs for a vehicle at `position` facing `forward` and moving at `forwardSpeed`
  /// m/s along it (negative when rolling backwards).
  static DriveInputs decide(engine::Vector3 position, engine::Vector3 forward, float forwardSpeed,
                            const DriveTarget& target);
  /// Returns the angle in degrees from `forward` to the direction of `to` about the up axis;
  /// positive when `to` lies to the right.
  static float headingError(engine::Vector3 forward, engine::Vector3 to);
};
