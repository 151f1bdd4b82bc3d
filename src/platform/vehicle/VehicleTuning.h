#pragma once

namespace engine {

/// The gravity (m/s^2) the vehicles' suspension sizing assumes: resting sag and wheel load limits.
inline constexpr float kVehicleGravity = 9.81f;

/// How a vehicle drives. Read every physics step, so changes apply at once. Forces are totals
/// for the whole vehicle, shared equally by its wheels; docs/vehicle.md has tuning notes.
struct VehicleTuning {
  float engineForce = 6000.0f;        // N at full throttle (all wheels driven)
  float reverseShare = 0.5f;          // share of engineForce when reversing
  float topSpeed = 30.0f;             // m/s; no drive beyond it
  float reverseTopSpeed = 8.0f;       // m/s backwards
  float brakeForce = 12000.0f;        // N at full brake
  float handbrakeForce = 8000.0f;     // N on the rear (unsteered) wheels
  float handbrakeGrip = 0.35f;        // share of rear grip left while the handbrake is on
  float rollingResistance = 600.0f;   // N slowing a coasting vehicle (no pedal pressed)
  float engineBraking = 0.0f;         // N per m/s of speed, added to it while coasting
  float maxSteerAngle = 35.0f;        // degrees of front-wheel lock at a standstill
  float highSpeedSteerAngle = 8.0f;   // degrees of lock at highSpeed and beyond
  float highSpeed = 25.0f;            // m/s where the lock reaches highSpeedSteerAngle
  float steerSpeed = 150.0f;          // degrees per second the front wheels turn
  float wheelRadius = 0.38f;          // m
  float suspensionRestLength = 0.3f;  // m
  float suspensionTravel = 0.25f;     // m each way from rest
  float suspensionStiffness = 30.0f;  // N/m per kg of vehicle mass, per wheel
  float dampingCompression = 3.3f;    // N*s/m per kg, per wheel, while compressing
  float dampingRelaxation = 4.4f;     // N*s/m per kg, per wheel, while extending
  float grip = 2.0f;                  // tyre friction coefficient
  float rollInfluence = 0.1f;         // 0: side forces never roll the body, 1: fully
};

}  // namespace engine
