#pragma once

namespace engine {

/// What the driver asks of a vehicle in one physics step.
struct VehicleInput {
  float throttle = 0.0f;   // 0 to 1
  float brake = 0.0f;      // 0 to 1; brakes while rolling forward, reverses when (nearly) stopped
  float steer = 0.0f;      // -1 full left to 1 full right
  float handbrake = 0.0f;  // 0 to 1; locks the rear wheels
};

}  // namespace engine
