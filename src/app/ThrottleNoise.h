#pragma once

#include <cstdint>
#include <random>

/// The unsteady foot of a person: the throttle it means, scaled by (1 + u) with u uniform in
/// [−amplitude, amplitude], redrawn every `period` seconds from its own seeded generator.
class ThrottleNoise {
 public:
  /// Draws from `seed`; an amplitude of 0 leaves the throttle exact.
  ThrottleNoise(std::uint64_t seed, float amplitude, double period = 0.3)
      : generator_(seed), amplitude_(amplitude), period_(period) {}

  /// Returns `throttle` (0 … 1) as the foot presses it at game time `time` seconds.
  float apply(float throttle, double time);

 private:
  std::mt19937_64 generator_;
  float amplitude_;
  double period_;
  double nextDraw_ = -1e300;
  float factor_ = 1.0f;
};
