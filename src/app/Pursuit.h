#pragma once

#include "app/DriveObservation.h"
#include "app/VehicleGeometry.h"
#include "platform/core/Vector3.h"

/// Steering that follows a line the way a driver lines a car up: it turns the wheels so the
/// rear axle swings onto an arc through a point ahead on the line (pure pursuit). Backing up
/// it aims the car's tail, and the wheels turn the other way.
class Pursuit {
 public:
  /// Returns the steering (−1 … 1) that takes the car seen in `seen` to `point` (world metres),
  /// forward or, when `backwards`, in reverse.
  static float towards(const VehicleGeometry& car, const DriveObservation& seen, engine::Vector3 point,
                       bool backwards);
  /// Returns the steering that brings the car onto the line through `through` along `direction`
  /// (unit, the way it travels on the line), aiming `lookahead` metres along the line past the
  /// rear axle's foot on it.
  static float alongLine(const VehicleGeometry& car, const DriveObservation& seen, engine::Vector3 through,
                         engine::Vector3 direction, bool backwards, float lookahead);
};
