#pragma once

#include <cstdint>

namespace engine {

/// The run's one global random generator; seeded for tests and the headless runner.
class Random {
 public:
  /// Restarts the sequence from `seed`.
  static void initState(std::uint64_t seed);
  /// Returns an integer in [min, max); min when max <= min.
  static int range(int min, int max);
  /// Returns a float in [min, max], both ends included.
  static float range(float min, float max);
  /// Returns a float in [0, 1].
  static float value();
};

}  // namespace engine
