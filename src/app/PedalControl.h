#pragma once

#include "app/Autopilot.h"

/// Works the pedals the way the vehicles take them: the brake pedal brakes while rolling forward
/// and reverses from (nearly) a standstill, the throttle brakes while rolling backwards.
class PedalControl {
 public:
  /// Returns throttle and brake that take the car from `forwardSpeed` toward `wanted`, both m/s
  /// along its nose (negative: backwards); steering and handbrake stay 0.
  static DriveInputs toward(float wanted, float forwardSpeed);
  /// Returns the inputs that stop a car rolling at `forwardSpeed` m/s and hold it still: the
  /// pedal against the motion, then the handbrake alone.
  static DriveInputs hold(float forwardSpeed);
};
