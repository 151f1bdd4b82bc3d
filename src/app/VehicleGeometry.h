#pragma once

namespace engine {
class GameObject;
}

/// What the drivers know of the car they drive: where its axles are and how far its front
/// wheels turn, read off the vehicle as a player would judge it from the driver's seat.
struct VehicleGeometry {
  float wheelbase = 2.8f;            // metres between the axles
  float rearAxle = -1.4f;            // metres along the car's forward axis from its origin to the rear axle
  float maxSteerAngle = 35.0f;       // degrees of lock at a standstill
  float highSpeedSteerAngle = 8.0f;  // degrees of lock at highSpeed and beyond
  float highSpeed = 25.0f;           // m/s

  /// Returns the degrees of lock the front wheels reach at `speed` m/s (either direction).
  float lockAt(float speed) const;
  /// Returns the geometry of `vehicle` (its "Wheel FL" and "Wheel RL" and its VehicleController);
  /// the defaults for what it lacks.
  static VehicleGeometry of(const engine::GameObject& vehicle);
};
