#pragma once

struct RosterVehicle;

/// The four figures the garage's stat bars show, each 0 (slowest the game makes) to 1 (best),
/// worked out from a vehicle's physics description so they are never typed twice.
struct VehicleStats {
  float speed = 0;         // top speed
  float acceleration = 0;  // engine force over mass
  float handling = 0;      // tyre grip
  float braking = 0;       // full-brake deceleration

  /// Returns the stats of `vehicle`, from its mass, engine force and handling.
  static VehicleStats of(const RosterVehicle& vehicle);
  /// Returns the four figures in the garage's order: speed, acceleration, handling, braking.
  float operator[](int i) const;
};
