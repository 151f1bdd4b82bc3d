#pragma once

#include "app/DrivePace.h"
#include "platform/core/Vector3.h"

/// Where the bot drives next: a checkpoint to pass through, or a point to stop at.
struct DriveTarget {
  engine::Vector3 position;  // world metres; height is ignored
  bool stopThere = false;
};

namespace engine {
class InputState;
}

/// One frame of vehicle input, as the driving axes take it.

struct DriveInputs {
  float throttle = 0.0f;   // 0 … 1
  float brake = 0.0f;      // 0 … 1
  float steer = 0.0f;      // −1 (left) … 1 (right)
  float handbrake = 0.0f;  // 0 … 1

  /// Holds these on the driving axes ("Throttle", "Brake", "Steer", "Handbrake") until changed.
  void applyTo(engine::InputState& input) const;
};

/// Driving forward at a point: steers at the target, holds a cruising speed and slows to stop
/// there. Works on the vehicle's pose alone, so it drives any vehicle the way a player would,
/// through its inputs.
class Autopilot {
 public:
  static constexpr float kParkedRadius = 1.2f;  // metres from a stopping point to hold still

  /// Returns the inputs for a vehicle at `position` facing `forward` and moving at `forwardSpeed`
  /// m/s along it (negative when rolling backwards), at `pace` (the bot's unless given).
  static DriveInputs decide(engine::Vector3 position, engine::Vector3 forward, float forwardSpeed,
                            const DriveTarget& target, const DrivePace& pace = {});
  /// Returns the angle in degrees from `forward` to the direction of `to` about the up axis;
  /// positive when `to` lies to the right.
  static float headingError(engine::Vector3 forward, engine::Vector3 to);
};
