#pragma once

namespace engine {

/// How one vehicle drives, in the figures a driver feels; VehicleFactory turns them into the
/// controller's VehicleTuning. Defaults are a plain, very grippy test car.
struct VehicleHandling {
  float topSpeed = 30.0f;           // m/s; no drive beyond it
  float reverseTopSpeed = 8.0f;     // m/s backwards
  float brakeDeceleration = 10.0f;  // m/s^2 at full brake
  float coastDeceleration = 0.5f;   // m/s^2 at 40 km/h with no pedal (rolling and engine braking)
  float grip = 2.0f;                // tyre friction coefficient, about the cornering limit in g
  float maxSteerAngle = 35.0f;      // degrees of front-wheel lock at a standstill
  float rollInfluence = 0.1f;       // 0: side forces never roll the body, 1: fully
  float wheelRadius = 0.0f;         // m; 0 sizes the wheels from the body length
};

}  // namespace engine
