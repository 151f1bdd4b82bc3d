#pragma once

/// How briskly a driver goes: the speeds it holds and how hard it plans its stops.
struct DrivePace {
  float cruise = 13.0f;    // m/s between targets
  float cornering = 5.0f;  // m/s while the target is well off the nose
  float stopping = 1.5f;   // m/s² of deceleration a planned stop is laid out with
  float reverse = 3.0f;    // m/s backing up
};
